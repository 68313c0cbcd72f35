#pragma once
// The bride's twenty hairstyles in head space (see Frame): ten cuts in their
// own colours and the same ten dyed, plus the cuts in any colour for the
// bridesmaid and the groom's short hair.

#include "draw/Canvas.h"

namespace artgen::characters {

class HairArt {
public:
    static constexpr int kStyles = 10;  // 11-20 are 1-10 dyed

    // Hairstyle 1-20; the face stays clear, the fringe falls over the forehead.
    static void hair(Canvas& c, int style);
    static Color hairColour(int style);
    // The cut of style 1-10 in any colour (the bridesmaid's and the groom's own hair).
    static void hairIn(Canvas& c, int style, const Color& colour);
    // The groom's short cut with a side parting.
    static void shortHair(Canvas& c, const Color& colour);
};

}  // namespace artgen::characters
