#pragma once
// A wild player for the robustness tests: from one seed, a reproducible stream of
// taps, drags, long holds, two-finger presses, cancels, the Back key, trips to the
// background, rewarded-video reports and waits, at random points or on the buttons
// and shop fronts it finds on screen. After every gesture it checks GameInvariants;
// between frames it checks that no curtain outstays its welcome and that no stage
// leaves anything behind (StageLeftovers).

#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "game/robustness/StageLeftovers.h"
#include "platform/base/Geometry.h"
#include "platform/base/Random48.h"

namespace platform {
class Node;
}
namespace testsupport {
class GameHarness;
}

namespace gametest {

class Monkey {
public:
    Monkey(testsupport::GameHarness& game, uint64_t seed);

    // One random gesture (with its waits), then the checks. False once something broke.
    bool step();
    // Lifts every finger, lets any curtain finish and checks once more.
    bool settle();

    // What broke, with the gestures that led there; empty while all is well.
    const std::string& failure() const { return failure_; }
    // Class names of every stage and overlay seen so far ("StreetMediator", "YesNoMediator"), and
    // "stage N" for each stage type the button bar was set up for with no curtain up.
    const std::set<std::string>& screensSeen() const { return screensSeen_; }

private:
    // A point on a node worth touching, top-left window pixels.
    struct Target {
        platform::Vec2 point;
        std::string what;
    };

    void tapSomewhere();
    void tapTarget();
    void drag();
    void hold();
    // Picks up a tool of the tool panel on screen by holding it, then drags it about.
    void useTool();
    void twoFingers();
    void cancelMidway();
    void strayEvents();
    void backKey();
    void visitBackground();
    void reportReward();
    void waitAwhile();

    // --- the hands: every wait goes frame by frame through wait()
    void wait(double seconds);
    void press(int finger, platform::Vec2 at);
    void slide(int finger, platform::Vec2 from, platform::Vec2 to, double seconds);
    void lift(int finger, platform::Vec2 at, bool cancel);

    std::vector<Target> findTargets() const;
    // The tools of the tool panels on screen (their page shown), top-left window pixels.
    std::vector<Target> findTools() const;
    void collectTargets(platform::Node* node, std::vector<Target>& targets) const;
    platform::Vec2 randomPoint();
    platform::Vec2 startPoint();
    double randomSeconds(double low, double high);
    int below(int n) { return random_.nextMod(n); }

    void note(const std::string& gesture);
    void recordScreens();
    void fail(const std::string& what);

    testsupport::GameHarness& game_;
    platform::Random48 random_;
    float width_;
    float height_;
    int step_ = 0;
    int curtainFrames_ = 0;
    std::deque<std::string> recent_;  // the last gestures, for the failure message
    std::set<std::string> screensSeen_;
    std::set<int> fingersDown_;
    StageLeftovers leftovers_;
    std::string failure_;
};

}  // namespace gametest
