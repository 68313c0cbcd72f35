/*
 * Resets the game by handing the whole job to game::GameReset.
 */
#include "support/GameStateReset.h"

#include "game/core/GameReset.h"

namespace testsupport {

void resetGameState() { game::GameReset::resetAll(); }

}  // namespace testsupport
