#pragma once
// Dresses drawn on a figure's body lines: bodice, skirt of one of five shapes,
// sash and decorations, and the train behind the body. The bride and the
// bridesmaid share them with their own styles and lengths.

#include "characters/BodyArt.h"
#include "draw/Canvas.h"

namespace artgen::characters {

struct DressStyle {
    enum class Skirt { Ball, ALine, Mermaid, Tiered, Tutu };
    enum class Neck { Sweetheart, Straight, Halter, Puff };
    enum class Deco { Bow, Roses, Pearls, Sparkles, None };

    Color colour;
    Color trim;
    Skirt skirt;
    Neck neck;
    Pattern pattern;
    double patternSpacing;  // 0: plain
    Deco deco;
    double hem;  // y of the hem in figure space
};

class DressArt {
public:
    static void front(Canvas& c, const Body& body, const DressStyle& style);
    static void back(Canvas& c, const Body& body, const DressStyle& style);
};

}  // namespace artgen::characters
