// The stage backgrounds: simple picture-book rooms and outdoor scenes at the
// 768 x 1024 design size (the game scales them to cover the window).
#include <cmath>

#include "Output.h"
#include "Registry.h"
#include "draw/Canvas.h"
#include "draw/Picture.h"

namespace artgen {
namespace {

using namespace palette;
constexpr int kW = 768, kH = 1024;

void rect(Canvas& c, double x, double y, double w, double h, const Color& color, bool gradient = true) {
    // The order used for shapes in these pictures is path, fill, optional pattern, then outline.
    c.roundedRect(x, y, w, h, 0);
    c.fill(color, gradient);
    c.outline(color, 0);
}

// Wall with a pattern above a floor line at `floorY` (from the top).
void room(Canvas& c, const Color& wall, Pattern pattern, const Color& floor, double floorY) {
    rect(c, 0, 0, kW, floorY, wall);
    // The wall's shape is set again because rect() has already finished with it; the pattern then
    // goes on top of the plain wall.
    c.roundedRect(0, 0, kW, floorY, 0);
    c.decorate(pattern, wall.lighter(0.45).withAlpha(0.7), 70);
    c.outline(wall, 0);
    rect(c, 0, floorY, kW, kH - floorY, floor);
    c.roundedRect(0, floorY, kW, kH - floorY, 0);
    c.decorate(Pattern::Stripes, floor.darker(0.06).withAlpha(0.5), 60);
    c.outline(floor, 0);
    // A skirting board from 14 above the floor line to 8 below it hides the seam between wall and
    // floor. The dark line runs along its lower edge.
    rect(c, 0, floorY - 14, kW, 22, kCream);
    c.line({{0, floorY + 8}, {kW, floorY + 8}}, kInk.withAlpha(0.35), 3);
}

void mirror(Canvas& c, double cx, double cy, double rx, double ry, const Color& frame) {
    // The frame is a larger ellipse drawn first; the glass covers all but its outer 16 pixels.
    c.ellipse(cx, cy, rx + 16, ry + 16);
    c.paint(frame, 4);
    c.ellipse(cx, cy, rx, ry);
    c.fill(kSky.lighter(0.5));
    c.outline(kSky, 3);
    // The two gleams are placed by fractions of the radii, so they stay on the glass at any mirror
    // size.
    c.line({{cx - rx * 0.5, cy - ry * 0.2}, {cx - rx * 0.1, cy - ry * 0.6}}, kWhite.withAlpha(0.8), 10);
    c.line({{cx - rx * 0.3, cy + ry * 0.1}, {cx + rx * 0.05, cy - ry * 0.3}}, kWhite.withAlpha(0.8), 6);
}

void plant(Canvas& c, double x, double floorY) {
    // The pot reaches 10 below floorY, so it stands on the floor and not on the line where the
    // wall ends.
    c.roundedRect(x - 40, floorY - 80, 80, 90, 14);
    c.paint(kCoral, 3);
    for (int i = 0; i < 5; ++i) {
        // The angles run from -2.4 to -0.6 radians. Their sines are negative and y grows
        // downwards, so the leaves fan out above the pot, the middle one (-1.5) almost upright.
        const double a = -2.4 + i * 0.45;
        c.ellipse(x + std::cos(a) * 55, floorY - 110 + std::sin(a) * 60, 22, 40);
        c.paint(kLeaf, 3);
    }
}

void window(Canvas& c, double x, double y, double w, double h) {
    c.roundedRect(x - 14, y - 14, w + 28, h + 28, 18);
    c.paint(kCream, 4);
    c.roundedRect(x, y, w, h, 10);
    c.fill(kSky);
    c.outline(kSky, 2);
    c.blob(x + w * 0.35, y + h * 0.35, w * 0.14, 6, 8);
    c.fill(kWhite, false);
    c.outline(kWhite, 0);
    // The bars come last so that they lie over both the sky and the cloud.
    c.line({{x + w / 2, y}, {x + w / 2, y + h}}, kCream, 12);
    c.line({{x, y + h / 2}, {x + w, y + h / 2}}, kCream, 12);
}

void sky(Canvas& c, const Color& top, const Color& bottom, double horizon) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, horizon);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    // Only the area down to the horizon is painted. The caller has to cover everything below it
    // with later shapes.
    cairo_rectangle(c.cr(), 0, 0, kW, horizon);
    cairo_set_source(c.cr(), g);
    cairo_fill(c.cr());
    // The context holds its own reference to the pattern, so this releases only the one taken at
    // creation.
    cairo_pattern_destroy(g);
}

