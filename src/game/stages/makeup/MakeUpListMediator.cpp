/*
 * Fills the makeup wardrobe panel with the icons of one category at a time and keeps the reward
 * badges of the open list current. Entering registers the list in a static pointer together with a
 * refresh callback, and leaving takes it out again, both before the base class does its own part.
 * The current category held by the base decides which icons are built and which items are offered
 * a badge.
 */
#include "game/stages/makeup/MakeUpListMediator.h"

#include "game/bridge/ADManager.h"
#include "game/core/GameReaderManager.h"
#include "game/core/GameReset.h"
#include "game/toolkit/ListIconMediator.h"
#include "game/toolkit/ListMediator.h"
#include "game/toolkit/RewardRefreshSlot.h"

namespace game {

MakeUpListMediator* MakeUpListMediator::makeupListInstance = nullptr;

namespace {
// A run that ends with the list on screen must not hand the next run a list it never built.
const GameReset::Entry kListReset([] { MakeUpListMediator::makeupListInstance = nullptr; });
}  // namespace

MakeUpListMediator* MakeUpListMediator::create() {
    return platform::createAutoreleased<MakeUpListMediator>();
}

// Item numbers run from 1 to this count inclusive. DT_NONE would also fall into the default and
// yield 20, so callers rule it out first.
int MakeUpListMediator::getItemCount(DRESSTYPE type) {
    switch (type) {
        case DT_EARRING:
        case DT_EYE:
        case DT_NECKLACE:
        case DT_HEADWEAR:
            return 10;
        case DT_LIPSTICK:
        case DT_EYESHADOW:
        case DT_BLUSH:
        case DT_BROWBRUSH:
            return 12;
        default:
            return 20;  // hairstyles
    }
}

// Eye shadow item 3 gives "_eye_shadow3.png"; a type without a case of its own is named as a
// hairstyle.
std::string MakeUpListMediator::getIconPicture(DRESSTYPE type, int num) {
    const char* prefix = "_hair";
    switch (type) {
        case DT_EARRING:
            prefix = "_earring";
            break;
        case DT_NECKLACE:
            prefix = "_necklace";
            break;
        case DT_HEADWEAR:
            prefix = "_headwear";
            break;
        case DT_EYE:
            prefix = "_eye";
            break;
        case DT_LIPSTICK:
            prefix = "_lipstick";
            break;
        case DT_EYESHADOW:
            prefix = "_eye_shadow";
            break;
        case DT_BLUSH:
            prefix = "_blush";
            break;
        case DT_BROWBRUSH:
            prefix = "_brow";
            break;
        default:
            break;
    }
    return prefix + std::to_string(num) + ".png";
}

void MakeUpListMediator::onEnter() {
    // The callback reads the static pointer when it runs instead of capturing this list, so a call
    // that comes while no list is registered does nothing.
    RewardRefreshSlot::enter(makeupListInstance, this, ADManager::REWARD_LIST_MAKEUP, [] {
        if (makeupListInstance) makeupListInstance->listRewardIconRefresh();
    });
    DressListMediator::onEnter();
}

void MakeUpListMediator::onRun() {
    setReaderUINode(GameReaderManager::getNodeReaderFile("makeup_UI2.csb", "right_center",
                                                         GameReaderManager::SCALE_HEIGHT));
    initDressIcon();
}

void MakeUpListMediator::onExit() {
    RewardRefreshSlot::exit(makeupListInstance, this, ADManager::REWARD_LIST_MAKEUP);
    DressListMediator::onExit();
}

void MakeUpListMediator::addVirtualDressIcon() {
    const DRESSTYPE type = getCurrentDressType();
    // Without this return, no category would be built as twenty hairstyles.
    if (type == DT_NONE) return;
    // The badge goes only on items of categories with a reward table (never earrings or brows).
    for (int num = 1; num <= getItemCount(type); ++num) addWardrobeIcon(type, num, getIconPicture(type, num));
}

void MakeUpListMediator::listRewardIconRefresh() { addRewardBadges(getCurrentDressType()); }

}  // namespace game
