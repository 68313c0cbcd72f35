#include "game/stages/dressup/DressUpListMediator.h"

#include "game/bridge/ADManager.h"
#include "game/core/GameReset.h"
#include "game/toolkit/RewardRefreshSlot.h"

namespace game {

DressUpListMediator* DressUpListMediator::dressupListInstance = nullptr;

namespace {

// Earrings and gloves have no locked items.
// Two rows a line, kept as written.
// clang-format off
constexpr WardrobeRow kRows[] = {
    {1, {DT_DRESS, 12, "_dress", "_dressup.png"}, true},       {2, {DT_EARRING, 10, "_earring", "_dressup.png"}, false},
    {2, {DT_NECKLACE, 10, "_necklace", "_dressup.png"}, true}, {2, {DT_HEADWEAR, 10, "_headwear", "_dressup.png"}, true},
    {3, {DT_TOUSHA, 12, "_tousha", ".png"}, true},             {3, {DT_SHOUTAO, 15, "_shoutao", "_dressup.png"}, false},
    {3, {DT_SHOES, 10, "_shoes", "_dressup.png"}, true},
};
// clang-format on

// A run that ends with the list on screen must not hand the next run a list it never built.
const GameReset::Entry kListReset([] { DressUpListMediator::dressupListInstance = nullptr; });

}  // namespace

DressUpListMediator* DressUpListMediator::create() {
    return platform::createAutoreleased<DressUpListMediator>();
}

void DressUpListMediator::onEnter() {
    RewardRefreshSlot::enter(dressupListInstance, this, ADManager::REWARD_LIST_DRESSUP,
                             [] { listRewardIconRefresh(); });
    WardrobePageList::onEnter();
}

void DressUpListMediator::onExit() {
    RewardRefreshSlot::exit(dressupListInstance, this, ADManager::REWARD_LIST_DRESSUP);
    WardrobePageList::onExit();
}

const WardrobeTable& DressUpListMediator::wardrobe() {
    static const WardrobeTable table(kRows);
    return table;
}

void DressUpListMediator::listRewardIconRefresh() {
    if (dressupListInstance) dressupListInstance->refreshRewardBadges();
}

}  // namespace game
