#pragma once
// The paint engine's small records: which operation a stroke uses, one brush
// stamp, and one cached image.

#include <cstdint>
#include <string>

#include "platform/base/RefPtr.h"
#include "platform/image/Image.h"

namespace game {

enum DRAWTYPE {
    DRAW_COPY = 0,   // copy the draw pixel
    DRAW_COVER = 1,  // blend toward the draw pixel, stronger near the brush centre
    DRAW_CLEAR = 2,  // blend 40 % of the draw pixel in, everywhere in the stamp
};

// One brush stamp in image pixels: x from the left, y from the bottom (1..height).
struct DrawRect {
    int32_t left = 0;
    int32_t right = 0;  // inclusive
    int32_t bottom = 0;
    int32_t top = 0;  // inclusive
    int32_t centerX = 0;
    int32_t centerY = 0;
    // true: only pixels strictly inside the brush circle; false: the whole rectangle.
    bool isCircle = false;

    bool operator==(const DrawRect&) const = default;
};

// An image the painter loaded, under the file name it came from. The cache owns it.
struct DrawImageIcon {
    std::string name;
    platform::RefPtr<platform::Image> image;
};

}  // namespace game
