/*
 * Builds the autoreleased furniture notice, whose constructor is not public.
 */
#include "game/stages/dressup/NoJiaJuMediator.h"

namespace game {

NoJiaJuMediator* NoJiaJuMediator::create() { return platform::createAutoreleased<NoJiaJuMediator>(); }

}  // namespace game
