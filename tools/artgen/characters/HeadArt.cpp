/*
 * Draws a head, its hair, make-up and jewellery as separate layers in head space, on a canvas the
 * caller has already moved there. The drawing methods paint straight onto what is there, so the
 * caller's order decides what covers what: bust before face, face before eyes, and the hair after
 * the face. Style numbers count from 1 and wrap round their tables. The layers fit because they
 * share the feature points, the faceShape outline, and the curves for necklaces and headwear.
 */
#include "characters/HeadArt.h"

#include <cmath>
#include <vector>

#include "characters/CharacterGeometry.h"
#include "characters/Frame.h"
#include "draw/MakeupColours.h"
#include "draw/Ornaments.h"

namespace artgen::characters {
namespace {

using namespace palette;
constexpr double kPi = 3.14159265358979323846;
constexpr double kSides[] = {-1.0, 1.0};

// Frame::down flips the geometry's y-up points into head space once, here. Of the paired features
// the code below reads just the y; the x comes from a spacing constant times the side. kMouth is
// the one used in both directions.
const Point kEyes = Frame::down(head::kEyes);
const Point kBrows = Frame::down(head::kBrows);
const Point kMouth = Frame::down(head::kMouth);
const Point kCheeks = Frame::down(head::kCheeks);
const Point kLobes = Frame::down(head::kEarLobes);

double eyeX(double side) { return side * head::kEyeSpacing; }

// --- eyes ---

struct EyeStyle {
    Color iris;
    double width, height;  // eye white radii
    // The iris is clipped to the white, but these sizes already fit: in row 5, radius 24 drawn 5%
    // taller and 3 lower reaches 28.2 below the centre, inside the white's 30.
    double irisRadius;
    int lashes;
    enum Gleam { Round, Star, Heart } gleam;
};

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

// Turns a style counted from 1 into a row. C++ leaves a negative remainder for styles below 1;
// adding the table's 10 rows lifts it back into range.
const EyeStyle& eyeStyle(int style) { return kEyeStyles[((style - 1) % HeadArt::kEyeStyles + 10) % 10]; }

// Paints one eye from the white up to the lashes. side mirrors only the lashes; the gleams keep
// the same place in both eyes, as light from one direction would.
void oneEye(Canvas& c, double x, double y, double side, const EyeStyle& s) {
    c.ellipse(x, y, s.width, s.height);
    c.fill(kWhite);
    c.outline(kInk, 0);
    // Iris, pupil and gleams, kept inside the white.
    c.ellipse(x, y, s.width, s.height);
    // The save is paired with the restore after the gleams, which lifts the clip again; the lid
    // line and lashes are drawn after it because they cross the edge of the white.
    cairo_save(c.cr());
    cairo_clip(c.cr());
    c.ellipse(x, y + 3, s.irisRadius, s.irisRadius * 1.05);
    c.fill(s.iris.lighter(0.15));
    c.shade(0.35);
    c.outline(s.iris, 2.5);
    c.ellipse(x, y + 4, s.irisRadius * 0.5, s.irisRadius * 0.52);
    // fill keeps its path so that shade and outline can follow. Nothing follows here, so the path
    // is dropped by hand, or the gleam would be added to the pupil's shape.
    c.fill(Color::hex(0x2a1c28), false);
    cairo_new_path(c.cr());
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
    // The arc is built under a scale that turns a unit circle into the eye's ellipse. Restoring
    // before the stroke keeps the pen an even 6 units wide; the path itself survives the restore.
    // With y down, 1.05 to 1.95 pi is the upper edge.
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
    for (int i = 0; i < s.lashes; ++i) {
        const double a = kPi * (1.75 + 0.1 * i);  // up and outward
        // The angles point right, so the left eye flips the cosine. First lash of a 38 by 32 eye:
        // 1.75 pi gives 0.707 and -0.707, so it starts 26 outward and 22 up.
        const double ax = side > 0 ? std::cos(a) : -std::cos(a);
        const double px = x + ax * s.width * 0.98, py = y + std::sin(a) * s.height * 0.98;
        c.line({{px, py}, {px + ax * 14 + side * 6, py - 10}}, kInk, 4);
    }
}

// --- hair ---

enum class Cut {
    // backHair and fringe each switch on the cut, so a new one needs a case in both, a row in
    // kCuts and a colour in kDyes, and the tens in hairIndex and hairColour raised to match.
    LongStraight,
    TwinTails,
    Bob,
    HighBun,
    Wavy,
    SideBraid,
    Pixie,
    HalfUpBow,
    TwinBuns,
    BigCurls
};

struct HairStyle {
    Cut cut;
    Color colour;
};

const HairStyle kCuts[] = {
    {Cut::LongStraight, Color::hex(0x8a5a3c)}, {Cut::TwinTails, Color::hex(0xf0c060)},
    {Cut::Bob, Color::hex(0x46384f)},          {Cut::HighBun, Color::hex(0xb8553a)},
    {Cut::Wavy, Color::hex(0xb0825a)},         {Cut::SideBraid, Color::hex(0xe8cf8a)},
    {Cut::Pixie, Color::hex(0x5e3c2c)},        {Cut::HalfUpBow, Color::hex(0xd07a3a)},
    {Cut::TwinBuns, Color::hex(0x3a3038)},     {Cut::BigCurls, Color::hex(0xe89a70)},
};
// The dye tool turns style n into n + 10: the same cut in a bright fantasy colour.
const Color kDyes[] = {Color::hex(0xf59ac0), Color::hex(0xb896f0), Color::hex(0x88c4f0), Color::hex(0x7fd8b8),
                       Color::hex(0xff8f7a), Color::hex(0x9a78d8), Color::hex(0xe8a8a0), Color::hex(0x4fb8b0),
                       Color::hex(0xf8d860), Color::hex(0xe060b0)};

// Style 4 and its dyed twin 14 both give 3, the HighBun row; 0 gives -1 + 10 = 9, the last row.
int hairIndex(int style) { return ((style - 1) % 10 + 10) % 10; }

// The skull cap every cut starts from, reaching down to `bottom` at the sides.
std::vector<Point> crown(double bottom, double width = 190) {
    // The points run from the lower left over the top to the lower right; the last one lifts the
    // middle of the lower edge by 40. bottom has to be greater than -60, the height of the fixed
    // points beside it, or the sides fold back on themselves.
    return {{-width, bottom}, {-width - 5, -60}, {-175, -190},     {-100, -272},    {0, -292},
            {100, -272},      {175, -190},       {width + 5, -60}, {width, bottom}, {0, bottom - 40}};
}

void fillHair(Canvas& c, const Color& colour) {
    c.fill(colour);
    c.shade(0.15);
    c.outline(colour, 4);
}

void strands(Canvas& c, const Color& colour, const std::vector<std::vector<Point>>& lines) {
    for (const auto& l : lines) c.curve(l, colour.darker(0.22).withAlpha(0.6), 3);
}

// Draws the mass behind the head. Shapes may run right across the face, since hairIn clears the
// face and a strip over the neck out of the result before it reaches the canvas.
void backHair(Canvas& c, Cut cut, const Color& k) {
    switch (cut) {
        case Cut::LongStraight:
            c.smoothShape({{-200, 430},
                           {-205, 100},
                           {-195, -150},
                           {-110, -275},
                           {0, -292},
                           {110, -275},
                           {195, -150},
                           {205, 100},
                           {200, 430},
                           {100, 450},
                           {0, 440},
                           {-100, 450}},
                          0.45);
            fillHair(c, k);
            strands(c, k, {{{-170, 0}, {-175, 200}, {-165, 400}}, {{170, 0}, {175, 200}, {165, 400}}});
            break;
        case Cut::TwinTails:
            // Tails first: their roots start at x 185 and the cap painted afterwards reaches 195,
            // so the tails seem to grow from under it.
            for (double s : kSides) {
                c.smoothShape({{s * 185, -150},
                               {s * 260, -60},
                               {s * 280, 120},
                               {s * 250, 330},
                               {s * 215, 360},
                               {s * 205, 200},
                               {s * 200, 0}});
                fillHair(c, k);
                strands(c, k, {{{s * 230, -40}, {s * 250, 120}, {s * 230, 300}}});
            }
            c.smoothShape(crown(60));
            fillHair(c, k);
            break;
        case Cut::Bob:
            c.smoothShape({{-205, 200},
                           {-212, 0},
                           {-190, -170},
                           {-105, -278},
                           {0, -294},
                           {105, -278},
                           {190, -170},
                           {212, 0},
                           {205, 200},
                           {150, 220},
                           {0, 170},
                           {-150, 220}},
                          0.45);
            fillHair(c, k);
            break;
        case Cut::HighBun:
            // The bun spans y -328 to -216 and the cap drawn over it tops out at -292, so about 36
            // units of bun show above the head.
            c.ellipse(0, -272, 78, 56);
            fillHair(c, k);
            c.smoothShape(crown(20, 180));
            fillHair(c, k);
            break;
        case Cut::Wavy:
            c.blob(0, 60, 290, 14, 14, 0.2);
            fillHair(c, k);
            strands(c, k, {{{-200, 0}, {-230, 150}, {-200, 300}}, {{200, 0}, {230, 150}, {200, 300}}});
            break;
        case Cut::SideBraid:
            c.smoothShape(crown(80));
            fillHair(c, k);
            break;
        case Cut::Pixie:
            c.blob(0, -90, 205, 12, 12, 0.1);
            fillHair(c, k);
            break;
        case Cut::HalfUpBow:
            c.smoothShape({{-195, 380},
                           {-210, 100},
                           {-195, -150},
                           {-110, -278},
                           {0, -292},
                           {110, -278},
                           {195, -150},
                           {210, 100},
                           {195, 380},
                           {120, 410},
                           {0, 330},
                           {-120, 410}},
                          0.45);
            fillHair(c, k);
            strands(c, k, {{{-180, 50}, {-185, 220}, {-160, 380}}, {{180, 50}, {185, 220}, {160, 380}}});
            break;
        case Cut::TwinBuns:
            for (double s : kSides) {
                c.ellipse(s * 150, -250, 68, 64);
                fillHair(c, k);
            }
            c.smoothShape(crown(140));
            fillHair(c, k);
            break;
        case Cut::BigCurls:
            c.smoothShape(crown(250, 200));
            fillHair(c, k);
            for (double s : kSides) {
                // Three curls a side at y 250, 312 and 374. Each is 88 tall, so neighbours overlap
                // by 26, and the 18-unit shift of the middle one keeps the column from looking
                // straight.
                for (int i = 0; i < 3; ++i) {
                    c.ellipse(s * (190 + 18 * (i % 2)), 250 + i * 62, 52, 44);
                    fillHair(c, k);
                    const double y = 250.0 + i * 62;
                    c.curve({{s * 175, y - 10}, {s * 200, y - 25}, {s * 215, y + 5}}, k.darker(0.25), 3);
                }
            }
            break;
    }
}

// Draws the hair that lies over the forehead, directly on the canvas and after the face has been
// cut out of the back hair, so nothing trims it. Some cuts share a fringe shape; their ornaments
// follow the switch so that they lie on top.
void fringe(Canvas& c, Cut cut, const Color& k) {
    switch (cut) {
        case Cut::LongStraight:
        case Cut::TwinTails:
            // Straight bangs with a soft scalloped edge.
            c.smoothShape({{-170, -120},
                           {-160, -220},
                           {-80, -268},
                           {0, -275},
                           {80, -268},
                           {160, -220},
                           {170, -120},
                           {130, -100},
                           {85, -118},
                           {40, -98},
                           {0, -115},
                           {-40, -98},
                           {-85, -118},
                           {-130, -100}},
                          0.4);
            fillHair(c, k);
            break;
        case Cut::Bob:
        case Cut::TwinBuns:
            c.smoothShape({{-175, -60},
                           {-170, -200},
                           {-90, -265},
                           {0, -278},
                           {90, -265},
                           {170, -200},
                           {175, -60},
                           {130, -120},
                           {0, -135},
                           {-130, -120}},
                          0.45);
            fillHair(c, k);
            break;
        case Cut::HighBun:
        case Cut::HalfUpBow:
            // Swept to one side.
            c.smoothShape({{-175, -40},
                           {-170, -210},
                           {-80, -268},
                           {40, -275},
                           {150, -230},
                           {178, -120},
                           {170, -60},
                           {120, -150},
                           {20, -170},
                           {-90, -120}},
                          0.45);
            fillHair(c, k);
            break;
        case Cut::Wavy:
        case Cut::BigCurls:
            // A middle parting with curtains down both sides of the face.
            for (double s : kSides) {
                c.smoothShape({{0, -280},
                               {s * 110, -262},
                               {s * 185, -150},
                               {s * 190, 60},
                               {s * 165, 120},
                               {s * 150, -40},
                               {s * 100, -160},
                               {s * 10, -200}},
                              0.45);
                fillHair(c, k);
            }
            break;
        case Cut::SideBraid:
            c.smoothShape({{-178, -60},
                           {-165, -215},
                           {-60, -272},
                           {60, -272},
                           {165, -215},
                           {178, -60},
                           {120, -160},
                           {-60, -140}},
                          0.45);
            fillHair(c, k);
            // The braid falls over her right shoulder.
            for (int i = 0; i < 7; ++i) {
                // Seven links step down from y -40 to 308. At 72 tall and 58 apart they overlap
                // like a plait, their half width shrinks from 44 to 32, and the odd ones shift 8
                // sideways. The bow then ties the end at 370.
                c.ellipse(150 + 8 * (i % 2), -40 + i * 58, 44 - i * 2, 36);
                fillHair(c, k);
            }
            Ornaments::bow(c, 158, 370, 34, kPink);
            break;
        case Cut::Pixie:
            for (int i = 0; i < 6; ++i) {
                c.blob(-130 + i * 52, -200 + 30 * std::fabs(i - 2.5) * 0.3, 48, 6, 6, i);
                fillHair(c, k);
            }
            break;
    }
    if (cut == Cut::HalfUpBow) Ornaments::bow(c, 120, -250, 60, kRose);
    if (cut == Cut::TwinTails) {
        for (double s : kSides) Ornaments::gem(c, s * 210, -120, 16, kSky);
    }
    if (cut == Cut::HighBun) {
        for (int i = 0; i < 3; ++i) Ornaments::pearl(c, -50 + i * 50, -318 + std::fabs(i - 1) * 12, 10);
    }
    // Shine across the crown.
    c.curve({{-110, -230}, {-40, -258}, {40, -258}, {110, -230}}, kWhite.withAlpha(0.35), 10);
}

// --- jewellery ---

Color jewelColour(int n) {
    // Earrings and necklaces of the same number look up the same colour here, though several
    // designs use fixed colours instead.
    const Color colours[] = {kWhite, kRose,
                             kGold,  kGold,
                             kBlue,  kPurple,
                             kMint,  Color::hex(0xe84860),
                             kLilac, Color::hex(0xf2e6a0)};
    return colours[((n - 1) % 10 + 10) % 10];
}

void oneEarring(Canvas& c, double x, double y, int n) {
    const Color k = jewelColour(n);
    // The sign of x tells which ear this is, for designs that are not symmetrical.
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
            // The same ellipse is stroked twice: 12 wide in dark gold, then 7 wide in gold, which
            // leaves a dark rim of 2.5 on both edges. stroke_preserve keeps the path for the
            // second pass.
            cairo_set_source_rgb(c.cr(), kGold.darker(0.3).r, kGold.darker(0.3).g, kGold.darker(0.3).b);
            cairo_set_line_width(c.cr(), 12);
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
            for (int i = 0; i < 3; ++i) Ornaments::pearl(c, x, y + 45 + i * 50, 13, i == 1 ? kPink : k);
            break;
        case 7:  // cherries
            c.curve({{x, y}, {x - 14, y + 40}, {x - 22, y + 70}}, kLeaf.darker(0.3), 4);
            c.curve({{x, y}, {x + 14, y + 40}, {x + 22, y + 66}}, kLeaf.darker(0.3), 4);
            Ornaments::leaf(c, x, y + 4, 30, -0.4 * s - kPi / 2 * 0, kLeaf);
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
            cairo_new_path(c.cr());
            cairo_arc(c.cr(), x, y + 75, 40, 0, 2 * kPi);
            // Without a new sub-path cairo would join the first circle to the second with a
            // straight line.
            cairo_new_sub_path(c.cr());
            cairo_arc_negative(c.cr(), x + s * 18, y + 65, 34, 2 * kPi, 0);
            cairo_set_fill_rule(c.cr(), CAIRO_FILL_RULE_EVEN_ODD);
            c.paint(kGold.lighter(0.2), 3);
            // The fill rule belongs to the canvas, so it is put back for the shapes drawn later.
            cairo_set_fill_rule(c.cr(), CAIRO_FILL_RULE_WINDING);
            break;
    }
}

// Points along the necklace's curve around the neck, t in [0, 1] from left to right.
Point chainAt(double t, double sag = 0) {
    // t maps to an angle from pi down to 0, and y down makes the arc hang. With no sag, t 0, 0.5
    // and 1 give (-78, 255), (0, 340) and (78, 255). sag moves the middle but not the ends: -40
    // makes a choker with its lowest point at 300.
    const double a = kPi * (1 - t);
    return {78 * std::cos(a), 255 + (85 + sag) * std::sin(a)};
}

void chain(Canvas& c, const Color& k, double width, double sag = 0) {
    std::vector<Point> points;
    for (int i = 0; i <= 12; ++i) points.push_back(chainAt(i / 12.0, sag));
    // The darker curve is 2.5 wider, so 1.25 of it shows as a rim on both sides of the chain.
    c.curve(points, k.darker(0.35), width + 2.5);
    c.curve(points, k, width);
}

// Draws count + 1 beads, with one on each end of the curve; 16 gives 17. count must not be 0, as
// it divides, and colours must not be empty, as its size is the modulus. Colours repeat in turn.
void beads(Canvas& c, int count, double r, const std::vector<Color>& colours, double sag = 0) {
    for (int i = 0; i <= count; ++i) {
        const Point p = chainAt(static_cast<double>(i) / count, sag);
        Ornaments::pearl(c, p.x, p.y, r, colours[i % colours.size()]);
    }
}

// --- headwear ---

Point crownAt(double t, double lift = 0) {
    // The same idea as chainAt, arched upwards: t 0 is (-185, -215), the middle (0, -285). lift
    // raises the middle and leaves the ends where they are.
    const double a = kPi * (1 - t);
    return {185 * std::cos(a), -215 - (70 + lift) * std::sin(a)};
}

void band(Canvas& c, const Color& k, double width, double lift = 0) {
    std::vector<Point> points;
    for (int i = 0; i <= 12; ++i) points.push_back(crownAt(0.08 + 0.84 * i / 12.0, lift));
    c.curve(points, k.darker(0.35), width + 3);
    c.curve(points, k, width);
}

}  // namespace

