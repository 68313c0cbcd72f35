#pragma once
// The hair wash's one page of tools: shampoo ("famo_1"), shower
// ("famo_chongxi"), conditioner ("famo_2") and towel ("famo_cachu"). Any
// finger move over a tool picks it up (no upward rule). It reports to the
// bride (its callback node, a HairMask1Mediator).

#include "game/toolkit/ButtonMediator.h"

namespace game {

class HairMask1Mediator;

class HairMask1ButtonMediator : public ButtonMediator {
public:
    static HairMask1ButtonMediator* create();

    // No upward rule, the scene file, then the panel's own entry.
    void onEnter() override;
    // Loads "fairMake1_UI.csb" and shows the first hint.
    void onRun() override;

    void onVirtualDropBegin(platform::Touch* touch) override;
    void onVirtualDropMove(platform::Touch* touch) override;
    void onVirtualDropEnd(platform::Touch* touch) override;

private:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);
    HairMask1ButtonMediator() = default;

    HairMask1Mediator* bride() const;
};

}  // namespace game
