/*
 * Maps a button's tag to the categories that share one wardrobe page, in the order they are
 * listed; a tag outside 1 to 3 gives an empty page.
 */
#include "game/stages/dressup/FriendDressUpButtonMediator.h"

namespace game {

FriendDressUpButtonMediator* FriendDressUpButtonMediator::create() {
    return platform::createAutoreleased<FriendDressUpButtonMediator>();
}

std::vector<DRESSTYPE> FriendDressUpButtonMediator::pageOf(int tag) const {
    switch (tag) {
        case 1:
            return {DT_FRIEND_COAT, DT_FRIEND_PANTS};
        case 2:
            return {DT_FRIEND_DRESS};
        case 3:
            return {DT_FRIEND_BAG, DT_FRIEND_SHOES, DT_FRIEND_SHOUCHI};
        default:
            return {};
    }
}

}  // namespace game
