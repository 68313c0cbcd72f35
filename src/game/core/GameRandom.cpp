/*
 * Draws bounded integers from the shared generator and pairs two of them into a window point.
 */
#include "game/core/GameRandom.h"

#include "game/core/GameOther.h"
#include "platform/base/Random48.h"

namespace game {

int GameRandom::mod(int n) { return platform::Random48::shared().nextMod(n); }

platform::Vec2 GameRandom::pointInWindow() {
    const platform::Size window = GameOther::getWindowSize();
    // Separate statements fix the order of the draws; between function arguments it would be
    // unspecified.
    float x = static_cast<float>(mod(static_cast<int>(window.width)));
    float y = static_cast<float>(mod(static_cast<int>(window.height)));
    return platform::Vec2(x, y);
}

}  // namespace game
