#include "game/stages/dressup/FriendDressUpListMediator.h"

#include "game/bridge/ADManager.h"
#include "game/core/GameReset.h"
#include "game/toolkit/RewardRefreshSlot.h"

namespace game {

namespace {

constexpr WardrobePageList::Category kCategories[] = {
    {DT_FRIEND_COAT, 8, "_coat", "_friend.png"},   {DT_FRIEND_PANTS, 8, "_pants", "_friend.png"},
    {DT_FRIEND_DRESS, 8, "_dress", "_friend.png"}, {DT_FRIEND_BAG, 10, "_bag", "_friend.png"},
    {DT_FRIEND_SHOES, 8, "_shoes", "_friend.png"}, {DT_FRIEND_SHOUCHI, 10, "_shouchi", "_friend.png"},
};

// On the tag-3 page the hand-held items follow ten bags and eight pairs of shoes.
constexpr int kShouchiOffset = 18;

// A run that ends with the list on screen must not hand the next run a list it never built.
const GameReset::Entry kListReset([] { FriendDressUpListMediator::friendDressUpListInstance = nullptr; });

}  // namespace

FriendDressUpListMediator* FriendDressUpListMediator::friendDressUpListInstance = nullptr;

FriendDressUpListMediator* FriendDressUpListMediator::create() {
    return platform::createAutoreleased<FriendDressUpListMediator>();
}

const WardrobePageList::Category* FriendDressUpListMediator::findCategory(DRESSTYPE type) const {
    for (const Category& category : kCategories) {
        if (category.type == type) return &category;
    }
    return nullptr;
}

void FriendDressUpListMediator::onEnter() {
    RewardRefreshSlot::enter(friendDressUpListInstance, this, ADManager::REWARD_LIST_FRIEND,
                             &FriendDressUpListMediator::listRewardIconRefresh);
    WardrobePageList::onEnter();
}

void FriendDressUpListMediator::onExit() {
    RewardRefreshSlot::exit(friendDressUpListInstance, this, ADManager::REWARD_LIST_FRIEND);
    WardrobePageList::onExit();
}

void FriendDressUpListMediator::listRewardIconRefresh() {
    if (!friendDressUpListInstance) return;
    switch (friendDressUpListInstance->getCurrentDressType()) {
        case DT_FRIEND_BAG:
        case DT_FRIEND_SHOES:
        case DT_FRIEND_SHOUCHI:
            addRewardBadges(DT_FRIEND_SHOUCHI, kShouchiOffset);
            break;
        case DT_FRIEND_DRESS:
            addRewardBadges(DT_FRIEND_DRESS);
            break;
        default:
            break;
    }
}

}  // namespace game