// --- face ---

void HeadArt::faceShape(Canvas& c) {
    // Lays down the path and paints nothing. face fills it, eyelids repaints it, and both hair
    // methods cut it out of the back hair, so their edges coincide; a change here moves them
    // together.
    c.smoothShape({{0, -205},
                   {110, -192},
                   {152, -110},
                   {156, 10},
                   {142, 100},
                   {98, 166},
                   {0, 198},
                   {-98, 166},
                   {-142, 100},
                   {-156, 10},
                   {-152, -110},
                   {-110, -192}},
                  0.5);
}

// Ears, then the face over their inner edges, then the features. The small mouth is a default that
// lips later covers.
void HeadArt::face(Canvas& c, const Color& skin) {
    const Point ear{head::kEarSpacing, Frame::down(head::kEyes).y + 5};
    for (double s : kSides) {
        c.ellipse(s * ear.x, ear.y, 22, 36);
        c.paint(skin, 3.5);
        c.curve({{s * (ear.x - 4), ear.y - 18}, {s * (ear.x + 8), ear.y}, {s * (ear.x - 2), ear.y + 18}},
                skin.darker(0.18), 3);
    }
    faceShape(c);
    c.fill(skin);
    c.shade(0.08);
    c.outline(skin, 3.5);
    // Soft natural cheeks, a button nose and a small smile.
    for (double s : kSides) c.glow(s * head::kCheekSpacing, kCheeks.y, 40, kCheek.withAlpha(0.35));
    const Point nose = Frame::down(head::kNose);
    c.curve({{nose.x - 9, nose.y - 2}, {nose.x, nose.y + 5}, {nose.x + 9, nose.y - 2}}, skin.darker(0.3), 4);
    c.curve({{kMouth.x - 30, kMouth.y - 6}, {kMouth.x, kMouth.y + 10}, {kMouth.x + 30, kMouth.y - 6}},
            Color::hex(0xc0506a), 5);
    c.smoothShape({{kMouth.x - 18, kMouth.y + 3}, {kMouth.x, kMouth.y + 14}, {kMouth.x + 18, kMouth.y + 3}});
    c.fill(Color::hex(0xf08aa0, 0.8), false);
    cairo_new_path(c.cr());
}

