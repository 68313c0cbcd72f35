#pragma once
// The shapes of the ten haircuts in head space (see Frame): the hair behind
// the face, and the fringe and trimmings over it. HairArt puts them together.

#include <vector>

#include "draw/Canvas.h"

namespace artgen::characters {

class HairCuts {
public:
    enum class Cut {
        LongStraight,
        TwinTails,
        Bob,
        HighBun,
        Wavy,
        SideBraid,
        Pixie,
        HalfUpBow,
        TwinBuns,
        BigCurls
    };

    // The skull cap every cut starts from, reaching down to `bottom` at the sides, as points.
    static std::vector<Point> crown(double bottom, double width = 190);
    // Fills the current path as hair of `colour`, shaded and outlined.
    static void fill(Canvas& c, const Color& colour);
    // A few darker strands along the lines.
    static void strands(Canvas& c, const Color& colour, const std::vector<std::vector<Point>>& lines);
    // The hair behind the face (the caller cuts the face out of it).
    static void back(Canvas& c, Cut cut, const Color& k);
    // The fringe over the forehead, with the cut's bows and gems and a shine.
    static void fringe(Canvas& c, Cut cut, const Color& k);
};

}  // namespace artgen::characters