// A cloud of overlapping puffs.
void cloud(Canvas& c, double cx, double cy, double r) {
    // Each row is an x offset, a y offset and a radius, all as fractions of r. With r = 70 the
    // third puff sits 14 left and 10.5 up, with a radius of 43.4.
    const double puffs[][3] = {{-0.6, 0.15, 0.5}, {0.6, 0.15, 0.5}, {-0.2, -0.15, 0.62}, {0.25, -0.05, 0.55}};
    for (const auto& p : puffs) {
        c.ellipse(cx + p[0] * r, cy + p[1] * r, p[2] * r, p[2] * r);
        c.paint(kWhite, 3);
    }
    // The second pass paints slightly smaller white puffs over the outlines that cross inside the
    // cloud, leaving only the outer contour. It has to wait until all puffs are drawn, or a later
    // outline would cut into an earlier puff.
    for (const auto& p : puffs) {
        c.ellipse(cx + p[0] * r, cy + p[1] * r, p[2] * r - 3, p[2] * r - 3);
        c.fill(kWhite, false);
        c.outline(kWhite, 0);
    }
}

// Five round petals around a golden middle.
void flower(Canvas& c, double cx, double cy, double r, const Color& colour) {
    for (int k = 0; k < 5; ++k) {
        // Petals stand 72 degrees apart. With r = 30 their centres are 16.5 from the middle and
        // their radius is 15; the golden disc goes on last and covers where they meet.
        const double a = k * 2 * 3.14159 / 5;
        c.ellipse(cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55, r * 0.5, r * 0.5);
        c.paint(colour, 2.5);
    }
    c.ellipse(cx, cy, r * 0.35, r * 0.35);
    c.paint(kLemon, 2);
}

void hills(Canvas& c, double y, const Color& color) {
    // The shape goes past both sides and down to the bottom edge, so only the ridge shows an
    // outline. The ridge points lie within 60 of y: for 640, between 580 and 700.
    c.smoothShape(
        {{-50, y + 60}, {150, y - 40}, {380, y + 30}, {600, y - 60}, {820, y + 20}, {820, kH}, {-50, kH}});
    c.paint(color, 4);
}

void sun(Canvas& c, double cx, double cy) {
    // The glow goes first, since it would otherwise tint the disc.
    c.glow(cx, cy, 120, kLemon.withAlpha(0.8));
    c.ellipse(cx, cy, 55, 55);
    c.paint(kGold, 4);
}

// The hair wash: tiled wall, a mirror and a basin at the back.
void hairWash(Canvas& c) {
    room(c, kMint, Pattern::Checks, kLilac.lighter(0.3), 700);
    mirror(c, 384, 360, 170, 210, kGold);
    // The plants get the same floor line as the room; change one and the other must follow.
    plant(c, 90, 700);
    plant(c, 680, 700);
}

// Hair styling: pink wall with two mirrors and lamps.
void hairStyling(Canvas& c) {
    room(c, kPink, Pattern::Dots, kCream.darker(0.05), 720);
    mirror(c, 200, 380, 120, 170, kLilac);
    mirror(c, 568, 380, 120, 170, kLilac);
    // The lamps share the x of the mirrors, and their lower edge at 166 stays above the frames,
    // which begin at 194.
    for (double x : {200.0, 568.0}) {
        c.ellipse(x, 140, 44, 26);
        c.paint(kLemon, 3);
    }
}

// The facial spa: lilac wall, towels and candles.
void facialSpa(Canvas& c) {
    room(c, kLilac, Pattern::Flowers, kPeach.lighter(0.3), 740);
    window(c, 254, 150, 260, 300);
    for (int i = 0; i < 3; ++i) {
        // Each bar is 40 high in steps of 45, which leaves gaps of 5.
        c.roundedRect(60, 520 + 45.0 * i, 130, 40, 14);
        c.paint(i % 2 ? kSky : kPink, 3);
    }
    plant(c, 670, 740);
}

