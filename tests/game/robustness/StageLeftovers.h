#pragma once
// What a stage must not leave behind when it goes: anything on the effect layer
// (a tool's floating drop icon, a list's dragged copy, particles that followed a
// tool) and any looping sound it started and never stopped. Watched frame by
// frame: call observe() after every frame.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/audio/AudioPlayer.h"

namespace platform {
class Node;
}
namespace testsupport {
class GameHarness;
}

namespace gametest {

class StageLeftovers {
public:
    explicit StageLeftovers(testsupport::GameHarness& game) : game_(game) {}

    // Empty while all is well; once a stage has gone, what it left behind in words.
    std::string observe();

private:
    std::string leftBehind() const;
    void noteNewLoops();

    testsupport::GameHarness& game_;
    const platform::Node* stage_ = nullptr;               // compared only, never followed
    std::vector<platform::AudioPlayer::EffectId> loops_;  // started while stage_ was current
    std::size_t linesRead_ = 0;
};

}  // namespace gametest
