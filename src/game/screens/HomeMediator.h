#pragma once
// The title screen: the groom and the bride slide in, the title drops from above
// and bobs, confetti bursts from the sides every second, balloons pulse, and
// touching the third balloon leads to the street.

#include "game/core/GameMediator.h"

namespace game {

class HomeMediator : public GameMediator {
public:
    static HomeMediator* create();

    // Starts the confetti timer, builds the screen, then takes touches.
    void onEnter() override;
    void onExit() override;

    // Loads the background and front scene files and starts every animation.
    void onRun() override;
    // The groom slides in from the right.
    void ManAction();
    // The bride slides in from the left, a second later.
    void GirlAction();
    // The title drops in from above the top edge after 2 s.
    void TitleAction();
    // The title bobs around where it came to rest, forever.
    void onTitleEnd(platform::Node* title);
    // The balloons appear after 2 s; the second and third then pulse.
    void GoAction();
    // One confetti burst from a random side.
    void onConfetti();

    // Claims the touch only on the third balloon (any touch, when the balloon cannot be pressed).
    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;
    // Cheers and leaves for the street.
    void onTouchEnded(platform::Touch* touch, platform::Event* event) override;

private:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);

    HomeMediator() = default;
    platform::Node* frontNode(const char* name) const;
};

}  // namespace game