void HeadArt::bust(Canvas& c, const Color& skin) {
    // Neck.
    c.roundedRect(-52, 120, 104, 220, 40);
    // The neck starts at y 120, well above the chin at 198, and ends at 340, below the top of the
    // shoulders at 290. The face and the shoulders, both painted later, hide its two ends.
    c.fill(skin);
    c.outline(skin, 3.5);
    c.smoothShape({{-40, 160}, {0, 190}, {40, 160}, {40, 200}, {-40, 200}});
    c.fill(skin.darker(0.08).withAlpha(0.6), false);
    cairo_new_path(c.cr());
    // Shoulders and arms.
    c.smoothShape(
        {{-60, 290}, {-220, 318}, {-300, 390}, {-318, 460}, {318, 460}, {300, 390}, {220, 318}, {60, 290}},
        0.4);
    c.fill(skin);
    c.shade(0.08);
    c.outline(skin, 3.5);
    c.curve({{-120, 335}, {-60, 328}}, skin.darker(0.15), 3);
    c.curve({{120, 335}, {60, 328}}, skin.darker(0.15), 3);
    // A soft off-shoulder top with a lace edge and a bow.
    c.smoothShape({{-310, 400}, {-150, 385}, {0, 392}, {150, 385}, {310, 400}, {320, 470}, {-320, 470}}, 0.3);
    c.fill(kCream);
    c.decorate(Pattern::Dots, kPink.withAlpha(0.45), 26);
    c.outline(kCream, 3.5);
    for (int i = 0; i < 14; ++i) {
        const double x = -300 + i * 46;
        c.ellipse(x, 392 + std::fabs(x) * 0.02, 18, 12);
        c.fill(kWhite);
        c.outline(kCream, 2);
    }
    Ornaments::bow(c, 0, 410, 32, kPink);
}

