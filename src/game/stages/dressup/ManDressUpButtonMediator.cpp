/*
 * Only builds the buttons; their scene and wardrobe table are header overrides.
 */
#include "game/stages/dressup/ManDressUpButtonMediator.h"

namespace game {

ManDressUpButtonMediator* ManDressUpButtonMediator::create() {
    return platform::createAutoreleased<ManDressUpButtonMediator>();
}

}  // namespace game
