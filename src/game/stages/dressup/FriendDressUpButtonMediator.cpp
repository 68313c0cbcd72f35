/*
 * Builds the bridesmaid's button column through the shared autoreleasing factory.
 */
#include "game/stages/dressup/FriendDressUpButtonMediator.h"

namespace game {

FriendDressUpButtonMediator* FriendDressUpButtonMediator::create() {
    return platform::createAutoreleased<FriendDressUpButtonMediator>();
}

}  // namespace game
