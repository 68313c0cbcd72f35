#pragma once
// Little pictures that stand in for words on buttons, badges and cards, for a
// child who cannot read yet: each is drawn centred on (x, y) and fits a circle
// of radius r.

#include "draw/Canvas.h"

namespace artgen {

class Pictograms {
public:
    // Every pictogram draws so: void name(Canvas& c, double x, double y, double r).
    using Draw = void(Canvas& c, double x, double y, double r);

    // What the wardrobe and makeup lists hold.
    static Draw necklace, earrings, veil, jacket, crown, brows, eyeShadow, blushCompact, hairdo, eye;
    // What the photo panel's buttons do.
    static Draw envelope, pictureFrame;
    // Not to be had yet.
    static Draw padlock;
};

}  // namespace artgen
