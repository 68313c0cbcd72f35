/*
 * Draws each pictogram as a stack of simple shapes, from back to front, so the order of the calls
 * decides what covers what. Positions and sizes are fractions of r around (x, y), with y growing
 * downwards, so a negative offset is higher up. A shape call sets the path and the fill, paint or
 * outline calls after it use that path, so they must stay together. Line widths mostly scale with
 * r too, but with a floor in pixels that keeps small pictures readable. Nothing is kept between
 * calls except what is on the canvas.
 */
#include "draw/Pictograms.h"

#include <algorithm>
#include <cmath>

#include "draw/Ornaments.h"

namespace artgen {
namespace {

using namespace palette;

constexpr double kPi = 3.14159265358979;

// The usual outline width: 4 for r = 50, but never under 1.5, a floor that takes over below r =
// 18.75.
double stroke(double r) { return std::max(1.5, r * 0.08); }

}  // namespace

void Pictograms::necklace(Canvas& c, double x, double y, double r) {
    // Nine pearls hang in a U: the angle runs from 0.25 to pi - 0.25, where the sine is positive
    // and so points down. The middle one (k = 4) is at pi / 2 and lands at y + 0.37r, just above
    // the centre of the heart pendant.
    for (int k = 0; k <= 8; ++k) {
        const double a = 0.25 + (kPi - 0.5) * k / 8.0;
        Ornaments::pearl(c, x + std::cos(a) * r * 0.72, y - r * 0.35 + std::sin(a) * r * 0.72, r * 0.13);
    }
    // This heart only sets a path, so it needs the paint call after it, unlike Ornaments::heart,
    // which takes its colour.
    c.heart(x, y + r * 0.55, r * 0.5);
    c.paint(kRose, stroke(r));
}

void Pictograms::earrings(Canvas& c, double x, double y, double r) {
    for (double side : {-1.0, 1.0}) {
        const double ex = x + side * r * 0.45;
        // Without a fresh path cairo_arc would join its start to any point left over from earlier
        // drawing with a straight line.
        cairo_new_path(c.cr());
        cairo_arc(c.cr(), ex, y - r * 0.45, r * 0.16, 0, 2 * kPi);
        c.outline(kGold, std::max(2.0, r * 0.1));
        // Starts at y - 0.3r, just inside the ring's lower edge at y - 0.29r, so hook and ring
        // look joined.
        c.line({{ex, y - r * 0.3}, {ex, y - r * 0.05}}, kGold.darker(0.15), std::max(1.5, r * 0.07));
        Ornaments::gem(c, ex, y + r * 0.35, r * 0.32, side < 0 ? kSky : kPink);
    }
}

void Pictograms::veil(Canvas& c, double x, double y, double r) {
    // A sheer veil falling from the top of a little head to below its shoulders, its lace edge
    // wavy, a comb of flowers on top: on a head it cannot be taken for a dress.
    c.smoothShape({{x - r * 0.3, y - r * 0.72},
                   {x + r * 0.3, y - r * 0.72},
                   {x + r * 0.8, y + r * 0.2},
                   {x + r * 0.9, y + r * 0.9},
                   {x, y + r * 0.8},
                   {x - r * 0.9, y + r * 0.9},
                   {x - r * 0.8, y + r * 0.2}},
                  0.4);
    // Slightly see-through. The lace and the outline that follow reuse this same path, so no other
    // shape may come between them.
    c.fill(kWhite.withAlpha(0.8));
    c.decorate(Pattern::Lace, kLilac.withAlpha(0.45), std::max(5.0, r * 0.25));
    c.outline(kLilac, stroke(r));
    // The head goes over the veil, and the hair over the head.
    c.ellipse(x, y - r * 0.25, r * 0.36, r * 0.4);
    c.paint(kSkin, stroke(r) * 0.7);
    // The last point lies above the two side points, which bends the shape into a crescent and
    // leaves the face open below it.
    c.smoothShape(
        {{x - r * 0.38, y - r * 0.3}, {x, y - r * 0.72}, {x + r * 0.38, y - r * 0.3}, {x, y - r * 0.46}},
        0.4);
    c.paint(kBrown, stroke(r) * 0.6);
    for (int k = -1; k <= 1; ++k) Ornaments::flower(c, x + k * r * 0.26, y - r * 0.7, r * 0.14, kPink);
}

// Layers from the back: cloth, white shirt, lapels, buttons. The lapels come after the shirt
// because they cover its slanted edges and meet just under its tip.
void Pictograms::jacket(Canvas& c, double x, double y, double r) {
    const Color cloth = kInk.lighter(0.35);
    c.polygon({{x - r * 0.35, y - r * 0.75},
               {x + r * 0.35, y - r * 0.75},
               {x + r * 0.9, y - r * 0.35},
               {x + r * 0.75, y + r * 0.85},
               {x - r * 0.75, y + r * 0.85},
               {x - r * 0.9, y - r * 0.35}});
    c.paint(cloth, stroke(r));
    // The shirt in the V, the lapels and two buttons.
    c.polygon({{x - r * 0.3, y - r * 0.72}, {x + r * 0.3, y - r * 0.72}, {x, y + r * 0.15}});
    c.paint(kWhite, stroke(r) * 0.6);
    // `side` mirrors one lapel to the left and right; each reaches 0.02r short of the middle.
    for (double side : {-1.0, 1.0}) {
        c.polygon({{x + side * r * 0.32, y - r * 0.74},
                   {x + side * r * 0.02, y + r * 0.18},
                   {x + side * r * 0.38, y - r * 0.2}});
        c.paint(cloth.darker(0.2), stroke(r) * 0.6);
    }
    // The buttons sit at y + 0.35r and y + 0.6r, both below the tip of the V at y + 0.15r.
    for (int k = 0; k < 2; ++k) {
        c.ellipse(x, y + r * (0.35 + 0.25 * k), r * 0.06, r * 0.06);
        c.paint(kGold, 1);
    }
}

void Pictograms::crown(Canvas& c, double x, double y, double r) {
    c.polygon({{x - r * 0.85, y + r * 0.45},
               {x - r * 0.85, y - r * 0.35},
               {x - r * 0.45, y + r * 0.05},
               {x, y - r * 0.7},
               {x + r * 0.45, y + r * 0.05},
               {x + r * 0.85, y - r * 0.35},
               {x + r * 0.85, y + r * 0.45}});
    c.paint(kGold, stroke(r));
    // One pearl for each point of the crown. The middle point is taller, so its pearl sits at y -
    // 0.72r and the outer two at y - 0.38r. Comparing with 0 is exact here because `side` is the
    // literal from the list.
    for (double side : {-0.85, 0.0, 0.85})
        Ornaments::pearl(c, x + side * r, y - (side == 0 ? r * 0.72 : r * 0.38), r * 0.12);
    Ornaments::gem(c, x, y + r * 0.12, r * 0.2, kRose);
}

void Pictograms::brows(Canvas& c, double x, double y, double r) {
    // `side` mirrors the brow, so its first point is the inner end on both sides: 0.1r from the
    // middle, with the outer end at 0.85r.
    for (double side : {-1.0, 1.0}) {
        const double bx = x + side * r * 0.45;
        c.curve({{bx - side * r * 0.35, y + r * 0.05}, {bx, y - r * 0.25}, {bx + side * r * 0.4, y}},
                kChocolate, std::max(3.0, r * 0.2));
    }
    // A little brush under them.
    c.line({{x - r * 0.5, y + r * 0.6}, {x + r * 0.4, y + r * 0.35}}, kBrown, std::max(2.0, r * 0.1));
    // Painted after the handle so that it hides the handle's upper end, which lies inside this
    // box.
    c.roundedRect(x + r * 0.35, y + r * 0.22, r * 0.3, r * 0.2, r * 0.08);
    c.paint(kInk.lighter(0.3), 1.5);
}

void Pictograms::eyeShadow(Canvas& c, double x, double y, double r) {
    c.roundedRect(x - r * 0.9, y - r * 0.55, r * 1.8, r * 1.1, r * 0.25);
    c.paint(kWhite, stroke(r));
    const Color pans[] = {kLilac, kSky, kPink, kPeach};
    for (int k = 0; k < 4; ++k) {
        // k % 2 picks the column and k < 2 the upper row, so the pans read lilac, sky, then pink,
        // peach below.
        c.ellipse(x + (k % 2 ? r * 0.4 : -r * 0.4), y + (k < 2 ? -r * 0.22 : r * 0.22), r * 0.3, r * 0.18);
        c.paint(pans[k], 1.5);
    }
}

void Pictograms::blushCompact(Canvas& c, double x, double y, double r) {
    c.ellipse(x, y + r * 0.1, r * 0.8, r * 0.7);
    c.paint(kGold, stroke(r));
    // Same centre as the gold case but 0.2r smaller each way, which leaves the case showing as a
    // rim.
    c.ellipse(x, y + r * 0.1, r * 0.6, r * 0.5);
    c.fill(kPink);
    c.outline(kRose, 1.5);
    c.glow(x, y + r * 0.1, r * 0.45, kRose.withAlpha(0.6));
    Ornaments::heart(c, x, y + r * 0.1, r * 0.35, kRose);
}

// The order matters: the face covers the middle of the back hair, and the fringe then covers the
// top of the face, from y - 0.42r down.
void Pictograms::hairdo(Canvas& c, double x, double y, double r) {
    // Long hair behind, the face, a fringe over it.
    c.smoothShape({{x - r * 0.7, y + r * 0.9},
                   {x - r * 0.8, y - r * 0.2},
                   {x, y - r * 0.85},
                   {x + r * 0.8, y - r * 0.2},
                   {x + r * 0.7, y + r * 0.9}},
                  0.45);
    c.paint(kBrown, stroke(r));
    c.ellipse(x, y + r * 0.1, r * 0.45, r * 0.52);
    c.paint(kSkin, stroke(r) * 0.6);
    // The raised last point makes the fringe an arch, as with the hair under the veil.
    c.smoothShape(
        {{x - r * 0.55, y - r * 0.05}, {x, y - r * 0.7}, {x + r * 0.55, y - r * 0.05}, {x, y - r * 0.3}},
        0.4);
    c.paint(kBrown, stroke(r) * 0.6);
}

void Pictograms::eye(Canvas& c, double x, double y, double r) {
    c.smoothShape({{x - r * 0.9, y}, {x, y - r * 0.55}, {x + r * 0.9, y}, {x, y + r * 0.5}}, 0.5);
    c.paint(kWhite, stroke(r));
    c.ellipse(x, y, r * 0.36, r * 0.36);
    c.paint(kBlue, 1.5);
    c.ellipse(x, y, r * 0.16, r * 0.16);
    c.fill(kInk, false);
    // The pupil gets no outline, so its path is dropped here before the highlight is drawn.
    cairo_new_path(c.cr());
    c.highlight(x - r * 0.12, y - r * 0.13, r * 0.09, r * 0.07, 0.95);
    // Five lashes that follow the lid: the middle one starts at y - 0.5r, the outer ones (k = -2
    // and 2) lower at y - 0.34r. The tips lean away from the middle in proportion to k, so the
    // middle one stands straight.
    for (int k = -2; k <= 2; ++k) {
        const double lx = x + k * r * 0.3;
        const double ly = y - r * 0.5 + std::abs(k) * r * 0.08;
        c.line({{lx, ly}, {lx + k * r * 0.06, ly - r * 0.22}}, kInk, std::max(1.5, r * 0.07));
    }
}

void Pictograms::envelope(Canvas& c, double x, double y, double r) {
    const double w = r * 1.7, h = r * 1.15;
    c.roundedRect(x - w / 2, y - h / 2, w, h, r * 0.1);
    c.paint(kWhite, stroke(r));
    // The flap's ends stay 2 pixels inside the corners, to keep the line on the paper. Its point,
    // 0.1h below the centre, is then covered by the heart as a seal.
    c.line({{x - w / 2 + 2, y - h / 2 + 2}, {x, y + h * 0.1}, {x + w / 2 - 2, y - h / 2 + 2}},
           kInk.lighter(0.3), stroke(r) * 0.8);
    Ornaments::heart(c, x, y + h * 0.12, r * 0.3, kRose);
}

void Pictograms::pictureFrame(Canvas& c, double x, double y, double r) {
    const double w = r * 1.6, h = r * 1.3;
    c.roundedRect(x - w / 2, y - h / 2, w, h, r * 0.12);
    c.paint(kGold, stroke(r));
    // The window is 0.2r inside the frame on every side. The hill below uses the same inset for
    // its two bottom corners, so the two have to change together.
    c.roundedRect(x - w / 2 + r * 0.2, y - h / 2 + r * 0.2, w - r * 0.4, h - r * 0.4, r * 0.05);
    c.fill(kSky);
    c.outline(kGold.darker(0.2), 1.5);
    // A hill and a sun: a picture inside.
    c.ellipse(x + r * 0.3, y - r * 0.15, r * 0.14, r * 0.14);
    c.fill(kLemon, false);
    c.outline(kLemon, 0);
    c.smoothShape({{x - w / 2 + r * 0.2, y + h / 2 - r * 0.2},
                   {x - r * 0.2, y},
                   {x + w / 2 - r * 0.2, y + h / 2 - r * 0.2}},
                  0.5);
    c.fill(kLeaf, false);
    c.outline(kLeaf, 0);
}

void Pictograms::padlock(Canvas& c, double x, double y, double r) {
    // The shackle, then the body over its feet, then the keyhole.
    cairo_new_path(c.cr());
    // With y growing downwards, the angles from pi to 2 pi give the upper half of the circle. Both
    // feet end at y - 0.15r, exactly the top edge of the body drawn next, which hides the lower
    // part of their thick stroke.
    cairo_arc(c.cr(), x, y - r * 0.15, r * 0.42, kPi, 2 * kPi);
    c.outline(kGrey.darker(0.25), std::max(3.0, r * 0.22));
    c.roundedRect(x - r * 0.7, y - r * 0.15, r * 1.4, r * 1.0, r * 0.18);
    c.paint(kGold, stroke(r));
    c.ellipse(x, y + r * 0.22, r * 0.13, r * 0.13);
    c.fill(kInk, false);
    c.outline(kInk, 0);
    c.line({{x, y + r * 0.25}, {x, y + r * 0.55}}, kInk, std::max(2.0, r * 0.12));
}

}  // namespace artgen
