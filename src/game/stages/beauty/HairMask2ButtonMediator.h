#pragma once
// Hair styling's three pages of tools: treatment ("famo_1") and shower
// ("famo_chongxi") for the small figure; dryer ("chuifengji"), scissors
// ("jiandao") and straightener ("zhibanjia") for the bride's own hair; dye
// ("ranfa") and the magazine button ("hair", tapped, never dragged) for the
// chosen hairstyle. The upward rule of the panel stays on. It reports to the
// stage (its callback node, a HairMask2Mediator).

#include "game/toolkit/ButtonMediator.h"
#include "game/toolkit/ToolTable.h"

namespace game {

class HairMask2Mediator;

class HairMask2ButtonMediator : public ButtonMediator {
public:
    static HairMask2ButtonMediator* create();

    // The panel's tools, a row each.
    static std::span<const ToolRow<HairMask2ButtonMediator>> tools();

    // Loads "fairMake2_UI.csb".
    void onRun() override;

    // The magazine button is never picked up, by a hold or by a swipe.
    bool onVirtualAutoDrop() override;
    bool onVirtualDrop() override;
    // A tap on the magazine button opens the magazine.
    void onVirtualEnd() override;
    // The stage shows the page's figure, with the small figure's layer blank again.
    void onVirtualPage() override;
    void onVirtualDropBegin(platform::Touch* touch) override;
    void onVirtualDropMove(platform::Touch* touch) override;
    void onVirtualDropEnd(platform::Touch* touch) override;

    // Where the tools act (world points), from the finger and the floating icon.
    platform::Vec2 dryerNozzle(const platform::Vec2& touch) const;
    platform::Vec2 scissorsTip(const platform::Vec2& touch) const;

private:
    static const ToolRow<HairMask2ButtonMediator> kTools[];
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);
    HairMask2ButtonMediator() = default;

    HairMask2Mediator* stage() const;
    const ToolRow<HairMask2ButtonMediator>* tool() const;
    bool pressingMagazineButton() const;
};

}  // namespace game
