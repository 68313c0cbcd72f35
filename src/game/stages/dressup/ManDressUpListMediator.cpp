#include "game/stages/dressup/ManDressUpListMediator.h"

#include "game/bridge/ADManager.h"
#include "game/core/GameReset.h"
#include "game/toolkit/RewardRefreshSlot.h"

namespace game {

namespace {

// The jackets and the hand-held items each open their page, so their icons start at 0.
// Two rows a line, kept as written.
// clang-format off
constexpr WardrobeRow kRows[] = {
    {1, {DT_MAN_COAT, 8, "_coat", "_man.png"}, false},      {1, {DT_MAN_PANTS, 8, "_pants", "_man.png"}, false},
    {2, {DT_MAN_WAITAO, 8, "_waitao", "_man.png"}, true},   {2, {DT_MAN_TIE, 8, "_tie", "_man.png"}, false},
    {3, {DT_MAN_SHOUCHI, 7, "_shouchi", "_man.png"}, true}, {3, {DT_MAN_SHOES, 8, "_shoes", "_man.png"}, false},
};
// clang-format on

// A run that ends with the list on screen must not hand the next run a list it never built.
const GameReset::Entry kListReset([] { ManDressUpListMediator::makeDressupListInstance = nullptr; });

}  // namespace

ManDressUpListMediator* ManDressUpListMediator::makeDressupListInstance = nullptr;

ManDressUpListMediator* ManDressUpListMediator::create() {
    return platform::createAutoreleased<ManDressUpListMediator>();
}

const WardrobeTable& ManDressUpListMediator::wardrobe() {
    static const WardrobeTable table(kRows);
    return table;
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
    if (makeDressupListInstance) makeDressupListInstance->refreshRewardBadges();
}

}  // namespace game
