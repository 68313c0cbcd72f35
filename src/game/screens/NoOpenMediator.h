#pragma once
// The notice that the bridesmaid's shop is not open yet (no task pending): a
// modal card that takes every touch until its "goBtn" closes it.

#include "game/core/GameMediator.h"

namespace game {

class NoOpenMediator : public GameMediator {
public:
    static NoOpenMediator* create();

    // Loads "noopen.csb" in the window's centre, then takes touches.
    void onEnter() override;
    // Claims every touch; "goBtn" takes the notice away (any touch, when it cannot be pressed).
    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;

private:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);

    NoOpenMediator() = default;
};

}  // namespace game
