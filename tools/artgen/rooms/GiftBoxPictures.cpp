// The gift box: rays behind it, the wrapped box with its lid shut and lifting,
// the flash as the lid comes off, the open box with the glow the prize sits
// in, and the hint to tap it.
#include <cmath>
#include <string>
#include <utility>

#include "Output.h"
#include "Registry.h"
#include "draw/Canvas.h"
#include "draw/Ornaments.h"
#include "draw/Picture.h"

namespace artgen {
namespace {

using namespace palette;
constexpr double kPi = 3.14159265358979323846;
// Body, lid and flaps all derive their shades from this colour, so changing it recolours every
// state of the box together.
const Color kBox = Color::hex(0xf59ab8);
const Color kRibbon = kGold;

void rays(Canvas& c) {
    for (int i = 0; i < 16; ++i) {
        // A ray spans half of the 22.5 degree step, so rays and gaps are equally wide: ray 1 runs
        // from 22.5 to 33.75 degrees.
        const double a = 2 * kPi * i / 16, b = a + kPi / 16;
        c.polygon({{300, 300},
                   {300 + 300 * std::cos(a), 300 + 300 * std::sin(a)},
                   {300 + 300 * std::cos(b), 300 + 300 * std::sin(b)}});
        c.fill((i % 2 ? kLemon : kWhite).withAlpha(0.55), false);
        // Drops any path left by the fill, so the next ray does not get joined to this one.
        cairo_new_path(c.cr());
    }
    c.glow(300, 300, 220, kWhite.withAlpha(0.8));
}

void boxBody(Canvas& c, double x, double y, double w, double h) {
    c.roundedRect(x, y, w, h, 16);
    c.fill(kBox);
    c.decorate(Pattern::Hearts, kWhite.withAlpha(0.55), 40);
    c.shade(0.15);
    c.outline(kBox, 5);
    c.roundedRect(x + w / 2 - 20, y, 40, h, 4);
    c.paint(kRibbon, 3);
}

// Moves the origin to the lid's centre, so the lid, ribbon and bow turn as one about that point.
// The angle is in radians; with y pointing down, a negative one lifts the right end. The restore
// lets callers go on in canvas coordinates.
void lid(Canvas& c, double cx, double cy, double w, double angle) {
    cairo_save(c.cr());
    cairo_translate(c.cr(), cx, cy);
    cairo_rotate(c.cr(), angle);
    c.roundedRect(-w / 2, -26, w, 52, 14);
    c.fill(kBox.lighter(0.1));
    c.decorate(Pattern::Dots, kWhite.withAlpha(0.6), 20);
    c.outline(kBox, 5);
    c.roundedRect(-20, -26, 40, 52, 4);
    c.paint(kRibbon, 3);
    Ornaments::bow(c, 0, -30, 46, kRibbon);
    cairo_restore(c.cr());
}

// The coordinates in these drawing functions fit the canvas sizes in kPictures: here 14 + 252
// leaves a margin of 14 in a width of 280. Change both together.
void closedBox(Canvas& c) { boxBody(c, 14, 20, 252, 214); }
void shutLid(Canvas& c) { lid(c, 160, 70, 300, 0); }

void liftingLid(Canvas& c) {
    lid(c, 180, 110, 300, -0.35);
    for (int i = 0; i < 5; ++i) Ornaments::sparkle(c, 40 + i * 70, 180 - (i % 2) * 20, 12);
}

void flash(Canvas& c) {
    c.glow(160, 160, 160, kLemon.withAlpha(0.9));
    c.star(160, 160, 150, 50, 8);
    c.fill(kWhite.withAlpha(0.85), false);
    cairo_new_path(c.cr());
    for (int i = 0; i < 8; ++i) {
        // The 0.3 radian offset turns the ring of small stars so that none lies exactly on the
        // horizontal or vertical axis.
        const double a = 2 * kPi * i / 8 + 0.3;
        Ornaments::star(c, 160 + 120 * std::cos(a), 160 + 120 * std::sin(a), 14, i % 2 ? kPink : kSky);
    }
}

void openBox(Canvas& c) {
    // Flaps folded open, then the box, its inside showing at the top.
    for (double s : {-1.0, 1.0}) {
        cairo_save(c.cr());
        // Each flap turns about a point 10 above its lower edge, leaning outwards by about 29
        // degrees. The box body, painted last, covers the flaps' lower ends.
        cairo_translate(c.cr(), 170 + s * 116, 114);
        cairo_rotate(c.cr(), s * 0.5);
        c.roundedRect(-34, -70, 68, 80, 12);
        c.paint(kBox.lighter(0.15), 4);
        cairo_restore(c.cr());
    }
    // The dark opening spans y 86 to 134, but the body starts at 108, so its upper part alone
    // remains visible as the inside.
    c.ellipse(170, 110, 128, 24);
    c.paint(kBox.darker(0.35), 4);
    boxBody(c, 44, 108, 252, 180);
}

// The glow the prize sits in.
void prizeGlow(Canvas& c) {
    c.glow(130, 130, 130, kLemon.withAlpha(0.85));
    for (int i = 0; i < 6; ++i) {
        const double a = 2 * kPi * i / 6;
        Ornaments::sparkle(c, 130 + 105 * std::cos(a), 130 + 105 * std::sin(a), 14);
    }
}

Picture tipCard(std::string file, std::string words, int width) {
    // The words are moved into the lambda because drawing happens later, when the parameter is
    // gone. Width varies per card, while a corner radius of 36 on a height of 72 keeps the ends
    // fully round.
    return {std::move(file), {width, 84}, [words = std::move(words)](Canvas& c) {
                const double w = c.width();
                c.roundedRect(6, 6, w - 12, 72, 36);
                c.fill(kWhite.withAlpha(0.9));
                c.outline(kRose, 4);
                c.text(words, 20, 8, w - 40, 68, 36, kRose);
            }};
}

const Pictures kPictures = {
    {"guang_show.png", {600, 600}, rays},
    {"guanbi_hezi.png", {280, 240}, closedBox},
    {"libao2_hezi1.png", {320, 110}, shutLid},
    {"libao2_hezi2.png", {360, 200}, liftingLid},
    {"gang2_hezi.png", {320, 320}, flash},
    {"dakai_hezi.png", {340, 300}, openBox},
    {"gang1_hezi.png", {260, 260}, prizeGlow},
    tipCard("hezi_tip.png", "Tap to open!", 360),
    // The room already has every piece: the box brings the best bed again.
    tipCard("hezi_all.png", "Your room has every piece!", 560),
};

}  // namespace

ARTGEN_JOBS("gift_box", [](WorkQueue& jobs) { addPictures(jobs, kPictures); });

}  // namespace artgen
