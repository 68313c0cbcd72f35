/*
 * Builds the autoreleased notice; the base class does the rest.
 */
#include "game/screens/NoOpenMediator.h"

namespace game {

NoOpenMediator* NoOpenMediator::create() { return platform::createAutoreleased<NoOpenMediator>(); }

}  // namespace game
