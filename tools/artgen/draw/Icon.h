#pragma once
// Wardrobe list icons: the item's own pictures (back ones first), trimmed to
// what is drawn and fitted onto a small rounded card.

#include <string>
#include <vector>

#include "draw/Canvas.h"

namespace artgen {

class Output;

class Icon {
public:
    static constexpr int kSize = 140;

    // Layers the pictures (all the same size) and keeps only the part inside `crop`
    // (x, y, w, h in picture pixels; the whole picture when w is 0).
    static void write(Output& out, const std::string& name, const std::vector<const Canvas*>& layers,
                      const Color& card, double cropX = 0, double cropY = 0, double cropW = 0,
                      double cropH = 0);
};

}  // namespace artgen
