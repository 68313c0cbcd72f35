#pragma once
// The groom's wardrobe panel on the right ("dressup_UI2.csb"): eight shirts,
// trousers, jackets, ties and shoes and seven hand-held items. Jackets 4 and 8
// and hand-held items 2, 4 and 6 carry the rewarded-video badge until unlocked.

#include "game/toolkit/WardrobePageList.h"

namespace game {

class ManDressUpListMediator : public WardrobePageList {
public:
    // The groom's list on screen, or null; the rewarded-video callback refreshes its badges.
    static ManDressUpListMediator* makeDressupListInstance;

    static ManDressUpListMediator* create();

    // A video became ready: the open page's locked items get their badges (the jackets on the
    // tag-2 page, the hand-held items on the tag-3 page), once.
    static void listRewardIconRefresh();

    void onEnter() override;
    void onExit() override;
    // The figure's wardrobe: its rows make the button panel's pages too.
    static const WardrobeTable& wardrobe();
    const WardrobeTable& getWardrobe() const override { return wardrobe(); }

protected:
    ManDressUpListMediator() = default;

private:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);
};

}  // namespace game