void HeadArt::eyes(Canvas& c, int style) {
    for (double s : kSides) oneEye(c, eyeX(s), kEyes.y, s, eyeStyle(style));
}

void HeadArt::eyelids(Canvas& c, const Color& skin) {
    // The lids are the face's own skin, so they vanish into it: clip to them and paint the face again.
    cairo_save(c.cr());
    cairo_new_path(c.cr());
    for (double s : kSides) {
        cairo_save(c.cr());
        // The 68 by 58 ellipse has to cover the whole open eye underneath: the widest white is 42,
        // and its outermost lash ends about 60 from the eye's centre.
        cairo_translate(c.cr(), eyeX(s), kEyes.y - 6);
        cairo_scale(c.cr(), 68, 58);
        // Starts the second ellipse on its own, so that no line between the eyes becomes part of
        // the clip.
        cairo_new_sub_path(c.cr());
        cairo_arc(c.cr(), 0, 0, 1, 0, 2 * kPi);
        cairo_restore(c.cr());
    }
    cairo_clip(c.cr());
    faceShape(c);
    // Same fill and shade values as in face(), over the same full outline, so that the patch
    // matches its surroundings; changing one means changing the other.
    c.fill(skin);
    c.shade(0.08);
    cairo_new_path(c.cr());
    cairo_restore(c.cr());
    for (double s : kSides) {
        const double x = eyeX(s), y = kEyes.y - 4;
        c.curve({{x - 36, y + 8}, {x, y + 26}, {x + 36, y + 8}}, kInk, 5);
        for (int i = 0; i < 3; ++i) {
            const double lx = x - 22 + i * 22;
            c.line({{lx, y + 20 - (i == 1 ? 4 : 0)}, {lx + s * 3, y + 34}}, kInk, 3);
        }
    }
}

