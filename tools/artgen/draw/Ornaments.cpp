/*
 * Draws each ornament by building a path on the canvas, then filling and outlining it, back layers
 * first so that later shapes hide the joins of earlier ones. Every measure is a fraction of the
 * size argument, so a shape keeps its proportions at any scale, while line widths have a lower
 * limit that keeps small ornaments readable. The functions keep no state between calls; gown also
 * calls bow for its sash.
 */
#include "draw/Ornaments.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace artgen {
namespace {
constexpr double kPi = 3.14159265358979323846;
}

void Ornaments::bow(Canvas& c, double x, double y, double s, const Color& color) {
    // Side mirrors the x offsets, so one set of numbers gives both the left and the right loop and
    // tail.
    for (double side : {-1.0, 1.0}) {
        c.smoothShape({{x, y},
                       {x + side * s * 0.55, y - s * 0.42},
                       {x + side * s, y - s * 0.3},
                       {x + side * s, y + s * 0.3},
                       {x + side * s * 0.55, y + s * 0.42}});
        // The width follows the size only above the minimum: at s = 10 the product is 0.8 and 1.5
        // is used, at s = 50 it is 4.
        c.paint(color, std::max(1.5, s * 0.08));
        c.polygon({{x + side * s * 0.1, y + s * 0.1},
                   {x + side * s * 0.45, y + s * 0.85},
                   {x + side * s * 0.2, y + s * 0.8}});
        c.fill(color.darker(0.05));
        c.outline(color, std::max(1.2, s * 0.06));
    }
    // The knot comes last because both loops meet at its centre and the tails start beneath it.
    c.ellipse(x, y, s * 0.2, s * 0.24);
    c.paint(color.darker(0.08), std::max(1.5, s * 0.08));
}

void Ornaments::flower(Canvas& c, double x, double y, double r, const Color& petals, int petalCount) {
    // In y-down coordinates an angle of -kPi / 2 points straight up.
    c.blob(x, y, r, petalCount, r * 0.35, -kPi / 2);
    c.paint(petals, std::max(1.2, r * 0.1));
    c.ellipse(x, y, r * 0.32, r * 0.32);
    c.paint(Color::hex(0xffd86a), std::max(1.0, r * 0.08));
}

void Ornaments::rose(Canvas& c, double x, double y, double r, const Color& color) {
    c.blob(x, y, r, 6, r * 0.18);
    c.paint(color, std::max(1.2, r * 0.1));
    // An open spiral of five points, turning inwards from the left edge, suggests folded petals
    // inside the single outer blob.
    c.curve({{x - r * 0.5, y},
             {x, y - r * 0.45},
             {x + r * 0.45, y},
             {x, y + r * 0.35},
             {x - r * 0.15, y - r * 0.1}},
            color.outline().withAlpha(0.7), std::max(1.0, r * 0.1));
}

void Ornaments::gem(Canvas& c, double x, double y, double r, const Color& color) {
    c.polygon({{x, y - r}, {x + r * 0.85, y - r * 0.2}, {x, y + r}, {x - r * 0.85, y - r * 0.2}});
    c.paint(color, std::max(1.0, r * 0.14));
    // The pale facet shares the height of the widest corners, y - 0.2r, but is less than half as
    // wide, so the base colour stays visible all round it.
    c.polygon({{x, y - r * 0.8}, {x + r * 0.4, y - r * 0.2}, {x, y + r * 0.1}, {x - r * 0.4, y - r * 0.2}});
    c.fill(color.lighter(0.45), false);
    // No outline follows this fill, so the path is dropped by hand; a leftover facet could
    // otherwise join the next shape.
    cairo_new_path(c.cr());
    c.highlight(x - r * 0.25, y - r * 0.35, r * 0.18, r * 0.12, 0.9);
}

void Ornaments::pearl(Canvas& c, double x, double y, double r, const Color& color) {
    c.ellipse(x, y, r, r);
    c.paint(color, std::max(0.8, r * 0.16));
    c.highlight(x - r * 0.3, y - r * 0.35, r * 0.3, r * 0.22, 0.95);
}

