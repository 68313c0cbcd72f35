// The salon tools on the tool panels and the pictures they turn into while in
// use. Tools that work with their tip are drawn with it where the stage looks:
// at the top for tools tilted while in use, at the left end for lying ones.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "Output.h"
#include "Registry.h"
#include "draw/MakeupColours.h"
#include "draw/Pictograms.h"
#include "draw/Picture.h"
#include "draw/UiShapes.h"
#include "scenes/Layout.h"

namespace artgen {
namespace {

using namespace palette;

// Tools are picked up by a press anywhere in their picture's rectangle; slim ones are
// saved centred on a transparent margin so that a child's finger still finds them.
constexpr int kMinTap = 60;

// The tool is drawn on a canvas of its own size, which is then pasted into the middle of the
// larger one. A {170, 44} tool is saved as 170 by 60 with 8 units free above and below; a {34,
// 150} one becomes 60 by 150 with 13 units on each side. A side already 60 or longer stays as it
// is.
Picture padded(std::string file, PictureSize tool, Picture::Draw draw) {
    return {std::move(file),
            {std::max(tool.width, kMinTap), std::max(tool.height, kMinTap)},
            [tool, draw = std::move(draw)](Canvas& c) {
                // The draw functions take their proportions from the canvas they are given, so
                // drawing straight onto the padded one would stretch the tool: a 50-wide brush
                // would get a handle of 21.6 units instead of 18.
                Canvas drawn(tool.width, tool.height);
                draw(drawn);
                // Dividing by 2.0 rather than 2 keeps the half unit when the margin is odd, so the
                // tool stays exactly centred.
                cairo_set_source_surface(c.cr(), drawn.surface(), (c.width() - tool.width) / 2.0,
                                         (c.height() - tool.height) / 2.0);
                cairo_paint(c.cr());
            }};
}

// A vertical tool: a handle below and a coloured working end on top.
void brush(Canvas& c, const Color& handle, const Color& tip, bool pointed) {
    // Everything is a fraction of the canvas, so one function serves sizes from 50 by 150 to 80 by
    // 160. The parts overlap on purpose: the handle starts at 0.38 of the height, under a collar
    // that ends at 0.42, and the tip reaches past the collar's top at 0.3. Painting from handle to
    // tip hides the joins.
    const double w = c.width(), h = c.height(), cx = w / 2;
    c.roundedRect(cx - w * 0.18, h * 0.38, w * 0.36, h * 0.58, w * 0.16);
    c.paint(handle, 3);
    c.roundedRect(cx - w * 0.24, h * 0.3, w * 0.48, h * 0.12, 4);
    c.paint(kGrey, 3);
    // Both branches only lay the path; the shared paint below colours whichever was chosen. The
    // pointed tip ends at 0.03 of the height, about 5 units from the top of a 170-high picture.
    if (pointed) {
        c.smoothShape({{cx - w * 0.22, h * 0.32},
                       {cx - w * 0.12, h * 0.12},
                       {cx, h * 0.03},
                       {cx + w * 0.12, h * 0.12},
                       {cx + w * 0.22, h * 0.32}});
    } else {
        c.roundedRect(cx - w * 0.26, h * 0.04, w * 0.52, h * 0.3, w * 0.2);
    }
    c.paint(tip, 3);
    c.highlight(cx - w * 0.08, h * 0.6, w * 0.05, h * 0.12, 0.5);
}

// Built from the bottom up, like the brush: the collar covers the top of the case, and the stick,
// painted last, covers the top of the collar.
void lipstick(Canvas& c, const Color& colour) {
    const double w = c.width(), h = c.height(), cx = w / 2;
    c.roundedRect(cx - w * 0.32, h * 0.5, w * 0.64, h * 0.46, 8);
    c.paint(kGold, 3);
    c.roundedRect(cx - w * 0.26, h * 0.32, w * 0.52, h * 0.2, 4);
    c.paint(kGold.lighter(0.4), 3);
    // The top is slanted: the left shoulder is at 0.12 of the height, the right one at 0.1, and
    // the peak at 0.03 lies a little right of the middle.
    c.smoothShape({{cx - w * 0.2, h * 0.34},
                   {cx - w * 0.2, h * 0.12},
                   {cx + w * 0.05, h * 0.03},
                   {cx + w * 0.2, h * 0.1},
                   {cx + w * 0.2, h * 0.34}},
                  0.3);
    c.paint(colour, 3);
    c.highlight(cx - w * 0.08, h * 0.18, w * 0.05, h * 0.07);
}

void pencil(Canvas& c, const Color& colour) {
    const double w = c.width(), h = c.height(), cx = w / 2;
    c.roundedRect(cx - w * 0.3, h * 0.22, w * 0.6, h * 0.74, 6);
    c.paint(colour.lighter(0.3), 3);
    // The wooden cone reaches down to 0.23, just past the body's top at 0.22, so no gap shows
    // between them.
    c.polygon({{cx - w * 0.3, h * 0.23}, {cx, h * 0.02}, {cx + w * 0.3, h * 0.23}});
    c.paint(kPeach, 2);
    // The lead has the same slope as the wood, 0.1 of the width over 0.07 of the height against
    // 0.3 over 0.21, so its sides lie flush on the cone. Change one triangle and the other must
    // follow.
    c.polygon({{cx - w * 0.1, h * 0.09}, {cx, h * 0.02}, {cx + w * 0.1, h * 0.09}});
    c.fill(colour, false);
    c.outline(colour, 2);
}

void puff(Canvas& c, const Color& colour) {
    const double w = c.width(), h = c.height();
    c.ellipse(w / 2, h / 2, w * 0.45, h * 0.42);
    c.paint(colour, 3);
    // One path serves the fill, the dots and the outline, in that order: the dots need the fill
    // beneath them, and the outline goes over both.
    c.ellipse(w / 2, h / 2, w * 0.3, h * 0.27);
    c.fill(colour.lighter(0.35));
    c.decorate(Pattern::Dots, kWhite.withAlpha(0.6), 12);
    c.outline(colour, 2);
    c.roundedRect(w * 0.3, h * 0.05, w * 0.4, h * 0.14, 6);  // ribbon handle
    c.paint(kRose, 2);
}

// A hand shower: its head at the upper left, the handle running down right.
void shower(Canvas& c, const Color& colour) {
    const double w = c.width(), h = c.height();
    // The same line is stroked twice, first wide in ink and then narrower in colour, which leaves
    // an ink rim of 0.03 of the width on each side. At 140 wide that is 28 units under 19.6, a rim
    // of 4.2.
    c.line({{w * 0.4, h * 0.35}, {w * 0.8, h * 0.92}}, kInk, w * 0.2);
    c.line({{w * 0.4, h * 0.35}, {w * 0.8, h * 0.92}}, colour, w * 0.14);
    // The head comes after the handle because it has to cover the handle's upper end, which lies
    // inside this ellipse.
    c.ellipse(w * 0.32, h * 0.26, w * 0.28, h * 0.2);
    c.paint(kGrey.lighter(0.4), 3);
    c.ellipse(w * 0.32, h * 0.26, w * 0.2, h * 0.13);
    c.fill(colour.lighter(0.3));
    c.decorate(Pattern::Dots, kBlue, 9);
    c.outline(colour, 2);
}

void bottle(Canvas& c, const Color& colour, const std::string& word) {
    const double w = c.width(), h = c.height(), cx = w / 2;
    // The cap runs down to 0.24 of the height while the body starts at 0.2, so the body must be
    // painted second to hide the cap's lower edge.
    c.roundedRect(cx - w * 0.14, h * 0.04, w * 0.28, h * 0.2, 6);
    c.paint(kWhite, 3);
    c.roundedRect(cx - w * 0.4, h * 0.2, w * 0.8, h * 0.76, w * 0.22);
    c.paint(colour, 3);
    c.roundedRect(cx - w * 0.3, h * 0.42, w * 0.6, h * 0.3, 8);
    c.paint(kWhite, 2);
    // The text box is the label less 0.02 on every side: on a 100 by 150 bottle, 56 by 39 units
    // inside a label of 60 by 45.
    c.text(word, cx - w * 0.28, h * 0.44, w * 0.56, h * 0.26, 18, kInk);
    c.highlight(cx - w * 0.22, h * 0.34, w * 0.06, h * 0.08);
}

// A lying tool with its working end on the left.
void lyingTool(Canvas& c, const Color& handle, const std::function<void(Canvas&, double, double)>& tip) {
    // The handle leaves the left 0.3 of the picture free for the tip. The tip is drawn afterwards,
    // with the width and height passed along, so it may run over the handle's end to look
    // attached.
    const double w = c.width(), h = c.height();
    c.roundedRect(w * 0.3, h * 0.3, w * 0.66, h * 0.4, h * 0.2);
    c.paint(handle, 3);
    tip(c, w, h);
}

void panelShelf(Canvas& c) {
    // The shelf starts 20 units down and ends exactly at the panel's lower edge, so the strip
    // above it stays transparent. The 768 must match the width given in kPictures.
    c.roundedRect(0, 20, 768, layout::kPanelHeight - 20, 30);
    c.fill(kPeach.lighter(0.4));
    c.decorate(Pattern::Dots, kWhite.withAlpha(0.5), 30);
    c.outline(kPeach, 4);
    c.roundedRect(10, 40, 748, 16, 8);  // the shelf edge
    c.paint(kPink, 2);
}

void toolShadow(Canvas& c) {
    // These numbers fit the 120 by 30 size in kPictures, leaving 4 units at the sides and 3 above
    // and below. Pictures drawn with fixed coordinates do not follow a change of size in the
    // table.
    c.ellipse(60, 15, 56, 12);
    c.fill(kInk.withAlpha(0.22), false);
    c.outline(kInk, 0);
}

// Only 1 selects the green colours; any other number gives the pink ones. numberedTools passes 1
// and 2.
void maskJar(Canvas& c, int i) {
    c.roundedRect(8, 10, 74, 24, 8);
    c.paint(i == 1 ? kMint : kPink, 3);
    c.roundedRect(4, 30, 82, 76, 20);
    c.paint(kWhite, 3);
    c.heart(45, 68, 30);
    c.paint(i == 1 ? kLeaf : kRose, 2);
}

void cottonJar(Canvas& c) {
    c.roundedRect(4, 30, 82, 76, 14);
    c.paint(kSky.lighter(0.3), 3);
    // The three tufts sit at x 25, 45 and 65, centred on the jar's top edge at y 30. They are
    // painted after the jar, so they seem to swell out of it.
    for (int i = 0; i < 3; ++i) {
        c.blob(25.0 + 20 * i, 30, 14, 6, 3, i);
        c.paint(kWhite, 2);
    }
}

void flowerNoClick(Canvas& c) {
    // The stem goes first so that the bloom hides its upper end at y 60.
    c.line({{45, 60}, {45, 108}}, kLeaf.darker(0.2), 6);
    c.blob(45, 45, 32, 5, 12);
    c.paint(kLilac, 3);
    c.ellipse(45, 45, 12, 12);
    c.paint(kLemon, 2);
}

// Masks are numbered from 1 but this array from 0, so users subtract 1. Mask 1 is the sheet below,
// masks 2 and 3 are brushes, and shower i takes the colour of mask i. A fourth number in those
// loops needs a fourth colour here, or the read runs past the end.
const Color kMaskColours[] = {kLeaf, kPink, kLemon};

// Mask 1: a round sheet pad, painted right under the finger
void sheetMask(Canvas& c) {
    c.ellipse(60, 68, 54, 58);
    c.paint(kMaskColours[0], 3);
    c.ellipse(40, 58, 10, 6);
    c.fill(kWhite, false);
    c.ellipse(80, 58, 10, 6);
    c.fill(kWhite, false);
    c.outline(kWhite, 0);
    c.curve({{45, 95}, {60, 103}, {75, 95}}, kWhite, 5);
}

// A face steamer.
void faceSteamer(Canvas& c) {
    c.roundedRect(15, 60, 100, 84, 24);
    c.paint(kSky, 3);
    // The nozzle ends at y 66, 6 units inside the body, and is painted over it so the two look
    // joined.
    c.roundedRect(50, 16, 30, 50, 10);
    c.paint(kWhite, 3);
    c.ellipse(65, 102, 20, 20);
    c.paint(kLemon, 2);
}

// A foundation compact.
void foundationCompact(Canvas& c) {
    c.ellipse(60, 62, 54, 54);
    c.paint(kGold, 3);
    c.ellipse(60, 62, 40, 40);
    c.fill(kPeach);
    c.outline(kPeach, 2);
    c.highlight(48, 48, 12, 7);
}

// The acne tool: a little loop on the left
void acneTool(Canvas& c) {
    lyingTool(c, kMint, [](Canvas& k, double w, double h) {
        // The wire runs to 0.32 of the width, just past the handle's start at 0.3. On the 170-wide
        // picture that is 54.4 against 51, so it laps over the handle by 3.4 units.
        k.line({{w * 0.06, h / 2}, {w * 0.32, h / 2}}, kGrey.darker(0.2), 6);
        k.ellipse(w * 0.06, h / 2, 7, 7);
        k.outline(kGrey, 3);
    });
}

void cottonSwab(Canvas& c) {
    // The stick runs from x 20 to 160 and both of its ends disappear under the heads, which is why
    // it is painted first.
    c.roundedRect(20, 16, 140, 8, 4);
    c.paint(kWhite, 2);
    c.ellipse(18, 20, 18, 12);
    c.paint(kWhite, 3);
    c.ellipse(152, 20, 16, 11);
    c.paint(kWhite, 3);
}

// Tweezers: the tips on the left
void tweezers(Canvas& c) {
    c.polygon({{6, 20}, {160, 6}, {166, 22}, {160, 38}, {6, 24}});
    c.paint(kLilac, 3);
    // The two arms are a single polygon; this line along the middle is what makes them look like a
    // pair.
    c.line({{10, 22}, {150, 22}}, kInk.withAlpha(0.5), 2);
}

// Centre and radii are passed in instead of being read from the canvas, so that one picture can
// hold several pads.
void pad(Canvas& c, double cx, double cy, double rx, double ry) {
    c.ellipse(cx, cy, rx, ry);
    c.paint(kMint, 3);
    c.ellipse(cx, cy, rx * 0.7, ry * 0.6);
    c.fill(kMint.lighter(0.4));
    c.outline(kMint, 0);
    c.highlight(cx - rx * 0.3, cy - ry * 0.3, rx * 0.18, ry * 0.12);
}

// The size is a parameter, not the canvas size, so the slices can also be drawn small inside
// another picture, as lemonTool does.
void lemon(Canvas& c, double w, double h) {
    for (double side : {-1.0, 1.0}) {
        // The centres fall at 0.26 and 0.74 of the width with radii of 0.23, leaving a gap of 0.02
        // in the middle. At 330 wide the slices cover 9.9 to 161.7 and 168.3 to 320.1, and the
        // bridge painted last spans the gap from 145.2 to 184.8.
        const double cx = w / 2 + side * w * 0.24;
        c.ellipse(cx, h / 2, w * 0.23, h * 0.42);
        c.paint(kLemon, 3);
        c.ellipse(cx, h / 2, w * 0.17, h * 0.32);
        c.fill(kLemon.lighter(0.5));
        c.outline(kGold, 2);
        // Six spokes, 60 degrees apart. They reach 0.15 of the width and 0.28 of the height, short
        // of the inner ellipse's 0.17 and 0.32, so they never touch the rim.
        for (int k = 0; k < 6; ++k) {
            const double a = k * 3.14159 / 3;
            c.line({{cx, h / 2}, {cx + std::cos(a) * w * 0.15, h / 2 + std::sin(a) * h * 0.28}}, kGold, 2);
        }
    }
    c.roundedRect(w * 0.44, h * 0.42, w * 0.12, h * 0.16, 6);
    c.paint(kGold, 2);
}

void strip(Canvas& c, const Color& colour) {
    const double w = c.width(), h = c.height();
    // The points run along the top from left to right and back along the bottom; out of that order
    // the outline would cross itself. Each lower point is its upper one moved down by 0.45 of the
    // height, which keeps the band evenly thick.
    c.smoothShape({{4, h * 0.3},
                   {w * 0.3, h * 0.45},
                   {w / 2, h * 0.3},
                   {w * 0.7, h * 0.45},
                   {w - 4, h * 0.3},
                   {w - 4, h * 0.75},
                   {w * 0.7, h * 0.9},
                   {w / 2, h * 0.75},
                   {w * 0.3, h * 0.9},
                   {4, h * 0.75}},
                  0.4);
    c.paint(colour, 3);
    c.decorate(Pattern::Dots, kWhite.withAlpha(0.6), 12);
    c.outline(colour, 0);
}

void eyePadTool(Canvas& c) {
    c.roundedRect(6, 20, 118, 74, 16);
    c.paint(kSky, 3);
    // The pads cover x 17 to 73 and 60 to 116, so the second laps 13 units over the first.
    pad(c, 45, 56, 28, 18);
    pad(c, 88, 56, 28, 18);
}

void eyePad(Canvas& c) { pad(c, 60, 40, 56, 36); }

void lemonTool(Canvas& c) {
    c.roundedRect(6, 10, 138, 94, 16);
    c.paint(kLemon.lighter(0.3), 3);
    // lemon draws from the origin, so the origin is moved to place a 120 by 60 pair in the middle
    // of the 150 by 110 picture. Save and restore keep the shift from affecting later drawing.
    cairo_save(c.cr());
    cairo_translate(c.cr(), 15, 25);
    lemon(c, 120, 60);
    cairo_restore(c.cr());
}

void lemonSlices(Canvas& c) { lemon(c, 330, 130); }

void noseStripTool(Canvas& c) {
    c.roundedRect(6, 10, 118, 74, 12);
    c.paint(kLilac, 3);
    c.label("Nose", 10, 12, 110, 30, 20, kPurple);
    c.roundedRect(20, 46, 90, 28, 12);
    c.paint(kPeach, 2);
}

void noseStrip(Canvas& c) { strip(c, kPeach); }

// The strip's outline hint: a dashed shape, same size as the place
void noseStripHint(Canvas& c) {
    c.roundedRect(4, 8, 112, 30, 14);
    const double dash[] = {8, 6};
    // Dashes of 8 units with gaps of 6. The dash is part of the cairo context's state and lasts
    // beyond this stroke, so it is set back to solid after the outline.
    cairo_set_dash(c.cr(), dash, 2, 0);
    c.outline(kRose.lighter(0.3), 4);
    cairo_set_dash(c.cr(), nullptr, 0, 0);
}

void towel(Canvas& c) {
    // The margins are fixed and the rest follows the canvas, so both towel pictures use this: 124
    // by 90 units of cloth at 140 by 110, and 134 by 100 at 150 by 120.
    c.roundedRect(8, 10, c.width() - 16, c.height() - 20, 18);
    c.fill(kMint);
    c.decorate(Pattern::Stripes, kWhite.withAlpha(0.5), 22);
    c.outline(kMint, 3);
}

// The hand that rubs shampoo and cream in
void rubbingHand(Canvas& c) {
    c.ellipse(55, 62, 36, 40);
    c.paint(kSkin, 3);
    // The fingers are 14 wide and start every 16 units, at x 24, 40, 56 and 72. They end at y 58,
    // well inside the palm whose top is at 22, so their roots overlap it.
    for (int i = 0; i < 4; ++i) {
        c.roundedRect(24.0 + 16 * i, 10, 14, 48, 7);
        c.paint(kSkin, 3);
    }
    c.ellipse(20, 64, 10, 22);
    c.paint(kSkin, 3);
}

// The hair dryer: nozzle on the left
void hairDryer(Canvas& c) {
    // The grip is painted first because the barrel has to cover its top, from y 60 to 82.
    c.roundedRect(100, 60, 34, 76, 14);
    c.paint(kPink, 3);
    c.roundedRect(6, 26, 150, 56, 28);
    c.paint(kPink, 3);
    c.roundedRect(2, 36, 26, 36, 8);
    c.paint(kGrey, 3);
    c.ellipse(124, 54, 14, 14);
    c.paint(kWhite, 2);
}

// Scissors, blades on the left, open and closed
void scissors(Canvas& c, int frame) {
    // Frame 0 is open and any other closed. Only the blade tips move, to y 28 and 52 when open or
    // 37 and 43 when closed; the inner ends stay put, so the blades seem to turn about the screw
    // at (92, 40).
    const double open = frame == 0 ? 12 : 3;
    c.polygon({{6, 40 - open}, {96, 36}, {96, 44}});
    c.paint(kGrey.lighter(0.3), 3);
    c.polygon({{6, 40 + open}, {96, 44}, {96, 36}});
    c.paint(kGrey.lighter(0.3), 3);
    c.ellipse(122, 24, 26, 18);
    // The rings are outlined and not filled, so the finger holes stay hollow.
    c.outline(kRose, 10);
    c.ellipse(122, 56, 26, 18);
    c.outline(kRose, 10);
    c.ellipse(92, 40, 6, 6);
    c.paint(kGold, 2);
}

// The straightener, closed on the panel and open in use.
void straightener(Canvas& c, bool open) {
    // The arms lie on either side of x 35, the middle of the 70-wide picture. Closed they cover 11
    // to 33 and 37 to 59, open 3 to 25 and 45 to 67, so a gap above 13 would push them off the
    // edge.
    const double gap = open ? 10 : 2;
    c.roundedRect(35 - gap - 22, 10, 22, 160, 10);
    c.paint(kLilac, 3);
    c.roundedRect(35 + gap, 10, 22, 160, 10);
    c.paint(kLilac, 3);
    c.roundedRect(12, 10, 46, 60, 10);
    c.fill(kGrey.withAlpha(0.5));
    c.outline(kGrey, 2);
}

// The magazine button
void magazineButton(Canvas& c) {
    c.roundedRect(8, 8, 104, 124, 10);
    c.paint(kRose, 3);
    c.roundedRect(18, 30, 84, 70, 8);
    c.fill(kWhite);
    c.outline(kWhite, 0);
    c.ellipse(60, 70, 20, 24);
    c.paint(kSkin, 2);
    // The hair is painted after the face so that it covers the forehead.
    c.blob(60, 56, 26, 6, 5);
    c.paint(kBrown, 2);
    c.label("Styles", 10, 100, 100, 30, 20, kRose);
}

// List buttons: a round button with a picture of what the list holds, its word small beneath.
struct ListButton {
    // The file and word pointers are not owned. The table fills them with string literals, which
    // live as long as the program, so copies of an entry stay valid.
    const char* file;
    Color colour;
    const char* word;
    // A plain function pointer, so a lambda with captures cannot be used here.
    void (*picture)(Canvas&, double, double, double);
};

const ListButton kListButtons[] = {
    {"browbrushBtn_tool.png", kPeach, "Brows", Pictograms::brows},
    {"eye_shadowBtn_tool.png", kLilac, "Shadow", Pictograms::eyeShadow},
    {"blushBtn_tool.png", kMint, "Blush", Pictograms::blushCompact},
    {"hair_btn_makeup.png", kGold, "Hair", Pictograms::hairdo},
    {"eye_btn_makeup.png", kLemon, "Eyes", Pictograms::eye},
    {"earring_btn_makeup.png", kMint, "Earrings", Pictograms::earrings},
    {"necklace_btn_makeup.png", kPeach, "Necklace", Pictograms::necklace},
    {"headwear_btn_makeup.png", kSky, "Crown", Pictograms::crown},
};

void listButton(Canvas& c, const ListButton& b) { ui::roundPictureButton(c, b.colour, b.picture, b.word); }

// The table's draw functions take only a canvas, so this fixes the colour for the entries that
// share it.
void showerInSky(Canvas& c) { shower(c, kSky); }

// Each entry gives a file name, a size and a draw function. Several files may share one drawing,
// such as the showers and towels, which scale to the size given. For padded entries the size is
// the tool's own, not the saved picture's.
const Pictures kPictures = {
    {"bg_tools.png", {768, layout::kPanelHeight}, panelShelf},
    {"yingzi.png", {120, 30}, toolShadow},
    {"cotton_jar.png", {90, 110}, cottonJar},
    {"flower_noclick.png", {90, 110}, flowerNoClick},
    {"mianmo_1_tool.png", {120, 130}, sheetMask},
    {"_shower_mask.png", {140, 170}, showerInSky},
    {"zhenglianqi_tool.png", {130, 150}, faceSteamer},
    {"fendi_tool.png", {120, 120}, foundationCompact},
    {"shuazi_tool.png", {60, 170}, [](Canvas& c) { brush(c, kPink, kPeach, true); }},
    padded("fenci_tool.png", {170, 44}, acneTool),
    padded("mianbang_tool.png", {170, 40}, cottonSwab),
    padded("zameijia_tool.png", {170, 44}, tweezers),
    {"yanmo_tool.png", {130, 100}, eyePadTool},
    {"pouch_5_mask.png", {120, 80}, eyePad},
    {"yanmo_mask.png", {120, 80}, eyePad},
    {"bigyanmo_tool.png", {150, 110}, lemonTool},
    {"lemon_big_mask.png", {330, 130}, lemonSlices},
    {"bigyanmo_mask.png", {330, 130}, lemonSlices},
    {"bitie_tool.png", {130, 90}, noseStripTool},
    {"_bitie_mask.png", {130, 52}, noseStrip},
    {"bitie_mask.png", {120, 46}, noseStrip},
    {"bitie_bg_mask.png", {120, 46}, noseStripHint},
    {"famo_1_fair.png", {100, 150}, [](Canvas& c) { bottle(c, kSky, "Shampoo"); }},
    {"famo_2_fair.png", {100, 150}, [](Canvas& c) { bottle(c, kPink, "Cream"); }},
    {"famo_chongxi_fair.png", {120, 150}, showerInSky},
    {"famo_chongxi_style.png", {120, 150}, showerInSky},
    {"_shower_fair.png", {140, 170}, showerInSky},
    {"famo_cachu_fair.png", {140, 110}, towel},
    {"_maojin_mask.png", {150, 120}, towel},
    {"shou_mask.png", {110, 110}, rubbingHand},
    {"famo_1_style.png", {70, 160}, [](Canvas& c) { brush(c, kLemon, kMint, true); }},
    {"chuifengji_tool.png", {170, 140}, hairDryer},
    {"jiandao_mask.png", {160, 80}, [](Canvas& c) { scissors(c, 0); }},
    {"_jiandao_mask.png", {160, 80}, [](Canvas& c) { scissors(c, 1); }},
    {"zhibanjia_tool.png", {70, 180}, [](Canvas& c) { straightener(c, false); }},
    {"_zhibanjia_mask.png", {70, 180}, [](Canvas& c) { straightener(c, true); }},
    {"ranfa_tool.png", {80, 160}, [](Canvas& c) { brush(c, kPurple, kRose, true); }},
    {"zazhi_button.png", {120, 140}, magazineButton},
    {"blush_bang_tool.png", {60, 150}, [](Canvas& c) { lipstick(c, makeup::blush(3)); }},
};

// The numbered tools: mask jars, mask brushes and showers, and the makeup in its twelve shades.
Pictures numberedTools() {
    // The draw functions outlive the loops that make them, so each captures its number by value; a
    // reference would be left dangling.
    Pictures table;
    for (int i = 1; i <= 2; ++i) {
        table.push_back(
            {"mianmo_jar" + std::to_string(i) + ".png", {90, 110}, [i](Canvas& c) { maskJar(c, i); }});
    }
    // Starts at 2 because mask 1 is the sheet, which is listed in kPictures. These brushes have
    // the rounded tip.
    for (int i = 2; i <= 3; ++i) {
        table.push_back({"mianmo_" + std::to_string(i) + "_tool.png", {70, 170}, [i](Canvas& c) {
                             brush(c, kLilac, kMaskColours[i - 1], false);
                         }});
    }
    for (int i = 1; i <= 3; ++i) {
        table.push_back({"mianmo_chongxi_" + std::to_string(i) + "_tool.png", {120, 150}, [i](Canvas& c) {
                             shower(c, kMaskColours[i - 1]);
                         }});
    }
    for (int n = 1; n <= 12; ++n) {
        const std::string number = std::to_string(n);
        table.push_back({"lipstick" + number + "_tool.png", {60, 150}, [n](Canvas& c) {
                             lipstick(c, makeup::lipstick(n));
                         }});
        table.push_back(padded("eye_shadow" + number + "_tool.png", {50, 150},
                               [n](Canvas& c) { brush(c, kWhite, makeup::eyeShadow(n), false); }));
        // Shades 1 to 5 are 64 by 160 brushes and 6 to 12 are 110 by 110 puffs, under the same
        // file name pattern. Both are wider than kMinTap already, so neither is padded.
        if (n <= 5) {  // brushes paint at their tip
            table.push_back({"blush" + number + "_tool.png", {64, 160}, [n](Canvas& c) {
                                 brush(c, kPink, makeup::blush(n), false);
                             }});
        } else {  // puffs are held upright and paint under the finger
            table.push_back(
                {"blush" + number + "_tool.png", {110, 110}, [n](Canvas& c) { puff(c, makeup::blush(n)); }});
        }
        table.push_back(padded("eyebrow" + number + "_tool.png", {34, 150},
                               [n](Canvas& c) { pencil(c, makeup::brow(n)); }));
        table.push_back(padded("browbrush" + number + "_tool.png", {50, 150},
                               [n](Canvas& c) { brush(c, kLilac, makeup::brow(n), true); }));
    }
    // Capturing b copies the whole entry, although b itself is a reference into the table.
    for (const ListButton& b : kListButtons)
        table.push_back({b.file, {110, 110}, [b](Canvas& c) { listButton(c, b); }});
    return table;
}

}  // namespace

ARTGEN_JOBS("tools_art", [](WorkQueue& jobs) {
    addPictures(jobs, kPictures);
    addPictures(jobs, numberedTools());
});

}  // namespace artgen
