#pragma once
// The hair wash's one page of tools: shampoo ("famo_1"), shower
// ("famo_chongxi"), conditioner ("famo_2") and towel ("famo_cachu"). Any
// finger move over a tool picks it up (no upward rule). It reports to the
// bride (its callback node, a HairMask1Mediator).

#include "game/paint/DrawTypes.h"
#include "game/toolkit/ButtonMediator.h"
#include "game/toolkit/ToolTable.h"

namespace game {

class HairMask1Mediator;

class HairMask1ButtonMediator : public ButtonMediator {
public:
    static HairMask1ButtonMediator* create();

    // The panel's tools, a row each.
    static std::span<const ToolRow<HairMask1ButtonMediator>> tools();

    // No upward rule, the scene file, then the panel's own entry.
    void onEnter() override;
    // Loads "fairMake1_UI.csb" and shows the first hint.
    void onRun() override;

    void onVirtualDropBegin(platform::Touch* touch) override;
    void onVirtualDropMove(platform::Touch* touch) override;
    void onVirtualDropEnd(platform::Touch* touch) override;

private:
    static const ToolRow<HairMask1ButtonMediator> kTools[];
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);
    HairMask1ButtonMediator() = default;

    HairMask1Mediator* bride() const;
    const ToolRow<HairMask1ButtonMediator>* tool() const;
    // The hair layer: painted from `picture` (DRAW_COPY) or wiped blank (DRAW_CLEAR).
    void beginHairStroke(const char* picture, DRAWTYPE drawType, bool isAuto, const platform::Vec2& at);
    void moveHairStroke(const platform::Vec2& at);
    // The hint of the next step, when the bride is there.
    void showHint(int step);
};

}  // namespace game
