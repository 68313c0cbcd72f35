/*
 * Supplies the groom's six categories to the wardrobe page list and lets a rewarded video refresh
 * the badges of the list on screen. onEnter and onExit hand the static pointer to
 * RewardRefreshSlot before the base's own step. The refresh is static, so it works through that
 * pointer and does nothing while it is null.
 */
#include "game/stages/dressup/ManDressUpListMediator.h"

#include "game/bridge/ADManager.h"
#include "game/core/GameReset.h"
#include "game/toolkit/RewardRefreshSlot.h"

namespace game {

namespace {

constexpr WardrobePageList::Category kCategories[] = {
    {DT_MAN_COAT, 8, "_coat", "_man.png"},       {DT_MAN_PANTS, 8, "_pants", "_man.png"},
    {DT_MAN_WAITAO, 8, "_waitao", "_man.png"},   {DT_MAN_TIE, 8, "_tie", "_man.png"},
    {DT_MAN_SHOUCHI, 7, "_shouchi", "_man.png"}, {DT_MAN_SHOES, 8, "_shoes", "_man.png"},
};

// A run that ends with the list on screen must not hand the next run a list it never built.
const GameReset::Entry kListReset([] { ManDressUpListMediator::makeDressupListInstance = nullptr; });

}  // namespace

ManDressUpListMediator* ManDressUpListMediator::makeDressupListInstance = nullptr;

ManDressUpListMediator* ManDressUpListMediator::create() {
    return platform::createAutoreleased<ManDressUpListMediator>();
}

// Null for a type outside the groom's table.
const WardrobePageList::Category* ManDressUpListMediator::findCategory(DRESSTYPE type) const {
    for (const Category& category : kCategories) {
        if (category.type == type) return &category;
    }
    return nullptr;
}

void ManDressUpListMediator::onEnter() {
    RewardRefreshSlot::enter(makeDressupListInstance, this, ADManager::REWARD_LIST_MAN,
                             &ManDressUpListMediator::listRewardIconRefresh);
    WardrobePageList::onEnter();
}

void ManDressUpListMediator::onExit() {
    RewardRefreshSlot::exit(makeDressupListInstance, this, ADManager::REWARD_LIST_MAN);
    WardrobePageList::onExit();
}

void ManDressUpListMediator::listRewardIconRefresh() {
    if (!makeDressupListInstance) return;
    // Both locked categories open their page first, so their items are icons 1 onwards.
    switch (makeDressupListInstance->getCurrentDressType()) {
        case DT_MAN_SHOES:
        // Two types share a page, so either one being current means the same page is open. With
        // DT_MAN_SHOES current, the badges still go to DT_MAN_SHOUCHI, the type with the locked
        // items.
        case DT_MAN_SHOUCHI:
            addRewardBadges(DT_MAN_SHOUCHI);
            break;
        case DT_MAN_TIE:
        case DT_MAN_WAITAO:
            addRewardBadges(DT_MAN_WAITAO);
            break;
        // Shirts and trousers have no locked items, so their page needs no badges.
        default:
            break;
    }
}

}  // namespace game