void Ornaments::gown(Canvas& c, double x, double y, double size, const Color& color) {
    const double r = size;
    const Color strap = color.outline();
    for (double side : {-1.0, 1.0})
        c.line({{x + side * r * 0.2, y - r * 0.95}, {x + side * r * 0.26, y - r * 0.62}}, strap,
               std::max(1.5, r * 0.06));
    // Skirt first: the bodice and sash sit over its top. The hem is scalloped.
    std::vector<Point> skirt = {{x + r * 0.2, y - r * 0.2}};
    // Seven hem points run from right to left, with odd ones lower. For r = 100 they go from x +
    // 85 to x - 85, alternating between y + 80 and y + 92, which the smoothing turns into
    // scallops.
    for (int k = 0; k <= 6; ++k) {
        const double t = k / 6.0;
        skirt.push_back({x + r * (0.85 - 1.7 * t), y + r * (k % 2 ? 0.92 : 0.8)});
    }
    skirt.push_back({x - r * 0.2, y - r * 0.2});
    c.smoothShape(skirt, 0.35);
    c.paint(color, std::max(1.5, r * 0.07));
    // The bodice covers the lower ends of the straps and reaches 0.04r below the skirt's top, so
    // no gap shows at the waist before the bow hides the seam.
    c.smoothShape({{x - r * 0.3, y - r * 0.66},
                   {x, y - r * 0.56},
                   {x + r * 0.3, y - r * 0.66},
                   {x + r * 0.2, y - r * 0.16},
                   {x - r * 0.2, y - r * 0.16}},
                  0.2);
    c.paint(color, std::max(1.5, r * 0.07));
    bow(c, x, y - r * 0.18, r * 0.36, palette::kRose);
}

void Ornaments::heart(Canvas& c, double x, double y, double size, const Color& color) {
    c.heart(x, y, size);
    c.paint(color, std::max(1.0, size * 0.07));
    c.highlight(x - size * 0.2, y - size * 0.15, size * 0.1, size * 0.07, 0.8);
}

void Ornaments::star(Canvas& c, double x, double y, double r, const Color& color) {
    c.star(x, y, r, r * 0.48);
    c.paint(color, std::max(1.0, r * 0.1));
}

void Ornaments::sparkle(Canvas& c, double x, double y, double r) {
    // Four points with an inner radius of only a quarter give thin rays, unlike the fuller star
    // above.
    c.star(x, y, r, r * 0.25, 4);
    c.fill(palette::kWhite, false);
    cairo_new_path(c.cr());
}

void Ornaments::leaf(Canvas& c, double x, double y, double length, double angle, const Color& color) {
    // The angle is in radians and (x, y) is the leaf's base, not its middle. (-dy, dx) is the
    // direction across the leaf: length 10 at angle 0 gives the points (0, 0), (5, 3), (10, 0) and
    // (5, -3) from the base.
    const double dx = std::cos(angle), dy = std::sin(angle);
    const double w = length * 0.3;
    c.smoothShape({{x, y},
                   {x + dx * length * 0.5 - dy * w, y + dy * length * 0.5 + dx * w},
                   {x + dx * length, y + dy * length},
                   {x + dx * length * 0.5 + dy * w, y + dy * length * 0.5 - dx * w}});
    c.paint(color, std::max(1.0, length * 0.06));
}

void Ornaments::butterfly(Canvas& c, double x, double y, double s, const Color& color) {
    for (double side : {-1.0, 1.0}) {
        c.ellipse(x + side * s * 0.45, y - s * 0.25, s * 0.45, s * 0.38);
        c.paint(color, std::max(1.0, s * 0.07));
        c.ellipse(x + side * s * 0.35, y + s * 0.3, s * 0.3, s * 0.26);
        c.paint(color.lighter(0.25), std::max(1.0, s * 0.07));
        c.ellipse(x + side * s * 0.45, y - s * 0.25, s * 0.14, s * 0.12);
        c.fill(palette::kWhite.withAlpha(0.8), false);
        cairo_new_path(c.cr());
    }
    // Upper wings reach exactly to x and lower ones stop 0.05s short of it, so the body, 0.1s to
    // each side, must be drawn last to cover both inner edges.
    c.ellipse(x, y, s * 0.1, s * 0.5);
    c.paint(palette::kChocolate, std::max(1.0, s * 0.05));
}

}  // namespace artgen
