#pragma once
// The game's canvas in a browser page of a given size (CSS pixels): a portrait page,
// a phone's or a tablet's (3:4 to 9:21), is the canvas whole and the game lays itself
// out in it by its scale rules, as on a device; a still taller one gives the tallest
// 9:21 box; a landscape page gives the largest 3:4 box. Either is centred.

#include "platform/base/Geometry.h"

namespace host {

class PageFit {
public:
    // Width over height of the narrowest and of the widest portrait shapes taken whole.
    static constexpr float kNarrowest = 9.0f / 21.0f;
    static constexpr float kWidest = 3.0f / 4.0f;

    // Whole pixels, at least 1 x 1.
    static platform::Size canvasFor(platform::Size page);
};

}  // namespace host
