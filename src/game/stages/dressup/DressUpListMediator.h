#pragma once
// The bride's wardrobe list on the right ("dressup_UI2.csb", vertical). A page
// holds the icons of one to three categories in a row, in the order the button
// panel asks for them: the dresses; earrings, necklaces, headwear (30 icons);
// veils, gloves, shoes (37 icons). Every icon stands on "2ban_dressup.png".
// Locked items carry the reward badge while a video is ready; a video that
// becomes ready while a page is open badges that page's locked icons.

#include "game/toolkit/WardrobePageList.h"

namespace game {

class DressUpListMediator : public WardrobePageList {
public:
    // The bride's list in the scene, or null.
    static DressUpListMediator* dressupListInstance;

    static DressUpListMediator* create();

    // Becomes the list the rewarded-video notice refreshes, then loads the panel.
    void onEnter() override;
    void onExit() override;
    // The figure's wardrobe: its rows make the button panel's pages too.
    static const WardrobeTable& wardrobe();
    const WardrobeTable& getWardrobe() const override { return wardrobe(); }
    // A video became ready: the open page's categories are refreshed.
    static void listRewardIconRefresh();

protected:
    DressUpListMediator() = default;

private:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);
};

}  // namespace game
