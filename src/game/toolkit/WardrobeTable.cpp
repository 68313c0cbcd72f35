/*
 * Answers each query by a linear walk over the rows, whose order is the list order, so no index is
 * stored.
 */
#include "game/toolkit/WardrobeTable.h"

namespace game {

std::vector<DRESSTYPE> WardrobeTable::pageOf(int buttonTag) const {
    std::vector<DRESSTYPE> types;
    for (const WardrobeRow& row : rows_)
        if (row.buttonTag == buttonTag) types.push_back(row.category.type);
    return types;
}

const WardrobeRow* WardrobeTable::find(DRESSTYPE type) const {
    for (const WardrobeRow& row : rows_)
        if (row.category.type == type) return &row;
    return nullptr;
}

int WardrobeTable::pageOffset(DRESSTYPE type) const {
    const WardrobeRow* found = find(type);
    if (!found) return 0;
    int offset = 0;
    // The found pointer lies inside rows_, so the walk is sure to meet it. For DT_MAN_TIE in the
    // header's example, the coat row has another button and the waitao row adds 8, giving 8.
    for (const WardrobeRow* row = rows_.data(); row != found; ++row)
        if (row->buttonTag == found->buttonTag) offset += row->category.count;
    return offset;
}

std::vector<const WardrobeRow*> WardrobeTable::pageWith(DRESSTYPE type) const {
    std::vector<const WardrobeRow*> page;
    const WardrobeRow* found = find(type);
    if (!found) return page;
    for (const WardrobeRow& row : rows_)
        if (row.buttonTag == found->buttonTag) page.push_back(&row);
    return page;
}

}  // namespace game
