#pragma once
// The wardrobe panel on the right of the bride, bridesmaid and groom stages
// ("dressup_UI2.csb", vertical): the icons of every category of a page, one
// after the other in one list. Each icon wears the shelf "2ban_dressup.png"
// below it and, while a rewarded video is ready, the badge of a locked item.
// A subclass gives each category's item count and icon picture.

#include <string>

#include "game/core/DressType.h"
#include "game/toolkit/DressListMediator.h"
#include "game/toolkit/ListIconMediator.h"
#include "game/toolkit/ListMediator.h"

namespace game {

class WardrobePageList : public DressListMediator {
public:
    static constexpr const char* kSceneFile = "dressup_UI2.csb";
    static constexpr const char* kShelfFile = "2ban_dressup.png";

    // One category as the list offers it: items 1..count, icon picture prefix i suffix.
    struct Category {
        DRESSTYPE type;
        int count;
        const char* prefix;
        const char* suffix;
        std::string picture(int num) const { return prefix + std::to_string(num) + suffix; }
    };

    // Loads the panel (out of sight until a page opens), then the base's enter step.
    void onEnter() override;
    // One icon per item of the current category, appended to the page being built.
    void addVirtualDressIcon() override;

    // The category of `type` offered here, or null.
    virtual const Category* findCategory(DRESSTYPE type) const = 0;

protected:
    WardrobePageList();
};

}  // namespace game
