/*
 * Fills the wardrobe panel from the figure's WardrobeTable; icons and badges both rely on its row
 * order, so a page must be built in that order.
 */
#include "game/toolkit/WardrobePageList.h"

#include "game/core/GameReaderManager.h"

namespace game {

WardrobePageList::WardrobePageList() { setIsVer(true); }

void WardrobePageList::onRun() {
    setReaderUINode(
        GameReaderManager::getNodeReaderFile(kSceneFile, "right_center", GameReaderManager::SCALE_HEIGHT));
    initDressIcon();
}

void WardrobePageList::addVirtualDressIcon() {
    const WardrobeRow* row = getWardrobe().find(getCurrentDressType());
    if (!row) return;
    const WardrobeRow::Category& category = row->category;
    for (int num = 1; num <= category.count; ++num)
        addWardrobeIcon(category.type, num, category.picture(num), kShelfFile);
}

void WardrobePageList::listRefresh(DRESSTYPE type) {
    const WardrobeRow* row = getWardrobe().find(type);
    // The offset turns a category's first item into its place among the page's icons: after one
    // row of 8 items, the next category starts at 8.
    if (row && row->lockable) addRewardBadges(type, getWardrobe().pageOffset(type));
}

void WardrobePageList::refreshRewardBadges() {
    for (const WardrobeRow* row : getWardrobe().pageWith(getCurrentDressType()))
        listRefresh(row->category.type);
}

}  // namespace game
