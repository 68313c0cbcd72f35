/*
 * Paints makeup over a face that is already drawn, working on the left and right sides in turn
 * with mirrored offsets. For the numbered items the colour is looked up by n, while the shape
 * comes from remainders of the wrapped index, so a few short cycles give the variety. Soft layers
 * are partly transparent and have no outline. Where a fill leaves its path behind, the path is
 * dropped before the next shape.
 */
#include "characters/head/MakeupArt.h"

#include <vector>

#include "characters/head/HeadPoints.h"
#include "draw/MakeupColours.h"
#include "draw/Ornaments.h"

namespace artgen::characters {

using namespace palette;
using namespace headpoints;

// Offsets along x are multiplied by the side, so the first point is the end near the nose on both
// brows.
void MakeupArt::naturalBrows(Canvas& c) {
    for (double s : kSides) {
        const double x = s * head::kBrowSpacing;
        c.curve({{x - s * 34, kBrows.y + 8}, {x, kBrows.y - 6}, {x + s * 36, kBrows.y + 4}},
                Color::hex(0xa07858), 7);
    }
}

void MakeupArt::browShape(Canvas& c, int n) {
    const int i = ((n - 1) % 12 + 12) % 12;
    // The cycles of 4 and 3 share no factor, so no two of the twelve shapes have both the same
    // thickness and the same arch. For n = 6, i is 5: thickness 9.5, arch 20, tilt -8 and length
    // 40.
    const double thickness = 6 + (i % 4) * 3.5;
    const double arch = 4 + (i % 3) * 8;
    const double tilt = (i % 5 - 2) * 4;
    const double length = 32 + (i % 2) * 8;
    const Color k = makeup::brow(n);
    for (double s : kSides) {
        const double x = s * head::kBrowSpacing;
        std::vector<Point> line = {{x - s * length, kBrows.y + 6 + tilt},
                                   {x - s * length * 0.2, kBrows.y - arch},
                                   {x + s * length, kBrows.y + 4 - tilt}};
        // Shapes 9-12 get an extra point between the inner end and the peak, which changes how the
        // brow rises.
        if (i >= 8) line.insert(line.begin() + 1, {x - s * length * 0.6, kBrows.y - arch * 0.6});
        c.curve(line, k, thickness);
    }
}

// The patch has the same outline for every n and just the colour varies. Its alpha of 0.85 lets a
// little of what lies beneath show through.
void MakeupArt::browColour(Canvas& c, int n) {
    const Color k = makeup::brow(n).withAlpha(0.85);
    for (double s : kSides) {
        const double x = s * head::kBrowSpacing;
        c.smoothShape({{x - s * 40, kBrows.y + 10},
                       {x - s * 10, kBrows.y - 12},
                       {x + s * 42, kBrows.y - 2},
                       {x + s * 40, kBrows.y + 6},
                       {x, kBrows.y + 6}},
                      0.5);
        c.fill(k, false);
        cairo_new_path(c.cr());
    }
}

void MakeupArt::lips(Canvas& c, int n) {
    const int i = ((n - 1) % 12 + 12) % 12;
    const Color k = makeup::lipstick(n);
    // The half-width cycles through 40, 46 and 52, and every second shade is 15 percent taller.
    const double w = 40 + (i % 3) * 6, h = 1.0 + (i % 2) * 0.15;
    const Point m = kMouth;
    // True for n = 4, 8 and 12. The mouth line and the gloss below still use w, so they are placed
    // by the same sums on the heart.
    if (i % 4 == 3) {
        // A little heart-shaped pout.
        c.heart(m.x, m.y + 4, 74);
    } else {
        c.smoothShape({{m.x - w, m.y},
                       {m.x - w * 0.5, m.y - 16 * h},
                       {m.x, m.y - 9 * h},
                       {m.x + w * 0.5, m.y - 16 * h},
                       {m.x + w, m.y},
                       {m.x + w * 0.5, m.y + 20 * h},
                       {m.x, m.y + 24 * h},
                       {m.x - w * 0.5, m.y + 20 * h}},
                      0.45);
    }
    c.fill(k);
    c.outline(k, 3);
    c.curve({{m.x - w * 0.8, m.y + 1}, {m.x, m.y + 6}, {m.x + w * 0.8, m.y + 1}}, k.darker(0.35), 3);
    c.highlight(m.x - w * 0.25, m.y + 12, w * 0.22, 4, i % 3 == 1 ? 0.9 : 0.55);
}

void MakeupArt::eyeShadow(Canvas& c, int n) {
    const int i = ((n - 1) % 12 + 12) % 12;
    const Color k = makeup::eyeShadow(n);
    for (double s : kSides) {
        const double x = eyeX(s), y = kEyes.y - 10;
        // The centre moves outwards by as much as the half-width grows, 0, 4 or 8, which keeps the
        // inner edge 60 from the eye's centre while the outer edge moves.
        c.ellipse(x + s * (i % 3) * 4, y, 60 + (i % 3) * 4, 50);
        // The inner circle sits 20 lower, so the colour is strongest near the lower part of the
        // eye. It reaches zero alpha 62 from the centre.
        cairo_pattern_t* g = cairo_pattern_create_radial(x, y + 20, 10, x, y, 62);
        cairo_pattern_add_color_stop_rgba(g, 0, k.r, k.g, k.b, 0.95);
        cairo_pattern_add_color_stop_rgba(g, 0.6, k.r, k.g, k.b, 0.8);
        cairo_pattern_add_color_stop_rgba(g, 1, k.r, k.g, k.b, 0);
        cairo_set_source(c.cr(), g);
        cairo_fill(c.cr());
        // The context holds its own reference to the pattern, so this one must be released for
        // each eye or it leaks.
        cairo_pattern_destroy(g);
        // Some shades are shimmery, some have a wing.
        if (i % 3 == 2) {
            for (int d = 0; d < 5; ++d) Ornaments::sparkle(c, x - 30 + d * 15, y - 26 + (d % 2) * 10, 5);
        }
        // Wings go with n = 2, 6 and 10 and shimmer with 3, 6, 9 and 12, so shade 6 has both.
        if (i % 4 == 1) {
            c.smoothShape({{x + s * 30, y - 20}, {x + s * 72, y - 40}, {x + s * 50, y + 5}});
            c.fill(k.withAlpha(0.85), false);
            cairo_new_path(c.cr());
        }
    }
}

void MakeupArt::blush(Canvas& c, int n) {
    const int i = ((n - 1) % 12 + 12) % 12;
    const Color k = makeup::blush(n);
    for (double s : kSides) {
        const double x = s * head::kCheekSpacing, y = kCheeks.y;
        c.glow(x, y, 48, k.withAlpha(0.85));
        // The glow is common to all shades, and a mark is added in a cycle of four: none for n =
        // 1, a heart for 2, strokes for 3 and a star for 4.
        switch (i % 4) {
            case 1:
                c.heart(x, y, 34);
                c.fill(k.darker(0.1).withAlpha(0.85), false);
                cairo_new_path(c.cr());
                break;
            case 2:
                // Three slanted strokes 14 apart. Their offsets don't use the side, so they lean
                // the same way on both cheeks.
                for (int d = 0; d < 3; ++d)
                    c.line({{x - 18 + d * 14, y + 10}, {x - 10 + d * 14, y - 10}}, k.darker(0.25), 4);
                break;
            case 3:
                c.star(x, y, 20, 9);
                c.fill(k.lighter(0.3).withAlpha(0.9), false);
                cairo_new_path(c.cr());
                break;
            default:
                break;
        }
    }
}

}  // namespace artgen::characters
