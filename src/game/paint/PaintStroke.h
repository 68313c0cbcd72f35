#pragma once
// A stage's paint stroke on one layer sprite, fed with world points (touch
// locations or tool tips): the painter works in the sprite's own space, origin
// at its lower-left corner. A missing layer (a scene file without it) paints
// nothing.

#include <string>

#include "game/paint/DrawTypes.h"
#include "platform/base/Geometry.h"

namespace platform {
class Sprite;
}

namespace game {

class PaintStroke {
public:
    // Registers the stroke on `layer` (which shows `initName`) and stamps the first point.
    static void begin(platform::Sprite* layer, const std::string& initName, const std::string& drawName,
                      DRAWTYPE drawType, int radius, bool isAuto, const platform::Vec2& world);
    // Stamps the next point (the way from the last one filled when the stroke interpolates).
    static void move(platform::Sprite* layer, const platform::Vec2& world);
    // Ends a stroke on `layer` and drops what is still queued of it: for a layer about to be reset
    // (its stage goes, or a page change blanks it) before its last stamps are painted.
    static void abandon(platform::Sprite* layer);
};

}  // namespace game
