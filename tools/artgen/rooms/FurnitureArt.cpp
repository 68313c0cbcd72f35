#include "rooms/FurnitureArt.h"

#include <cmath>

#include "draw/Ornaments.h"

namespace artgen {
namespace {

using namespace palette;
constexpr double kPi = 3.14159265358979323846;

struct Look {
    Color main, accent;
    Pattern pattern;
};

const Look kLooks[] = {
    {kPink, kWhite, Pattern::Hearts},
    {kSky, kLemon, Pattern::Stars},
    {kLilac, kMint, Pattern::Flowers},
};

const Look& look(int n) { return kLooks[((n - 1) % 3 + 3) % 3]; }

void knob(Canvas& c, double x, double y, const Color& k) {
    c.ellipse(x, y, 7, 7);
    c.paint(k, 2.5);
}

}  // namespace

int FurnitureArt::width(Kind kind) {
    switch (kind) {
        case Kind::Bed:
            return 420;
        case Kind::Carpet:
            return 520;
        case Kind::Curtain:
            return 460;
        case Kind::Dresser:
            return 200;
        case Kind::Wardrobe:
            return 230;
    }
    return 200;
}

int FurnitureArt::height(Kind kind) {
    switch (kind) {
        case Kind::Bed:
            return 300;
        case Kind::Carpet:
            return 170;
        case Kind::Curtain:
            return 420;
        case Kind::Dresser:
            return 300;
        case Kind::Wardrobe:
            return 440;
    }
    return 200;
}

void FurnitureArt::draw(Canvas& c, Kind kind, int n) {
    switch (kind) {
        case Kind::Bed:
            bed(c, n);
            break;
        case Kind::Carpet:
            carpet(c, n);
            break;
        case Kind::Curtain:
            curtain(c, n);
            break;
        case Kind::Dresser:
            dresser(c, n);
            break;
        case Kind::Wardrobe:
            wardrobe(c, n);
            break;
    }
}

void FurnitureArt::bed(Canvas& c, int n) {
    const Look& k = look(n);
    const Color wood = n == 2 ? kWhite : Color::hex(0xf7e3c8);
    // Headboard: a heart, a scalloped board or a crowned arch.
    switch (n) {
        case 1:
            c.heart(210, 92, 210);
            c.paint(k.main, 4);
            break;
        case 2:
            c.blob(210, 110, 130, 9, 12);
            c.paint(wood, 4);
            Ornaments::star(c, 210, 70, 26, kLemon);
            break;
        default:
            c.roundedRect(70, 10, 280, 200, 120);
            c.paint(k.main, 4);
            Ornaments::gem(c, 210, 46, 18, kPink);
            break;
    }
    // Mattress, quilt and pillows.
    c.roundedRect(40, 150, 340, 110, 30);
    c.paint(wood, 4);
    c.roundedRect(30, 170, 360, 100, 34);
    c.fill(k.main.lighter(0.15));
    c.decorate(k.pattern, k.accent.withAlpha(0.7), 30);
    c.shade(0.15);
    c.outline(k.main, 4);
    for (double x : {140.0, 280.0}) {
        c.roundedRect(x - 56, 128, 112, 48, 22);
        c.paint(kWhite, 3.5);
    }
    c.roundedRect(40, 262, 24, 34, 8);
    c.paint(wood.darker(0.15), 3);
    c.roundedRect(356, 262, 24, 34, 8);
    c.paint(wood.darker(0.15), 3);
}

void FurnitureArt::carpet(Canvas& c, int n) {
    const Look& k = look(n);
    switch (n) {
        case 1:
            c.ellipse(260, 85, 250, 78);
            c.fill(k.main);
            c.outline(k.main, 4);
            c.ellipse(260, 85, 200, 56);
            c.fill(k.main.lighter(0.3));
            c.decorate(Pattern::Flowers, kWhite.withAlpha(0.8), 36);
            c.outline(k.main, 3);
            break;
        case 2:
            c.roundedRect(14, 14, 492, 142, 20);
            c.fill(k.main);
            c.decorate(Pattern::Stripes, kWhite.withAlpha(0.6), 26);
            c.outline(k.main, 4);
            for (double x = 30; x < 500; x += 22) {
                c.line({{x, 8}, {x, 16}}, k.main.darker(0.2), 3);
                c.line({{x, 154}, {x, 162}}, k.main.darker(0.2), 3);
            }
            break;
        default:
            c.blob(260, 85, 220, 14, 14);
            cairo_save(c.cr());
            cairo_translate(c.cr(), 260, 85);
            cairo_scale(c.cr(), 1, 0.34);
            cairo_translate(c.cr(), -260, -85);
            c.blob(260, 85, 230, 14, 16);
            cairo_restore(c.cr());
            c.fill(k.main);
            c.decorate(Pattern::Stars, kLemon.withAlpha(0.8), 30);
            c.outline(k.main, 4);
            break;
    }
}

void FurnitureArt::curtain(Canvas& c, int n) {
    const Look& k = look(n);
    // The window behind: sky with a cloud and the sun.
    c.roundedRect(60, 40, 340, 320, 30);
    c.fill(kSky.lighter(0.3));
    c.outline(kWhite, 0);
    c.glow(300, 120, 50, kLemon);
    c.blob(160, 150, 40, 6, 8);
    c.fill(kWhite, false);
    cairo_new_path(c.cr());
    c.roundedRect(60, 40, 340, 320, 30);
    c.outline(kWhite, 14);
    c.line({{230, 40}, {230, 360}}, kWhite, 10);
    c.line({{60, 200}, {400, 200}}, kWhite, 10);
    // Drapes tied back on both sides.
    for (double s : {-1.0, 1.0}) {
        const double x = 230 + s * 200;
        c.smoothShape({{x - s * 10, 20},
                       {x - s * 110, 24},
                       {x - s * 80, 200},
                       {x - s * 120, 400},
                       {x + s * 20, 404},
                       {x + s * 10, 200}},
                      0.35);
        c.fill(k.main);
        c.decorate(k.pattern, k.accent.withAlpha(0.7), 28);
        c.shade(0.15);
        c.outline(k.main, 4);
        c.ellipse(x - s * 40, 220, 26, 12);
        c.paint(kGold, 3);
    }
    // The rail, and a frilled pelmet for the second curtain.
    c.roundedRect(10, 8, 440, 22, 10);
    c.paint(n == 2 ? kLemon : Color::hex(0xd8b48a), 3);
    if (n >= 2) {
        for (double x = 30; x <= 430; x += 40) {
            c.ellipse(x, 40, 24, 18);
            c.paint(k.main.lighter(0.2), 3);
        }
    }
}

void FurnitureArt::dresser(Canvas& c, int n) {
    const Look& k = look(n);
    const Color wood = n == 2 ? Color::hex(0xe7c49a) : kWhite;
    // The mirror: round, oval or heart.
    if (n == 3) {
        c.heart(100, 70, 130);
    } else {
        c.ellipse(100, 72, n == 1 ? 62 : 54, n == 1 ? 62 : 70);
    }
    c.fill(kSky.lighter(0.4));
    c.outline(k.main, 8);
    c.line({{76, 50}, {110, 30}}, kWhite.withAlpha(0.8), 6);
    // Table with drawers and legs.
    c.roundedRect(14, 150, 172, 24, 10);
    c.paint(k.main, 3.5);
    c.roundedRect(24, 170, 152, 100, 12);
    c.fill(wood);
    c.decorate(k.pattern, k.main.withAlpha(0.35), 26);
    c.outline(wood, 3.5);
    for (double y : {200.0, 245.0}) {
        c.roundedRect(36, y - 18, 128, 36, 8);
        c.outline(wood, 3);
        knob(c, 100, y, kGold);
    }
    for (double x : {34.0, 156.0}) {
        c.roundedRect(x, 268, 12, 28, 5);
        c.paint(wood.darker(0.15), 2.5);
    }
    // A bottle and a flower on top.
    c.roundedRect(40, 124, 22, 30, 6);
    c.paint(kRose, 2.5);
    Ornaments::flower(c, 156, 132, 16, n == 1 ? kLemon : k.accent);
}

void FurnitureArt::wardrobe(Canvas& c, int n) {
    const Look& k = look(n);
    const double top = n == 3 ? 60 : 20;
    c.roundedRect(14, top, 202, 400 - top, 18);
    c.fill(k.main.lighter(0.2));
    c.decorate(k.pattern, kWhite.withAlpha(0.45), 34);
    c.shade(0.12);
    c.outline(k.main, 4);
    if (n == 3) {  // a crown on top
        c.polygon({{60, 62}, {55, 10}, {88, 40}, {115, 4}, {142, 40}, {175, 10}, {170, 62}});
        c.paint(kGold, 3.5);
        Ornaments::gem(c, 115, 42, 10, kRose);
    }
    if (n == 2) Ornaments::flower(c, 115, 54, 24, kLemon);
    for (double x : {32.0, 122.0}) {
        c.roundedRect(x, top + 50, 76, 260 - top * 0.3, 14);
        c.fill(k.main.lighter(0.35));
        c.outline(k.main, 3);
    }
    if (n == 1) {
        Ornaments::heart(c, 70, top + 150, 34, kRose);
        Ornaments::heart(c, 160, top + 150, 34, kRose);
    } else {
        knob(c, 104, top + 180, kGold);
        knob(c, 126, top + 180, kGold);
    }
    c.roundedRect(28, 350, 174, 50, 10);
    c.paint(k.main.lighter(0.1), 3);
    knob(c, 115, 375, kGold);
    for (double x : {22.0, 196.0}) {
        c.roundedRect(x, 400, 14, 34, 5);
        c.paint(k.main.darker(0.2), 2.5);
    }
    (void)kPi;
}

}  // namespace artgen
