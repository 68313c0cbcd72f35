#pragma once
// The bride's ten pairs of earrings and ten necklaces in head space (see
// Frame), and the colour of each numbered piece, which the headwear shares.

#include "draw/Canvas.h"

namespace artgen::characters {

class JewelleryArt {
public:
    static constexpr int kCount = 10;

    static void earrings(Canvas& c, int n);
    static void necklace(Canvas& c, int n);
    // The main colour of jewel n.
    static Color colour(int n);
};

}  // namespace artgen::characters