// The bridal boutique: curtains and a round carpet.
void bridalBoutique(Canvas& c) {
    room(c, kPeach.lighter(0.3), Pattern::Hearts, kRose.lighter(0.4), 760);
    // Each curtain is 100 wide, so 668 puts the right one flush with the edge at 768. Both hang 20
    // below the floor line at 760.
    for (double x : {0.0, 668.0}) {
        c.roundedRect(x, 0, 100, 780, 30);
        c.fill(kRose);
        c.decorate(Pattern::Stripes, kRose.darker(0.08).withAlpha(0.5), 30);
        c.outline(kRose, 4);
    }
    // The carpet spans y from 820 to 980 and so lies wholly on the floor.
    c.ellipse(384, 900, 330, 80);
    c.paint(kLemon, 4);
}

// The bridesmaid's room: mint wall, window and shelf.
void bridesmaidsRoom(Canvas& c) {
    room(c, kMint.lighter(0.2), Pattern::Stars, kBrown.lighter(0.45), 760);
    window(c, 480, 160, 220, 260);
    c.roundedRect(60, 300, 260, 24, 8);
    c.paint(kBrown, 3);
    for (int i = 0; i < 4; ++i) {
        // The items are 80 high from 220, so they stand exactly on the shelf's top edge at 300.
        c.roundedRect(80 + 55.0 * i, 220, 40, 80, 8);
        c.paint(variant(i), 3);
    }
}

// The couple's room: the furniture comes from the room's own scene file.
void couplesRoom(Canvas& c) {
    room(c, kSky.lighter(0.35), Pattern::Lace, kBrown.lighter(0.35), 700);
    window(c, 300, 130, 240, 270);
}

// The title screen's garden.
void titleGarden(Canvas& c) {
    sky(c, kSky, kLemon.lighter(0.5), 700);
    sun(c, 640, 160);
    cloud(c, 160, 200, 70);
    cloud(c, 470, 300, 50);
    hills(c, 640, kLeaf.lighter(0.3));
    hills(c, 760, kLeaf);
    // A flower arch over the couple.
    cairo_new_path(c.cr());
    // With y growing downwards, the angles from pi to 2 pi go over the top: from (84, 620) through
    // (384, 320) to (684, 620). The path is cleared beforehand because cairo would join a leftover
    // point to the arc with a line.
    cairo_arc(c.cr(), 384, 620, 300, 3.14159, 2 * 3.14159);
    cairo_set_source_rgb(c.cr(), 0.95, 0.9, 0.95);
    cairo_set_line_width(c.cr(), 30);
    cairo_stroke(c.cr());
    // Thirteen flowers, 15 degrees apart, put one on each foot of the arch and one at its top.
    // Even ones are rose, so both ends match.
    for (int i = 0; i <= 12; ++i) {
        const double a = 3.14159 + 3.14159 * i / 12;
        flower(c, 384 + 300 * std::cos(a), 620 + 300 * std::sin(a), 30, i % 2 ? kPink : kRose);
    }
}

// The show in the park.
void park(Canvas& c) {
    sky(c, kSky, kMint, 650);
    sun(c, 120, 140);
    cloud(c, 520, 200, 70);
    // The hills fill down to the bottom edge and so cover the strip between the end of the sky at
    // 650 and the lawn at 700.
    hills(c, 560, kLeaf.lighter(0.3));
    rect(c, 0, 700, kW, 324, kLeaf);
    for (double x : {90.0, 660.0}) {
        c.roundedRect(x - 18, 420, 36, 260, 10);
        c.paint(kBrown, 3);
        // The crown follows the trunk so that it hides the trunk's top end.
        c.blob(x, 400, 110, 8, 18, x);
        c.paint(kLeaf.darker(0.1), 4);
    }
}

// The show at the seaside.
void seaside(Canvas& c) {
    sky(c, kSky, kLemon.lighter(0.6), 560);
    sun(c, 600, 200);
    // The sea starts 40 above the end of the sky, so no bare strip can show between them.
    rect(c, 0, 520, kW, 260, kBlue);
    c.roundedRect(0, 520, kW, 260, 0);
    c.decorate(Pattern::Waves, kWhite.withAlpha(0.6), 50);
    c.outline(kBlue, 0);
    // The beach begins above the sea's lower edge at 780 and covers it; its sides lie outside the
    // picture.
    c.smoothShape({{-40, 760}, {300, 700}, {800, 740}, {800, kH}, {-40, kH}});
    c.paint(kLemon, 4);
}

