#pragma once
// The pieces of the couple's room, three beds, carpets, dressers and
// wardrobes and two curtains, each filling a canvas of its kind's size.

#include "draw/Canvas.h"

namespace artgen {

class FurnitureArt {
public:
    enum class Kind { Bed, Carpet, Curtain, Dresser, Wardrobe };

    // The picture size of a kind, in design units: the size its place in the room has.
    static int width(Kind kind);
    static int height(Kind kind);
    // Draws piece n (1-based) of a kind onto a canvas of that kind's size.
    static void draw(Canvas& c, Kind kind, int n);

private:
    static void bed(Canvas& c, int n);
    static void carpet(Canvas& c, int n);
    static void curtain(Canvas& c, int n);
    static void dresser(Canvas& c, int n);
    static void wardrobe(Canvas& c, int n);
};

}  // namespace artgen
