#pragma once
// The game's singletons outlive a test. This puts what a run of the game changes
// in them back as a fresh process finds it (every holder of such state registers
// with game::GameReset), so that no test sees another's leftovers (a task number
// left behind would make the street's phone ring in an unrelated test).

namespace testsupport {

// Called when a test's game goes away (the harness, the game tests' scene fixture).
void resetGameState();

}  // namespace testsupport
