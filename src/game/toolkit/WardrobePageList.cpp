/*
 * Loads the wardrobe panel and adds the current category's icons, taking their count and picture
 * names from the subclass's findCategory.
 */
#include "game/toolkit/WardrobePageList.h"

#include "game/core/GameReaderManager.h"

namespace game {

WardrobePageList::WardrobePageList() { setIsVer(true); }

void WardrobePageList::onEnter() {
    if (!getReaderUINode()) {
        setReaderUINode(GameReaderManager::getNodeReaderFile(kSceneFile, "right_center",
                                                             GameReaderManager::SCALE_HEIGHT));
        // Tied to the load: skipped when the panel enters with its node already set.
        initDressIcon();
    }
    DressListMediator::onEnter();
}

void WardrobePageList::addVirtualDressIcon() {
    const Category* category = findCategory(getCurrentDressType());
    if (!category) return;
    // Items count from 1, so a count of 3 adds 1, 2 and 3.
    for (int num = 1; num <= category->count; ++num) {
        addWardrobeIcon(category->type, num, category->picture(num), kShelfFile);
    }
}

}  // namespace game
