#pragma once
// Small decorations every wardrobe picture borrows: bows, flowers, gems,
// pearls, hearts and sparkles, each drawn centred on a point.

#include "draw/Canvas.h"

namespace artgen {

class Ornaments {
public:
    static void bow(Canvas& c, double x, double y, double size, const Color& color);
    static void flower(Canvas& c, double x, double y, double radius, const Color& petals, int petalCount = 5);
    static void rose(Canvas& c, double x, double y, double radius, const Color& color);
    static void gem(Canvas& c, double x, double y, double radius, const Color& color);
    static void pearl(Canvas& c, double x, double y, double radius,
                      const Color& color = Color::hex(0xfdf8f2));
    static void heart(Canvas& c, double x, double y, double size, const Color& color);
    static void star(Canvas& c, double x, double y, double radius, const Color& color);
    static void sparkle(Canvas& c, double x, double y, double radius);
    static void leaf(Canvas& c, double x, double y, double length, double angle, const Color& color);
    static void butterfly(Canvas& c, double x, double y, double size, const Color& color);
    // A little dress for signs and buttons (bodice, straps, sash bow, flared skirt), about
    // 2 × size tall.
    static void gown(Canvas& c, double x, double y, double size, const Color& color);
};

}  // namespace artgen