void HeadArt::eyeliner(Canvas& c) {
    for (double s : kSides) {
        const double x = eyeX(s), y = kEyes.y;
        // The points run from the inner corner over the lid to the outer one and then 12 up again
        // for the wing; s mirrors the direction, so both wings point outwards.
        c.curve({{x - s * 38, y - 6},
                 {x - s * 10, y - 36},
                 {x + s * 26, y - 30},
                 {x + s * 44, y - 14},
                 {x + s * 58, y - 26}},
                kInk, 5);
    }
}

void HeadArt::naturalBrows(Canvas& c) {
    for (double s : kSides) {
        const double x = s * head::kBrowSpacing;
        c.curve({{x - s * 34, kBrows.y + 8}, {x, kBrows.y - 6}, {x + s * 36, kBrows.y + 4}},
                Color::hex(0xa07858), 7);
    }
}

// Derives twelve shapes from one number by taking different remainders. For n = 6, i is 5:
// thickness 9.5, arch 20, tilt -8, length 40. The pairs i % 4 and i % 3 do not repeat within
// twelve, so no two numbers from 1 to 12 give the same brow.
void HeadArt::browShape(Canvas& c, int n) {
    const int i = ((n - 1) % 12 + 12) % 12;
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
        // Numbers 9 to 12 get a fourth point between the inner end and the peak, which makes the
        // brow rise sooner.
        if (i >= 8) line.insert(line.begin() + 1, {x - s * length * 0.6, kBrows.y - arch * 0.6});
        c.curve(line, k, thickness);
    }
}

