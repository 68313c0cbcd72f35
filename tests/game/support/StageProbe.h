#pragma once
// Small helpers of the game tests: a stand-in stage that counts the touches it
// hears (and claims them all), and the first direct child of a given class.

#include "game/core/GameMediator.h"
#include "platform/scene/Node.h"

namespace gametest {

class ProbeStage : public game::GameMediator {
public:
    bool onTouchBegan(platform::Touch*, platform::Event*) override {
        ++began;
        return true;
    }
    void onTouchEnded(platform::Touch*, platform::Event*) override { ++ended; }

    int began = 0;
    int ended = 0;
};

// The first direct child of `parent` that is a T, or null.
template <typename T>
T* childOf(platform::Node* parent) {
    if (!parent) return nullptr;
    for (platform::Node* child : parent->getChildren()) {
        if (auto* found = dynamic_cast<T*>(child)) return found;
    }
    return nullptr;
}

}  // namespace gametest
