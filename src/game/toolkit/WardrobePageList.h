#pragma once
// The wardrobe panel on the right of the bride, bridesmaid and groom stages
// ("dressup_UI2.csb", vertical): the icons of every category of a page, one
// after the other in one list. Each icon wears the shelf "2ban_dressup.png"
// below it and, while a rewarded video is ready, the badge of a locked item.
// A subclass gives its figure's wardrobe table (WardrobeTable).

#include <string>

#include "game/core/DressType.h"
#include "game/toolkit/DressListMediator.h"
#include "game/toolkit/ListIconMediator.h"
#include "game/toolkit/ListMediator.h"
#include "game/toolkit/WardrobeTable.h"

namespace game {

class WardrobePageList : public DressListMediator {
public:
    static constexpr const char* kSceneFile = "dressup_UI2.csb";
    static constexpr const char* kShelfFile = "2ban_dressup.png";

    // Loads the panel (out of sight until a page opens).
    void onRun() override;
    // One icon per item of the current category, appended to the page being built.
    void addVirtualDressIcon() override;

    // Badges the still locked icons of `type` on the open page, when its row is lockable and the page
    // has no badges yet.
    void listRefresh(DRESSTYPE type);
    // A video became ready: the lockable categories of the open page are refreshed.
    void refreshRewardBadges();

    // The figure's wardrobe: its categories, pages and locks.
    virtual const WardrobeTable& getWardrobe() const = 0;

protected:
    WardrobePageList();
};

}  // namespace game
