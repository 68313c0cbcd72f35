#pragma once
// The logo shown for 1.5 s right after start-up; it takes no touches, so it
// cannot be skipped. It then hands over to the title screen without curtain.

#include "game/core/GameMediator.h"

namespace game {

class LogoMediator : public GameMediator {
public:
    static LogoMediator* create();

    // Shows the logo and waits (no touch listener).
    void onEnter() override;
    // Takes the logo down and opens the title screen.
    void endCallBack();

private:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);

    LogoMediator() = default;
};

}  // namespace game
