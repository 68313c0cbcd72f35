#pragma once
// The bride's eyes in head space (see Frame): ten styles, each with its own
// iris colour, shape, lashes and gleam, and the eyeliner of the open eyes.

#include "draw/Canvas.h"

namespace artgen::characters {

class EyeArt {
public:
    static constexpr int kStyles = 10;

    // Both eyes in style 1-10.
    static void eyes(Canvas& c, int style);
    static void eyeliner(Canvas& c);
};

}  // namespace artgen::characters
