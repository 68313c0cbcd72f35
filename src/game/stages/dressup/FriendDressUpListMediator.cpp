#include "game/stages/dressup/FriendDressUpListMediator.h"

#include "game/bridge/ADManager.h"
#include "game/core/GameReset.h"
#include "game/toolkit/RewardRefreshSlot.h"

namespace game {

namespace {

// On the tag-3 page the hand-held items follow the ten bags and eight pairs of shoes.
// Two rows a line, kept as written.
// clang-format off
constexpr WardrobeRow kRows[] = {
    {1, {DT_FRIEND_COAT, 8, "_coat", "_friend.png"}, false},       {1, {DT_FRIEND_PANTS, 8, "_pants", "_friend.png"}, false},
    {2, {DT_FRIEND_DRESS, 8, "_dress", "_friend.png"}, true},      {3, {DT_FRIEND_BAG, 10, "_bag", "_friend.png"}, false},
    {3, {DT_FRIEND_SHOES, 8, "_shoes", "_friend.png"}, false},     {3, {DT_FRIEND_SHOUCHI, 10, "_shouchi", "_friend.png"}, true},
};
// clang-format on

// A run that ends with the list on screen must not hand the next run a list it never built.
const GameReset::Entry kListReset([] { FriendDressUpListMediator::friendDressUpListInstance = nullptr; });

}  // namespace

FriendDressUpListMediator* FriendDressUpListMediator::friendDressUpListInstance = nullptr;

FriendDressUpListMediator* FriendDressUpListMediator::create() {
    return platform::createAutoreleased<FriendDressUpListMediator>();
}

const WardrobeTable& FriendDressUpListMediator::wardrobe() {
    static const WardrobeTable table(kRows);
    return table;
}

void FriendDressUpListMediator::onEnter() {
    // Registered before the base enters; onExit() gives the slot up with the same key.
    RewardRefreshSlot::enter(friendDressUpListInstance, this, ADManager::REWARD_LIST_FRIEND,
                             &FriendDressUpListMediator::listRewardIconRefresh);
    WardrobePageList::onEnter();
}

void FriendDressUpListMediator::onExit() {
    RewardRefreshSlot::exit(friendDressUpListInstance, this, ADManager::REWARD_LIST_FRIEND);
    WardrobePageList::onExit();
}

void FriendDressUpListMediator::listRewardIconRefresh() {
    if (friendDressUpListInstance) friendDressUpListInstance->refreshRewardBadges();
}

}  // namespace game
