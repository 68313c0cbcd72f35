#pragma once
// The bride's wardrobe list on the right ("dressup_UI2.csb", vertical). A page
// holds the icons of one to three categories in a row, in the order the button
// panel asks for them: the dresses; earrings, necklaces, headwear (30 icons);
// veils, gloves, shoes (37 icons). Every icon stands on "2ban_dressup.png".
// Locked items carry the reward badge while a video is ready; a video that
// becomes ready while a page is open badges that page's locked icons.

#include "game/toolkit/DressListMediator.h"

namespace game {

class DressUpListMediator : public DressListMediator {
public:
    static constexpr const char* kIconStand = "2ban_dressup.png";

    // The bride's list in the scene, or null.
    static DressUpListMediator* dressupListInstance;

    static DressUpListMediator* create();

    // The number of items of a category offered here (0 for a category the bride's list lacks), and
    // where its first icon stands on its page (the necklaces follow the ten earrings: 10).
    static int getItemCount(DRESSTYPE type);
    static int getPageOffset(DRESSTYPE type);

    // Loads the panel (out of sight until a page opens) and becomes the list the rewarded-video
    // notice refreshes.
    void onEnter() override;
    void onExit() override;
    // The icons of the current category, appended to the page being built.
    void addVirtualDressIcon() override;
    // Badges the locked, still locked icons of `type` on the open page, unless the page has its
    // badges already; only the dresses, necklaces, headwear, veils and shoes have locked items.
    void listRefresh(DRESSTYPE type);
    // A video became ready: the open page's categories are refreshed.
    static void listRewardIconRefresh();

protected:
    DressUpListMediator() = default;

private:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);
};

}  // namespace game
