/*
 * Draws a numbered held object around a hand point, with y growing downward, so an offset such as
 * h.y - 60 lies above the hand. For each figure, the version that takes a skin colour draws the
 * object and then paints the hand over it, while the Thing version stops at the object. Both
 * figures share the bouquet, rose and present helpers in different colours. Nothing is kept
 * between calls: shapes sit at fixed offsets from the hand, and painting order alone decides what
 * overlaps.
 */
#include "characters/Props.h"

#include <cmath>

#include "draw/Ornaments.h"

namespace artgen::characters {
namespace {
using namespace palette;
constexpr double kPi = 3.14159265358979323846;
}  // namespace

// Must come after the object: this disc, 32 wide and 34 high, hides the part of the stem, string
// or handle that passes through the hand.
void Props::grip(Canvas& c, Point hand, const Color& skin) {
    c.ellipse(hand.x, hand.y, 16, 17);
    c.paint(skin, 3);
}

void Props::bouquet(Canvas& c, Point h, const Color& flowers, const Color& ribbon) {
    // The stems taper from 20 wide at 30 above the hand to 12 wide at 60 below it, so both ends
    // show past the grip.
    c.polygon({{h.x - 10, h.y - 30}, {h.x + 10, h.y - 30}, {h.x + 6, h.y + 60}, {h.x - 6, h.y + 60}});
    c.paint(kLeaf.darker(0.2), 2.5);
    for (double a : {-2.4, -1.9, -1.2, -0.7}) Ornaments::leaf(c, h.x, h.y - 60, 46, a, kLeaf);
    // The last spot, the lowest, is painted over its neighbours. Spots 0, 2 and 4 get the lighter
    // shade; 1, 3 and 5 get the full colour.
    const double spots[][2] = {{-34, -70}, {0, -86}, {34, -70}, {-18, -110}, {18, -110}, {0, -62}};
    for (int i = 0; i < 6; ++i) {
        Ornaments::rose(c, h.x + spots[i][0], h.y + spots[i][1], 20, i % 2 ? flowers : flowers.lighter(0.4));
    }
    Ornaments::bow(c, h.x, h.y + 14, 22, ribbon);
}

void Props::rose(Canvas& c, Point h, const Color& color) {
    // The stem leans 8 to the right over a height of 160, and the leaves follow that slope: 70
    // above the hand is 120 up from the foot, where the lean is 8 * 120 / 160 = 6.
    c.line({{h.x, h.y + 50}, {h.x + 8, h.y - 110}}, kLeaf.darker(0.3), 6);
    Ornaments::leaf(c, h.x + 4, h.y - 40, 36, -0.5, kLeaf);
    Ornaments::leaf(c, h.x + 6, h.y - 70, 30, -2.6, kLeaf);
    Ornaments::rose(c, h.x + 8, h.y - 124, 26, color);
}

void Props::present(Canvas& c, Point h, const Color& box, const Color& ribbon) {
    // The box reaches from 60 above the given point to 18 below it, so callers move the point down
    // to hang the box from the hand. With h.y + 60 its top edge is level with the hand and the
    // grip covers the middle of the bow.
    c.roundedRect(h.x - 44, h.y - 60, 88, 78, 8);
    c.fill(box);
    c.decorate(Pattern::Dots, kWhite.withAlpha(0.6), 16);
    c.outline(box, 3);
    c.line({{h.x, h.y - 60}, {h.x, h.y + 18}}, ribbon, 10);
    c.line({{h.x - 44, h.y - 22}, {h.x + 44, h.y - 22}}, ribbon, 10);
    Ornaments::bow(c, h.x, h.y - 64, 26, ribbon);
}

void Props::bridesmaid(Canvas& c, int n, Point h, const Color& skin) {
    bridesmaidThing(c, n, h);
    grip(c, h, skin);
}

void Props::bridesmaidThing(Canvas& c, int n, Point h) {
    switch (n) {
        case 1:
            bouquet(c, h, kPink, kWhite);
            break;
        case 2:
            rose(c, h, Color::hex(0xe84860));
            break;
        case 3: {  // a lace fan
            // The outline starts at the hand, then takes nine points from 1.1 to 1.9 pi, where the
            // sine is negative and so points up. The middle one, i = 4, is at 1.5 pi and lands 115
            // above the hand; the factor 0.8 narrows the fan sideways.
            std::vector<Point> fan = {{h.x, h.y}};
            for (int i = 0; i <= 8; ++i) {
                const double a = kPi * (1.1 + 0.8 * i / 8.0);
                fan.push_back({h.x + 95 * std::cos(a) * 0.8, h.y - 20 + 95 * std::sin(a)});
            }
            c.polygon(fan);
            c.fill(kLilac);
            c.decorate(Pattern::Lace, kWhite, 14);
            c.outline(kLilac, 3);
            // The ribs repeat the outline's angles with radius 90 instead of 95, so they stop just
            // inside the edge; change both formulas together.
            for (int i = 0; i <= 8; ++i) {
                const double a = kPi * (1.1 + 0.8 * i / 8.0);
                c.line({{h.x, h.y}, {h.x + 90 * std::cos(a) * 0.8, h.y - 20 + 90 * std::sin(a)}},
                       kPurple.withAlpha(0.6), 2);
            }
            break;
        }
        case 4: {  // a little lantern with a candle
            c.line({{h.x, h.y}, {h.x, h.y + 30}}, kGold.darker(0.3), 4);
            c.roundedRect(h.x - 30, h.y + 30, 60, 80, 12);
            c.fill(kLemon.withAlpha(0.7));
            c.outline(kGold, 4);
            // The glow lies under the candle. The flame comes last, and its lower end at 68
            // overlaps the candle's top at 66.
            c.glow(h.x, h.y + 66, 34, Color::hex(0xffd86a, 0.9));
            c.roundedRect(h.x - 8, h.y + 66, 16, 34, 4);
            c.paint(kWhite, 2);
            c.ellipse(h.x, h.y + 58, 6, 10);
            c.fill(kCoral, false);
            cairo_new_path(c.cr());
            break;
        }
        case 5:  // shopping bags
            for (int i = 0; i < 2; ++i) {
                const double x = h.x - 14 + i * 34, y = h.y + 20 + i * 10;
                // Both handles peak at the same h.y - 8, although the second bag hangs 10 lower,
                // so that the two meet at the hand.
                c.curve({{x - 20, y}, {x - 12, h.y - 8}, {x + 12, h.y - 8}, {x + 20, y}}, kInk, 3);
                c.roundedRect(x - 32, y, 64, 86, 6);
                c.fill(i ? kSky : kPink);
                c.outline(i ? kSky : kPink, 3);
                if (i)
                    Ornaments::heart(c, x, y + 44, 30, kWhite);
                else
                    Ornaments::star(c, x, y + 44, 18, kWhite);
            }
            break;
        case 6:
            present(c, {h.x, h.y + 60}, kLilac, kRose);
            break;
        case 7: {  // beach ball
            // A centre 58 above the hand and a radius of 56 put the ball's underside right at the
            // hand point.
            const double x = h.x, y = h.y - 58, r = 56;
            c.ellipse(x, y, r, r);
            c.fill(kWhite);
            c.outline(kWhite, 0);
            const Color stripes[] = {Color::hex(0xff6f6f), kLemon, kBlue};
            for (int i = 0; i < 3; ++i) {
                // Each wedge is a sixth of a turn and they start a third of a turn apart: 0 to 60,
                // 120 to 180 and 240 to 300 degrees. The white ball shows through the gaps between
                // them.
                cairo_new_path(c.cr());
                cairo_move_to(c.cr(), x, y);
                cairo_arc(c.cr(), x, y, r, i * 2 * kPi / 3, i * 2 * kPi / 3 + kPi / 3);
                cairo_close_path(c.cr());
                c.fill(stripes[i], false);
                cairo_new_path(c.cr());
            }
            c.ellipse(x, y, r, r);
            c.outline(kBlue, 3.5);
            c.highlight(x - 20, y - 22, 14, 9, 0.7);
            break;
        }
        case 8:  // ice cream cone
            c.polygon({{h.x - 24, h.y - 30}, {h.x + 24, h.y - 30}, {h.x, h.y + 40}});
            c.fill(Color::hex(0xf0c080));
            c.decorate(Pattern::Checks, Color::hex(0xd09a58), 10);
            c.outline(Color::hex(0xf0c080), 3);
            c.blob(h.x, h.y - 50, 30, 7, 5);
            c.paint(kPink, 3);
            c.blob(h.x, h.y - 88, 24, 7, 4);
            c.paint(kMint, 3);
            Ornaments::heart(c, h.x, h.y - 116, 18, Color::hex(0xe84860));
            break;
        case 9: {  // parasol
            const double x = h.x + 10, y = h.y - 100;
            // The shaft runs up to 60 above the canopy's edge and is drawn first, so the canopy
            // hides its upper part.
            c.line({{h.x, h.y + 40}, {x, y - 60}}, kBrown, 5);
            cairo_new_path(c.cr());
            cairo_arc(c.cr(), x, y, 72, kPi, 2 * kPi);
            // Scallops run right to left to continue the dome's arc. The first is centred at x +
            // 60 and starts at x + 72, where the dome ends; six of width 24 span the full 144 and
            // finish at x - 72.
            for (int i = 5; i >= 0; --i) cairo_arc(c.cr(), x - 72 + 12 + i * 24, y, 12, 0, kPi);
            cairo_close_path(c.cr());
            c.fill(kPink);
            c.decorate(Pattern::Stripes, kWhite.withAlpha(0.7), 18);
            c.outline(kPink, 3);
            Ornaments::pearl(c, x, y - 74, 6, kCoral);
            break;
        }
        // Numbers outside 1 to 9 also land here, so an unknown one still draws something.
        default: {  // bucket and spade
            c.curve({{h.x - 34, h.y + 40}, {h.x - 20, h.y - 4}, {h.x + 20, h.y - 4}, {h.x + 34, h.y + 40}},
                    kInk, 3);
            c.polygon(
                {{h.x - 40, h.y + 40}, {h.x + 40, h.y + 40}, {h.x + 30, h.y + 110}, {h.x - 30, h.y + 110}});
            c.fill(kSky);
            c.outline(kSky, 3);
            Ornaments::star(c, h.x, h.y + 76, 16, kLemon);
            c.line({{h.x + 50, h.y + 20}, {h.x + 60, h.y + 110}}, kCoral, 6);
            c.roundedRect(h.x + 46, h.y + 104, 30, 30, 8);
            c.paint(kCoral, 3);
            break;
        }
    }
}

void Props::groom(Canvas& c, int n, Point h, const Color& skin) {
    groomThing(c, n, h);
    grip(c, h, skin);
}

void Props::groomThing(Canvas& c, int n, Point h) {
    switch (n) {
        case 1:
            bouquet(c, h, kWhite, kBlue);
            break;
        case 2:  // ring box
            c.roundedRect(h.x - 34, h.y - 40, 68, 44, 8);
            c.paint(Color::hex(0xe84860), 3);
            c.roundedRect(h.x - 34, h.y - 70, 68, 30, 8);
            c.paint(Color::hex(0xc83a50), 3);
            c.ellipse(h.x, h.y - 42, 14, 12);
            c.outline(kGold, 0);
            c.ellipse(h.x, h.y - 42, 14, 12);
            // Stroked directly through cairo so that the ellipse stays an open band with the box
            // visible inside it.
            cairo_set_source_rgb(c.cr(), kGold.r, kGold.g, kGold.b);
            cairo_set_line_width(c.cr(), 5);
            cairo_stroke(c.cr());
            Ornaments::gem(c, h.x, h.y - 58, 9, kSky);
            break;
        case 3:  // top hat
            c.ellipse(h.x, h.y - 30, 62, 16);
            c.paint(Color::hex(0x3a3448), 3);
            // The crown is painted over the brim and hides its far edge, leaving the near edge in
            // front.
            c.roundedRect(h.x - 38, h.y - 120, 76, 92, 8);
            c.paint(Color::hex(0x3a3448), 3);
            c.roundedRect(h.x - 38, h.y - 56, 76, 16, 3);
            c.paint(kRose, 2);
            break;
        case 4:  // cane
            c.line({{h.x, h.y - 10}, {h.x + 6, h.y + 115}}, Color::hex(0x3a3448), 8);
            c.curve({{h.x, h.y - 10}, {h.x - 8, h.y - 50}, {h.x - 40, h.y - 50}, {h.x - 44, h.y - 24}},
                    Color::hex(0x3a3448), 8);
            Ornaments::pearl(c, h.x + 6, h.y + 115, 6, kGold);
            break;
        case 5:
            rose(c, h, Color::hex(0xe84860));
            break;
        case 6:  // heart balloon
            c.curve({{h.x, h.y}, {h.x + 10, h.y - 60}, {h.x - 4, h.y - 100}}, kInk.withAlpha(0.7), 2.5);
            Ornaments::heart(c, h.x - 4, h.y - 130, 70, Color::hex(0xf26a8a));
            break;
        default:
            present(c, {h.x, h.y + 70}, kSky, kGold);
            break;
    }
}

}  // namespace artgen::characters