// The show on a cruise ship's deck.
void cruiseShip(Canvas& c) {
    sky(c, kSky, kMint.lighter(0.4), 600);
    rect(c, 0, 480, kW, 140, kBlue);
    rect(c, 0, 620, kW, 404, kBrown.lighter(0.3));
    // The ship's cabin with portholes and its striped funnel, standing on the deck
    // behind the railing, so the funnel belongs to a ship.
    c.roundedRect(560, 140, 90, 220, 20);
    c.paint(kRose, 4);
    c.roundedRect(560, 190, 90, 34, 0);
    c.paint(kWhite, 3);
    // The cabin starts at 330 and is drawn after the funnel, hiding the funnel's foot at 360. It
    // runs past the right edge, so the ship seems to go on beyond the picture.
    c.roundedRect(440, 330, 360, 290, 28);
    c.paint(kWhite, 4);
    for (int i = 0; i < 5; ++i) {
        // The last porthole is centred at 740 and ends at 758, just inside the picture.
        c.ellipse(500 + 60.0 * i, 420, 18, 18);
        c.fill(kSky);
        c.outline(kBlue, 4);
    }
    c.roundedRect(0, 600, kW, 40, 0);
    c.paint(kWhite, 3);
    // The posts stand at x = 40 to 728 in steps of 86. They come after the cabin so that the
    // railing is in front of it, and the handrail then covers their top ends.
    for (int i = 0; i < 9; ++i) c.line({{40.0 + 86 * i, 520}, {40.0 + 86 * i, 620}}, kWhite, 10);
    c.line({{0, 520}, {kW, 520}}, kWhite, 12);
}

// The show in the church.
void church(Canvas& c) {
    room(c, kCream, Pattern::Lace, kRose.lighter(0.45), 760);
    for (double x : {130.0, 638.0}) {
        // A corner radius of half the width makes the top and bottom of each window fully round.
        c.roundedRect(x - 60, 200, 120, 360, 60);
        c.paint(kSky, 4);
        c.roundedRect(x - 60, 200, 120, 360, 60);
        c.decorate(Pattern::Checks, kLilac.withAlpha(0.5), 40);
        c.outline(kSky, 0);
    }
    c.roundedRect(304, 760, 160, 264, 0);  // the aisle
    c.fill(kRose);
    c.outline(kRose, 0);
    c.heart(384, 360, 160);
    c.paint(kPink, 4);
}

// The show at the castle.
void castle(Canvas& c) {
    sky(c, kLilac, kPink.lighter(0.3), 770);
    for (int i = 0; i < 3; ++i) {
        const double x = 200 + 184.0 * i, top = i == 1 ? 200 : 300;
        // The height is worked out so that each tower ends at 720 whatever its top: 520 for the
        // middle one, 420 for the others. The wall drawn later, from 460 to 760, hides their feet.
        c.roundedRect(x - 60, top, 120, 520 - top + 200, 8);
        c.paint(kCream, 4);
        c.polygon({{x - 75, top}, {x, top - 120}, {x + 75, top}});
        c.paint(kRose, 4);
    }
    c.roundedRect(130, 460, 508, 300, 10);
    c.paint(kCream, 4);
    c.roundedRect(334, 560, 100, 200, 50);
    c.paint(kBrown, 4);
    // The lawn is last and overlaps the sky's lower end at 770, leaving no gap beside the wall.
    rect(c, 0, 760, kW, 264, kLeaf);
}

// Every background fills the design size and is a JPEG.
const Pictures kPictures = {
    {"back_mask1.jpg", {kW, kH}, hairWash},         {"back_mask2.jpg", {kW, kH}, hairStyling},
    {"back_mask.jpg", {kW, kH}, facialSpa},         {"back_dressup.jpg", {kW, kH}, bridalBoutique},
    {"back_friend.jpg", {kW, kH}, bridesmaidsRoom}, {"background_man.jpg", {kW, kH}, couplesRoom},
    {"bg_start.jpg", {kW, kH}, titleGarden},        {"show_park.jpg", {kW, kH}, park},
    {"show_seaside.jpg", {kW, kH}, seaside},        {"show_youlun.jpg", {kW, kH}, cruiseShip},
    {"show_jiaotang.jpg", {kW, kH}, church},        {"show_chengbao.jpg", {kW, kH}, castle},
};

}  // namespace

// The table is read when the plan is called, not while the generator is being registered.
ARTGEN_JOBS("backgrounds", [](WorkQueue& jobs) { addPictures(jobs, kPictures); });

}  // namespace artgen
