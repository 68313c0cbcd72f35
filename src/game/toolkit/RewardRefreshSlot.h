#pragma once
// The wardrobe list that the rewarded-video callback refreshes: each list class keeps
// the one of its kind in the scene in a static pointer, and while it is there its
// badge refresh is registered with ADManager under its slot. A list that leaves
// unregisters only if it is still the registered one (a new visit's list may have
// entered before the old one left).
//
//   void FriendDressUpListMediator::onEnter() {
//       RewardRefreshSlot::enter(friendDressUpListInstance, this, ADManager::REWARD_LIST_FRIEND,
//                                &FriendDressUpListMediator::listRewardIconRefresh);
//       ...

#include <utility>

#include "game/bridge/ADManager.h"

namespace game {

class RewardRefreshSlot {
public:
    // `list` becomes `instance` and `refresh` the slot's refresh.
    template <typename List>
    static void enter(List*& instance, List* list, ADManager::RewardList slot,
                      ADManager::ListRefresh refresh) {
        instance = list;
        ADManager::setListRewardIconRefresh(slot, std::move(refresh));
    }
    // When `list` is still `instance`: neither is left registered.
    template <typename List>
    static void exit(List*& instance, const List* list, ADManager::RewardList slot) {
        if (instance != list) return;
        instance = nullptr;
        ADManager::setListRewardIconRefresh(slot, nullptr);
    }
};

}  // namespace game
