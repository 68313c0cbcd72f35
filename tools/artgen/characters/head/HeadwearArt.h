#pragma once
// The bride's ten pieces of headwear in head space (see Frame): tiaras,
// crowns, bands, bows, flowers, a hat and butterflies.

#include "draw/Canvas.h"

namespace artgen::characters {

class HeadwearArt {
public:
    static constexpr int kCount = 10;

    static void headwear(Canvas& c, int n);
};

}  // namespace artgen::characters
