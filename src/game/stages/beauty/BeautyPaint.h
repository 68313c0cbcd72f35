#pragma once
// A paint stroke of the beauty stages on one layer sprite, fed with world
// points (touch locations or tool tips): the painter works in the sprite's own
// space, origin at its lower-left corner.

#include <string>

#include "game/paint/DrawTypes.h"
#include "platform/base/Geometry.h"

namespace platform {
class Sprite;
}

namespace game {

class BeautyPaint {
public:
    // The brush of every beauty tool, in pixels of the layer.
    static constexpr int kRadius = 40;

    // Registers the stroke on `layer` (which shows `initName`) and stamps the first point.
    // A missing layer (scene file without it) paints nothing.
    static void begin(platform::Sprite* layer, const std::string& initName, const std::string& drawName,
                      DRAWTYPE drawType, bool isAuto, const platform::Vec2& world);
    // Stamps the next point of the stroke (the way from the last one filled when isAuto).
    static void move(platform::Sprite* layer, const platform::Vec2& world);
    // Ends the stroke and drops what is still queued: for a stage that goes, or resets its layer,
    // before its last stamps are painted (they would land on the fresh layer).
    static void abandon();
};

}  // namespace game
