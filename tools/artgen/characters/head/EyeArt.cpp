/*
 * Draws the open eyes and the liner, each as a loop over the two sides of the face. A style number
 * picks a row of a constant table, and one routine builds an eye from that row in layers: the
 * white, then iris, pupil and gleams clipped to it, then lid lines and lashes. The side value
 * mirrors only what must point outward. The liner takes no style, so one shape serves every eye.
 */
#include "characters/head/EyeArt.h"

#include <cmath>

#include "characters/head/HeadPoints.h"
#include "draw/Ornaments.h"

namespace artgen::characters {
namespace {

using namespace palette;
using namespace headpoints;

struct EyeStyle {
    Color iris;
    double width, height;  // eye white radii
    double irisRadius;
    int lashes;
    enum Gleam { Round, Star, Heart } gleam;
};

// Rows are filled by position, and the literal 10s in the lookup below must match their number.
const EyeStyle kEyeStyles[] = {
    {Color::hex(0x8a5a3c), 36, 34, 24, 0, EyeStyle::Round},
    {Color::hex(0x4f8fe0), 38, 32, 25, 2, EyeStyle::Round},
    {Color::hex(0x3fa868), 40, 28, 22, 3, EyeStyle::Round},
    {Color::hex(0x9a6ad8), 38, 35, 27, 2, EyeStyle::Star},
    {Color::hex(0xb08a40), 42, 30, 24, 3, EyeStyle::Round},
    {Color::hex(0x7890a8), 34, 33, 23, 0, EyeStyle::Round},
    {Color::hex(0xe070a0), 40, 36, 27, 3, EyeStyle::Heart},
    {Color::hex(0xe0a030), 38, 33, 25, 2, EyeStyle::Star},
    {Color::hex(0x30a8a8), 42, 32, 24, 3, EyeStyle::Round},
    {Color::hex(0x5a3a30), 39, 35, 26, 3, EyeStyle::Round},
};

// Wraps instead of reading outside the table: style 11 gives row 0. Adding 10 handles negative
// remainders, since style 0 yields -1, which becomes row 9.
const EyeStyle& eyeStyle(int style) { return kEyeStyles[((style - 1) % EyeArt::kStyles + 10) % 10]; }

void oneEye(Canvas& c, double x, double y, double side, const EyeStyle& s) {
    c.ellipse(x, y, s.width, s.height);
    c.fill(kWhite);
    c.outline(kInk, 0);
    // Iris, pupil and gleams, kept inside the white.
    c.ellipse(x, y, s.width, s.height);
    cairo_save(c.cr());
    cairo_clip(c.cr());
    c.ellipse(x, y + 3, s.irisRadius, s.irisRadius * 1.05);
    c.fill(s.iris.lighter(0.15));
    c.shade(0.35);
    c.outline(s.iris, 2.5);
    c.ellipse(x, y + 4, s.irisRadius * 0.5, s.irisRadius * 0.52);
    c.fill(Color::hex(0x2a1c28), false);
    cairo_new_path(c.cr());
    // Gleam offsets ignore the side, so both eyes catch the light from the same direction instead
    // of mirroring each other.
    switch (s.gleam) {
        case EyeStyle::Star:
            Ornaments::sparkle(c, x - s.irisRadius * 0.35, y - s.irisRadius * 0.25, s.irisRadius * 0.55);
            break;
        case EyeStyle::Heart:
            c.heart(x - s.irisRadius * 0.3, y - s.irisRadius * 0.25, s.irisRadius * 0.6);
            c.fill(kWhite, false);
            cairo_new_path(c.cr());
            break;
        case EyeStyle::Round:
            c.highlight(x - s.irisRadius * 0.35, y - s.irisRadius * 0.3, s.irisRadius * 0.3,
                        s.irisRadius * 0.3, 0.95);
            break;
    }
    c.highlight(x + s.irisRadius * 0.35, y + s.irisRadius * 0.4, s.irisRadius * 0.14, s.irisRadius * 0.14,
                0.9);
    cairo_restore(c.cr());
    // Upper lid line, thick and dark, and the lashes at the outer corner.
    cairo_new_path(c.cr());
    // The scale turns a unit arc into the upper edge of the white. It is undone before the stroke,
    // otherwise the pen would be stretched along with the arc and the line would vary in
    // thickness.
    cairo_save(c.cr());
    cairo_translate(c.cr(), x, y);
    cairo_scale(c.cr(), s.width, s.height);
    cairo_arc(c.cr(), 0, 0, 1, kPi * 1.05, kPi * 1.95);
    cairo_restore(c.cr());
    cairo_set_source_rgba(c.cr(), kInk.r, kInk.g, kInk.b, 1);
    cairo_set_line_width(c.cr(), 6);
    cairo_stroke(c.cr());
    c.curve({{x - s.width * 0.6, y + s.height * 0.9},
             {x, y + s.height * 1.02},
             {x + s.width * 0.6, y + s.height * 0.9}},
            kInk.withAlpha(0.35), 2);
    // Lashes start at 1.75 pi and step by 0.1 pi towards the outer corner. The cosine is negated
    // for the other side: with width 38, the first root is about 26 from the eye's centre, left or
    // right.
    for (int i = 0; i < s.lashes; ++i) {
        const double a = kPi * (1.75 + 0.1 * i);  // up and outward
        const double ax = side > 0 ? std::cos(a) : -std::cos(a);
        const double px = x + ax * s.width * 0.98, py = y + std::sin(a) * s.height * 0.98;
        c.line({{px, py}, {px + ax * 14 + side * 6, py - 10}}, kInk, 4);
    }
}

}  // namespace

void EyeArt::eyes(Canvas& c, int style) {
    for (double s : kSides) oneEye(c, eyeX(s), kEyes.y, s, eyeStyle(style));
}

void EyeArt::eyeliner(Canvas& c) {
    for (double s : kSides) {
        const double x = eyeX(s), y = kEyes.y;
        c.curve({{x - s * 38, y - 6},
                 {x - s * 10, y - 36},
                 {x + s * 26, y - 30},
                 {x + s * 44, y - 14},
                 {x + s * 58, y - 26}},
                kInk, 5);
    }
}

}  // namespace artgen::characters
