#pragma once
// The bridesmaid's wardrobe panel on the right ("dressup_UI2.csb"): eight tops
// and trousers, eight dresses, ten bags, eight pairs of shoes and ten hand-held
// items. Dresses 4 and 8 and hand-held items 3, 6 and 9 carry the
// rewarded-video badge until unlocked.

#include "game/toolkit/WardrobePageList.h"

namespace game {

class FriendDressUpListMediator : public WardrobePageList {
public:
    // The bridesmaid's list on screen, or null; the rewarded-video callback refreshes its badges.
    static FriendDressUpListMediator* friendDressUpListInstance;

    static FriendDressUpListMediator* create();

    // A video became ready: the open page's locked items get their badges (the dresses on the
    // tag-2 page, the hand-held items after the bags and shoes on the tag-3 page), once.
    static void listRewardIconRefresh();

    void onEnter() override;
    void onExit() override;
    // The figure's wardrobe: its rows make the button panel's pages too.
    static const WardrobeTable& wardrobe();
    const WardrobeTable& getWardrobe() const override { return wardrobe(); }

protected:
    FriendDressUpListMediator() = default;

private:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);
};

}  // namespace game
