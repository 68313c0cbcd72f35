#pragma once
// One figure's wardrobe as rows of data: each row is a category of the figure's
// list, the category button whose page shows it, its item count and icon
// picture, and whether some of its items are locked behind a video. The pages,
// their order, where each category starts on its page and which categories a
// video's arrival refreshes all follow from the rows; adding a category to a
// page is adding a row.
//
//   constexpr WardrobeRow kRows[] = {
//       {1, {DT_MAN_COAT, 8, "_coat", "_man.png"}, false},
//       {2, {DT_MAN_WAITAO, 8, "_waitao", "_man.png"}, true},   // page 2: waitao, then ties
//       {2, {DT_MAN_TIE, 8, "_tie", "_man.png"}, false},
//   };
//   const WardrobeTable groom(kRows);

#include <span>
#include <string>
#include <vector>

#include "game/core/DressType.h"

namespace game {

struct WardrobeRow {
    // One category as the list offers it: items 1..count, icon picture prefix i suffix.
    struct Category {
        DRESSTYPE type;
        int count;
        const char* prefix;
        const char* suffix;
        std::string picture(int num) const { return prefix + std::to_string(num) + suffix; }
    };

    int buttonTag;  // the category button whose page shows it
    Category category;
    bool lockable;  // some items are locked behind a video
};

class WardrobeTable {
public:
    constexpr explicit WardrobeTable(std::span<const WardrobeRow> rows) : rows_(rows) {}

    // The categories the button of `tag` opens, in list order; none for an unknown tag.
    std::vector<DRESSTYPE> pageOf(int buttonTag) const;
    // The row of `type`, or null when the figure's list lacks it.
    const WardrobeRow* find(DRESSTYPE type) const;
    // Where the first icon of `type` stands on its page: the items of the rows before it there.
    int pageOffset(DRESSTYPE type) const;
    // The rows on the page that shows `type`, in list order; none when the list lacks it.
    std::vector<const WardrobeRow*> pageWith(DRESSTYPE type) const;

private:
    std::span<const WardrobeRow> rows_;
};

}  // namespace game
