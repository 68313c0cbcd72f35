/*
 * Builds the bride's button column through the shared autoreleasing factory.
 */
#include "game/stages/dressup/DressUpButtonMediator.h"

namespace game {

DressUpButtonMediator* DressUpButtonMediator::create() {
    return platform::createAutoreleased<DressUpButtonMediator>();
}

}  // namespace game
