#pragma once
// The exit question: "yes" leaves the stage for the street, "no" stays. Modal: it
// takes every touch while open, and acts on the button pressed at touch-began.

#include "game/core/GameMediator.h"

namespace game {

class YesNoMediator : public GameMediator {
public:
    static YesNoMediator* create();

    // Loads "yesno.csb", centred at the small scale.
    void onRun() override;

    // Remembers "yes" or "no" when the touch begins on one; claims every touch. A dialog left with
    // no button to press (its scene file or pictures did not load) closes at the first touch, as "no".
    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;
    // Closes on the button remembered at touch-began, wherever the finger is lifted.
    void onTouchEnded(platform::Touch* touch, platform::Event* event) override;

private:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);

    YesNoMediator() = default;
    // Closes the dialog, then leaves for the street on "yes".
    void close(bool leave);
};

}  // namespace game
