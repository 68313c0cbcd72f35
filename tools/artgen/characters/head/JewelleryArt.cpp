/*
 * Draws numbered earrings and necklaces and supplies the colour for a number. Earrings are drawn
 * once per ear from the lobe downwards. Necklaces follow one curve, chainAt, as a chain or a row
 * of beads, with any pendant placed from the curve's middle and painted afterwards. Numbers
 * outside 1-10 wrap round in the same way for shapes and colours, so the two stay in step.
 */
#include "characters/head/JewelleryArt.h"

#include <cmath>
#include <vector>

#include "characters/head/HeadPoints.h"
#include "draw/Ornaments.h"

namespace artgen::characters {
namespace {

using namespace palette;
using namespace headpoints;

// The point (x, y) is the ear lobe and y grows downwards, so positive offsets hang below it. The
// side is read from the sign of x and mirrors the parts that aren't symmetrical.
void oneEarring(Canvas& c, double x, double y, int n) {
    const Color k = JewelleryArt::colour(n);
    const double s = x < 0 ? -1 : 1;
    switch (((n - 1) % 10 + 10) % 10) {
        case 0:  // pearl drops
            Ornaments::pearl(c, x, y, 9);
            c.line({{x, y + 8}, {x, y + 40}}, kGold, 3);
            Ornaments::pearl(c, x, y + 58, 18);
            break;
        case 1:  // hearts
            c.line({{x, y}, {x, y + 30}}, kGold, 3);
            Ornaments::heart(c, x, y + 58, 52, k);
            break;
        case 2:  // stars
            Ornaments::star(c, x, y + 30, 30, k);
            break;
        case 3:  // big hoops
            c.ellipse(x, y + 55, 42, 52);
            c.outline(kGold, 0);
            c.ellipse(x, y + 55, 42, 52);
            cairo_set_source_rgb(c.cr(), kGold.darker(0.3).r, kGold.darker(0.3).g, kGold.darker(0.3).b);
            cairo_set_line_width(c.cr(), 12);
            // Keeps the ellipse for the second stroke. The 7 wide gold line over this 12 wide dark
            // one leaves a rim of 2.5 on both edges.
            cairo_stroke_preserve(c.cr());
            cairo_set_source_rgb(c.cr(), kGold.r, kGold.g, kGold.b);
            cairo_set_line_width(c.cr(), 7);
            cairo_stroke(c.cr());
            break;
        case 4:  // flowers
            Ornaments::flower(c, x, y + 24, 28, k);
            break;
        case 5:  // teardrop gems on a chain
            c.line({{x, y}, {x, y + 60}}, kGold, 3);
            c.smoothShape({{x, y + 55}, {x + 22, y + 100}, {x, y + 125}, {x - 22, y + 100}});
            c.paint(k, 3);
            c.highlight(x - 7, y + 95, 6, 9, 0.8);
            break;
        case 6:  // three beads on a long chain
            c.line({{x, y}, {x, y + 150}}, kGold, 3);
            // The beads sit at y + 45, 95 and 145, so the last one covers the end of the chain at
            // y + 150.
            for (int i = 0; i < 3; ++i) Ornaments::pearl(c, x, y + 45 + i * 50, 13, i == 1 ? kPink : k);
            break;
        case 7:  // cherries
            c.curve({{x, y}, {x - 14, y + 40}, {x - 22, y + 70}}, kLeaf.darker(0.3), 4);
            c.curve({{x, y}, {x + 14, y + 40}, {x + 22, y + 66}}, kLeaf.darker(0.3), 4);
            Ornaments::leaf(c, x, y + 4, 30, -0.4 * s - kPi / 2 * 0, kLeaf);
            // The offsets match the ends of the two stalks, and the fruit is painted over those
            // ends.
            for (double d : {-22.0, 22.0}) {
                c.ellipse(x + d, y + 82, 20, 20);
                c.paint(k, 3);
                c.highlight(x + d - 6, y + 76, 5, 4, 0.9);
            }
            break;
        case 8:  // butterflies
            Ornaments::butterfly(c, x, y + 35, 40, k);
            break;
        case 9:  // crescent moons
            c.line({{x, y}, {x, y + 30}}, kGold, 3);
            // cairo_arc draws a line from the current point if there is one, so any earlier path
            // has to go first.
            cairo_new_path(c.cr());
            cairo_arc(c.cr(), x, y + 75, 40, 0, 2 * kPi);
            // Starts the second circle on its own; without this a straight line would join it to
            // the first.
            cairo_new_sub_path(c.cr());
            cairo_arc_negative(c.cr(), x + s * 18, y + 65, 34, 2 * kPi, 0);
            cairo_set_fill_rule(c.cr(), CAIRO_FILL_RULE_EVEN_ODD);
            c.paint(kGold.lighter(0.2), 3);
            // The fill rule stays set on the context, so it is put back for the drawings that
            // follow.
            cairo_set_fill_rule(c.cr(), CAIRO_FILL_RULE_WINDING);
            break;
    }
}

// Points along the necklace's curve around the neck, t in [0, 1] from left to right.
Point chainAt(double t, double sag = 0) {
    // t = 0 is (-78, 255), 0.5 is (0, 340) and 1 is (78, 255). The sag shifts the middle and
    // leaves the ends in place: -40 lifts the lowest point to y = 300 for a choker, and 34 drops
    // it to 374.
    const double a = kPi * (1 - t);
    return {78 * std::cos(a), 255 + (85 + sag) * std::sin(a)};
}

void chain(Canvas& c, const Color& k, double width, double sag = 0) {
    std::vector<Point> points;
    for (int i = 0; i <= 12; ++i) points.push_back(chainAt(i / 12.0, sag));
    c.curve(points, k.darker(0.35), width + 2.5);
    c.curve(points, k, width);
}

// The count is the number of gaps, so 16 draws 17 beads, including one at each end. It must be at
// least 1 and colours must not be empty, since both are divisors here.
void beads(Canvas& c, int count, double r, const std::vector<Color>& colours, double sag = 0) {
    for (int i = 0; i <= count; ++i) {
        const Point p = chainAt(static_cast<double>(i) / count, sag);
        Ornaments::pearl(c, p.x, p.y, r, colours[i % colours.size()]);
    }
}

}  // namespace

// Entries are in piece order, two to a row, so n = 5 is kBlue. Changing one also changes the
// earrings and necklace that ask for that number's colour.
Color JewelleryArt::colour(int n) {
    const Color colours[] = {kWhite, kRose,
                             kGold,  kGold,
                             kBlue,  kPurple,
                             kMint,  Color::hex(0xe84860),
                             kLilac, Color::hex(0xf2e6a0)};
    return colours[((n - 1) % 10 + 10) % 10];
}

void JewelleryArt::earrings(Canvas& c, int n) {
    // Both ears share the lobe height, and x is the ear spacing with the side's sign, which
    // oneEarring reads back.
    for (double s : kSides) oneEarring(c, s * head::kEarSpacing, kLobes.y, n);
}

void JewelleryArt::necklace(Canvas& c, int n) {
    // The heart pendant uses this colour; the other necklaces name their own.
    const Color k = colour(n);
    switch (((n - 1) % 10 + 10) % 10) {
        case 0:
            beads(c, 16, 11, {kWhite});
            break;
        case 1:
            chain(c, kGold, 4);
            Ornaments::heart(c, chainAt(0.5).x, chainAt(0.5).y + 26, 48, k);
            break;
        case 2:
            chain(c, kGrey.lighter(0.3), 4);
            Ornaments::star(c, chainAt(0.5).x, chainAt(0.5).y + 24, 26, kGold);
            break;
        case 3:  // choker with a gem
            chain(c, kPink, 14, -40);
            // Takes the choker's sag of -40 again, which puts the gem at y = 310; with the default
            // it would hang 40 lower.
            Ornaments::gem(c, chainAt(0.5, -40).x, chainAt(0.5, -40).y + 10, 18, kBlue);
            break;
        case 4:
            chain(c, kLeaf, 4);
            for (int i = 0; i <= 6; ++i) {
                const Point p = chainAt(i / 6.0);
                Ornaments::flower(c, p.x, p.y, 16, i % 2 ? kPink : kSky);
            }
            break;
        case 5:
            // Fourteen gaps make fifteen beads, so the five colours come round exactly three
            // times.
            beads(c, 14, 12, {kRose, kLemon, kSky, kMint, kLilac});
            break;
        case 6:
            beads(c, 16, 9, {kWhite});
            // The second string shares its ends with the first and hangs 34 lower in the middle.
            beads(c, 18, 9, {kPink.lighter(0.5)}, 34);
            break;
        case 7:  // ribbon choker with a bow
            chain(c, Color::hex(0xe84860), 12, -40);
            Ornaments::bow(c, chainAt(0.5, -40).x, chainAt(0.5, -40).y + 4, 34, Color::hex(0xe84860));
            break;
        case 8:
            chain(c, kGrey.lighter(0.3), 3);
            // The drop's tip at y = 328 is above the chain's lowest point at 340, so the two
            // overlap and no gap shows.
            c.smoothShape({{0, 328}, {24, 372}, {0, 408}, {-24, 372}});
            c.paint(kLilac, 3);
            c.highlight(-8, 365, 6, 12, 0.85);
            break;
        case 9:  // locket
            chain(c, kGold, 4);
            c.ellipse(0, 368, 30, 36);
            c.paint(kGold, 3.5);
            Ornaments::heart(c, 0, 368, 24, kRose);
            break;
    }
}

}  // namespace artgen::characters
