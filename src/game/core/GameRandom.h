#pragma once
// The game's "random mod n" on the one shared generator, and random points of
// the window (its size truncated to whole pixels first).

#include "platform/base/Geometry.h"

namespace game {

class GameRandom {
public:
    // The generator's next non-negative value modulo n; 0 when n <= 0.
    static int mod(int n);
    // (random mod width, random mod height), x drawn first.
    static platform::Vec2 pointInWindow();
};

}  // namespace game