// A filled brow at 85% opacity, with one fixed shape for all numbers, so whatever brow is below
// shows through a little.
void HeadArt::browColour(Canvas& c, int n) {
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

// Width and fullness come from remainders: n = 6 gives i 5, w 52 and h 1.15, so the upper peaks
// rise 18.4 above the mouth point and the lower lip reaches 27.6 below it.
void HeadArt::lips(Canvas& c, int n) {
    const int i = ((n - 1) % 12 + 12) % 12;
    const Color k = makeup::lipstick(n);
    const double w = 40 + (i % 3) * 6, h = 1.0 + (i % 2) * 0.15;
    const Point m = kMouth;
    // Taken by numbers 4, 8 and 12. Either branch just leaves a path, which the shared fill and
    // outline below then paint.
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

// Nearly opaque around the lid and clear at the rim. Painted after eyes() it would cover them, so
// it belongs under open eyes or over closed lids.
void HeadArt::eyeShadow(Canvas& c, int n) {
    const int i = ((n - 1) % 12 + 12) % 12;
    const Color k = makeup::eyeShadow(n);
    for (double s : kSides) {
        const double x = eyeX(s), y = kEyes.y - 10;
        c.ellipse(x + s * (i % 3) * 4, y, 60 + (i % 3) * 4, 50);
        cairo_pattern_t* g = cairo_pattern_create_radial(x, y + 20, 10, x, y, 62);
        cairo_pattern_add_color_stop_rgba(g, 0, k.r, k.g, k.b, 0.95);
        cairo_pattern_add_color_stop_rgba(g, 0.6, k.r, k.g, k.b, 0.8);
        cairo_pattern_add_color_stop_rgba(g, 1, k.r, k.g, k.b, 0);
        cairo_set_source(c.cr(), g);
        cairo_fill(c.cr());
        // cairo_set_source holds its own reference; this gives up ours, and without it a pattern
        // would leak per eye.
        cairo_pattern_destroy(g);
        // Some shades are shimmery, some have a wing.
        if (i % 3 == 2) {
            // Shimmer goes to numbers 3, 6, 9 and 12 and the wing below to 2, 6 and 10, so 6 has
            // both.
            for (int d = 0; d < 5; ++d) Ornaments::sparkle(c, x - 30 + d * 15, y - 26 + (d % 2) * 10, 5);
        }
        if (i % 4 == 1) {
            c.smoothShape({{x + s * 30, y - 20}, {x + s * 72, y - 40}, {x + s * 50, y + 5}});
            c.fill(k.withAlpha(0.85), false);
            cairo_new_path(c.cr());
        }
    }
}

void HeadArt::blush(Canvas& c, int n) {
    const int i = ((n - 1) % 12 + 12) % 12;
    const Color k = makeup::blush(n);
    for (double s : kSides) {
        const double x = s * head::kCheekSpacing, y = kCheeks.y;
        c.glow(x, y, 48, k.withAlpha(0.85));
        // The glow lies under all numbers; 2, 6 and 10 add a heart, 3, 7 and 11 three strokes, 4,
        // 8 and 12 a star, and the others stay plain.
        switch (i % 4) {
            case 1:
                c.heart(x, y, 34);
                c.fill(k.darker(0.1).withAlpha(0.85), false);
                cairo_new_path(c.cr());
                break;
            case 2:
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

// --- hair ---

Color HeadArt::hairColour(int style) {
    // Above 10 the same row is read from kDyes instead: 4 gives the natural colour of HighBun, 14
    // the fourth dye.
    return style > 10 ? kDyes[hairIndex(style)] : kCuts[hairIndex(style)].colour;
}

void HeadArt::hair(Canvas& c, int style) { hairIn(c, style, hairColour(style)); }

// Puts the hair round an already drawn face: back hair with the face cut out, then the fringe on
// top. Taking the colour as a parameter lets a cut be drawn in a colour other than the style's
// own, which is what hair() passes.
void HeadArt::hairIn(Canvas& c, int style, const Color& k) {
    const HairStyle& cut = kCuts[hairIndex(style)];
    // The back hair as a group, with the face cut out of it.
    cairo_push_group(c.cr());
    backHair(c, cut.cut, k);
    // Clearing works on the group alone. Done straight on the canvas, it would punch a hole
    // through the face and body already painted there.
    cairo_set_operator(c.cr(), CAIRO_OPERATOR_CLEAR);
    faceShape(c);
    cairo_fill(c.cr());
    // Long hair falls behind the neck and shoulders, not over them.
    c.smoothShape({{-120, 120}, {120, 120}, {150, 480}, {-150, 480}}, 0.2);
    cairo_fill(c.cr());
    cairo_set_operator(c.cr(), CAIRO_OPERATOR_OVER);
    cairo_pop_group_to_source(c.cr());
    cairo_paint(c.cr());
    fringe(c, cut.cut, k);
}

// A fixed cut in the caller's colour, built like hairIn: cap in a group, face cleared, fringe on
// top. The cap ends at y -10, above the neck, so no strip has to be cleared there.
void HeadArt::shortHair(Canvas& c, const Color& k) {
    cairo_push_group(c.cr());
    c.smoothShape(crown(-10, 172));
    fillHair(c, k);
    cairo_set_operator(c.cr(), CAIRO_OPERATOR_CLEAR);
    faceShape(c);
    cairo_fill(c.cr());
    cairo_set_operator(c.cr(), CAIRO_OPERATOR_OVER);
    cairo_pop_group_to_source(c.cr());
    cairo_paint(c.cr());
    c.smoothShape({{-168, -80},
                   {-165, -205},
                   {-70, -272},
                   {60, -276},
                   {160, -215},
                   {172, -110},
                   {150, -130},
                   {60, -175},
                   {-40, -185},
                   {-120, -150}},
                  0.45);
    fillHair(c, k);
    strands(c, k, {{{-60, -250}, {20, -205}, {110, -170}}});
    c.curve({{-110, -235}, {-40, -262}, {40, -262}, {110, -235}}, kWhite.withAlpha(0.3), 10);
}

// --- jewellery ---

void HeadArt::earrings(Canvas& c, int n) {
    for (double s : kSides) oneEarring(c, s * head::kEarSpacing, kLobes.y, n);
}

// Designs lie on the curve of chainAt: pendants hang from its middle, t 0.5, and beads and flowers
// are spread along it. Numbers wrap by ten.
void HeadArt::necklace(Canvas& c, int n) {
    const Color k = jewelColour(n);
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
            // A sag of -40 pulls the middle up to y 300; the gem takes the same sag, or it would
            // hang 40 further below the choker.
            chain(c, kPink, 14, -40);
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
            beads(c, 14, 12, {kRose, kLemon, kSky, kMint, kLilac});
            break;
        case 6:
            beads(c, 16, 9, {kWhite});
            beads(c, 18, 9, {kPink.lighter(0.5)}, 34);
            break;
        case 7:  // ribbon choker with a bow
            chain(c, Color::hex(0xe84860), 12, -40);
            Ornaments::bow(c, chainAt(0.5, -40).x, chainAt(0.5, -40).y + 4, 34, Color::hex(0xe84860));
            break;
        case 8:
            chain(c, kGrey.lighter(0.3), 3);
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

// Pieces that follow the head take their points from crownAt; the little crown, bow, flower, hat
// and butterflies use fixed positions.
void HeadArt::headwear(Canvas& c, int n) {
    const Color k = jewelColour(n);
    switch (((n - 1) % 10 + 10) % 10) {
        case 0: {  // silver tiara with gems
            std::vector<Point> top;
            for (int i = 0; i <= 8; ++i) {
                const Point p = crownAt(0.2 + 0.6 * i / 8.0);
                top.push_back({p.x, p.y - (i % 2 ? 18 : 46) - (i == 4 ? 24 : 0)});
            }
            std::vector<Point> shape = top;
            // Walks back along the arc from right to left, so that peaks and base close into one
            // outline.
            for (int i = 8; i >= 0; --i) shape.push_back(crownAt(0.2 + 0.6 * i / 8.0));
            c.polygon(shape);
            c.paint(Color::hex(0xe4e8f4), 3);
            for (int i = 0; i <= 8; i += 2) {
                const Point p = crownAt(0.2 + 0.6 * i / 8.0);
                Ornaments::gem(c, p.x, p.y - 20, i == 4 ? 16 : 10, i == 4 ? kSky : kPink);
            }
            break;
        }
        case 1:  // flower crown
            band(c, kLeaf, 8, 10);
            for (int i = 0; i <= 8; ++i) {
                const Point p = crownAt(0.08 + 0.84 * i / 8.0, 10);
                Ornaments::flower(c, p.x, p.y, 24, i % 3 == 0 ? kPink : (i % 3 == 1 ? kLemon : kLilac));
            }
            break;
        case 2: {  // little gold crown
            const double y = -290;
            c.polygon({{-80, y + 40},
                       {-90, y - 50},
                       {-45, y - 10},
                       {0, y - 70},
                       {45, y - 10},
                       {90, y - 50},
                       {80, y + 40}});
            c.paint(kGold, 4);
            for (double x : {-90.0, 0.0, 90.0}) Ornaments::pearl(c, x, x == 0 ? y - 70 : y - 50, 9);
            Ornaments::gem(c, 0, y + 12, 14, kRose);
            break;
        }
        case 3:
            Ornaments::bow(c, 120, -250, 78, kRose);
            break;
        case 4:  // pink and white pearls on a lilac band: white alone vanished on fair hair
            band(c, kLilac, 12);
            for (int i = 0; i <= 12; ++i) {
                const Point p = crownAt(0.08 + 0.84 * i / 12.0);
                Ornaments::pearl(c, p.x, p.y, 17, i % 2 ? kPink : kWhite);
            }
            break;
        case 5:
            Ornaments::flower(c, 130, -230, 52, kBlue, 6);
            Ornaments::leaf(c, 150, -200, 50, 0.6, kLeaf);
            Ornaments::leaf(c, 100, -200, 44, 2.4, kLeaf);
            break;
        case 6:  // a tiny hat with a feather
            c.ellipse(110, -262, 86, 22);
            c.paint(kMint, 3);
            c.roundedRect(62, -330, 96, 70, 22);
            c.paint(kMint, 3);
            c.curve({{150, -320}, {195, -370}, {215, -330}}, kPurple, 10);
            Ornaments::bow(c, 110, -282, 26, kPurple);
            break;
        case 7:
            band(c, kGold, 6);
            for (int i = 0; i <= 6; ++i) {
                const Point p = crownAt(0.15 + 0.7 * i / 6.0);
                Ornaments::star(c, p.x, p.y - 14, i == 3 ? 30 : 20, kGold.lighter(0.2));
            }
            break;
        case 8:
            Ornaments::butterfly(c, -120, -250, 52, kLilac);
            Ornaments::butterfly(c, 125, -240, 40, kSky);
            Ornaments::butterfly(c, 40, -300, 30, kPink);
            break;
        case 9:
            band(c, kRose, 7);
            for (int i = 0; i <= 4; ++i) {
                const Point p = crownAt(0.2 + 0.6 * i / 4.0);
                Ornaments::heart(c, p.x, p.y - 18, i == 2 ? 52 : 36, i % 2 ? kPink : kRose);
            }
            break;
    }
    (void)k;
}

}  // namespace artgen::characters
