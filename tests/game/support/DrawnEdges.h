#pragma once
// Where a sprite's picture is actually drawn: its outermost clearly opaque
// pixels, in world space, read from the picture file itself. Tests aim at
// these rather than at rectangles, as a player aims at what is drawn.

#include <array>

#include "platform/base/Geometry.h"

namespace platform {
class Sprite;
}

namespace gametest {

// The picture's outermost pixels with alpha over half, left, right, bottom and top (each taken in
// the middle of its run along that edge), in world space through the sprite's transform. All
// zero when the picture cannot be read or is wholly clear (a failure is reported).
std::array<platform::Vec2, 4> drawnEdges(const platform::Sprite& sprite);

}  // namespace gametest
