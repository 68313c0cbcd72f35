/*
 * Builds buttons, panels and cards by layering shapes on a canvas, from the shadow at the back to
 * the icon or words in front. Buttons and cards take their measure from the canvas itself, so its
 * size is the size of the control, while panels and icons are placed by their arguments. The
 * picture buttons take the icon as a callback and tell it where to draw and how large. Margins and
 * shadows are fixed in pixels; most other sizes follow the canvas or the radius.
 */
#include "draw/UiShapes.h"

#include <cmath>

namespace artgen::ui {
namespace {
constexpr double kPi = 3.14159265358979323846;
}

void roundButton(Canvas& canvas, const Color& color,
                 const std::function<void(Canvas&, double, double, double)>& icon) {
    const double cx = canvas.width() / 2.0, cy = canvas.height() / 2.0;
    // The margin of 4 leaves room for the shadow, which is 3 lower: on a 200 by 200 canvas r is 96
    // and the shadow ends at y = 199.
    const double r = std::min(cx, cy) - 4;
    canvas.ellipse(cx, cy + 3, r, r);
    canvas.fill(palette::kInk.withAlpha(0.25), false);
    canvas.outline(palette::kInk.withAlpha(0), 0);
    canvas.ellipse(cx, cy, r - 1, r - 1);
    canvas.paint(color, 4);
    canvas.ellipse(cx, cy, r * 0.78, r * 0.78);
    canvas.fill(color.lighter(0.18));
    canvas.outline(color, 0);
    canvas.highlight(cx - r * 0.32, cy - r * 0.45, r * 0.34, r * 0.17, 0.55);
    // Called last so that the icon lies over the highlight; it gets just over half the button's
    // radius.
    icon(canvas, cx, cy + 2, r * 0.55);
}

namespace {
// The pill of the text and picture buttons, its face from y = 4 to h - 8.
void pill(Canvas& canvas, const Color& color) {
    const double w = canvas.width(), h = canvas.height();
    // The shadow is the face moved down by 4, so it ends at h - 4. A corner radius of half the
    // height makes both ends half circles.
    canvas.roundedRect(4, 8, w - 8, h - 12, (h - 12) / 2);
    canvas.fill(palette::kInk.withAlpha(0.25), false);
    canvas.outline(color, 0);
    canvas.roundedRect(4, 4, w - 8, h - 12, (h - 12) / 2);
    canvas.paint(color, 4);
    canvas.highlight(w * 0.35, h * 0.25, w * 0.22, h * 0.08, 0.5);
}
}  // namespace

void textButton(Canvas& canvas, const Color& color, const std::string& words) {
    const double w = canvas.width(), h = canvas.height();
    pill(canvas, color);
    // The box has the same top and height as the pill's face, so the words are placed against the
    // face and not the whole canvas with its shadow.
    canvas.label(words, 10, 4, w - 20, h - 12, h * 0.45, palette::kInk);
}

void pictureButton(Canvas& canvas, const Color& color,
                   const std::function<void(Canvas&, double, double, double)>& icon,
                   const std::string& words) {
    const double w = canvas.width(), h = canvas.height();
    pill(canvas, color);
    // For h = 112 the face is 100 high, r is 30, the icon's centre is at x = 66 and the words
    // start at 102. They get what is left up to w - 12, so the button must be clearly wider than
    // that.
    const double face = h - 12, r = face * 0.3;
    const double iconX = 4 + face * 0.5 + r * 0.4;
    icon(canvas, iconX, 4 + face / 2, r);
    const double wordsX = iconX + r * 1.2;
    canvas.label(words, wordsX, 4, w - 12 - wordsX, face, h * 0.3, palette::kInk);
}

void roundPictureButton(Canvas& canvas, const Color& color,
                        const std::function<void(Canvas&, double, double, double)>& icon,
                        const std::string& words) {
    // Capturing by reference is enough because roundButton calls the function before it returns.
    // The r here is already the reduced icon radius: the picture reaches down to y + 0.53r, just
    // above the words at y + 0.6r.
    roundButton(canvas, color, [&](Canvas& c, double x, double y, double r) {
        icon(c, x, y - r * 0.32, r * 0.85);
        c.label(words, x - r * 1.4, y + r * 0.6, r * 2.8, r * 0.6, r * 0.42, palette::kInk);
    });
}

void panel(Canvas& canvas, double x, double y, double w, double h, double radius, const Color& color) {
    canvas.roundedRect(x, y, w, h, radius);
    canvas.paint(color, 5);
    // The inner face is 10 pixels in on each side, so the box must be larger than 20 both ways.
    // Its corners are 8 tighter, but at least 4: a radius of 40 gives 32, a radius of 10 gives 4.
    canvas.roundedRect(x + 10, y + 10, w - 20, h - 20, std::max(4.0, radius - 8));
    canvas.fill(color.lighter(0.55));
    canvas.outline(color.lighter(0.2), 2);
}

void card(Canvas& canvas, const Color& frame, const std::string& message, double textSize) {
    const double w = canvas.width(), h = canvas.height();
    // Starts at y = 30 so that the hearts, centred on that edge, have room above it.
    panel(canvas, 6, 30, w - 12, h - 36, 40, frame);
    // A row of hearts along the top edge.
    for (int i = 0; i < 5; ++i) {
        const double x = w * (0.2 + 0.15 * i);
        canvas.heart(x, 30, 34);
        canvas.paint(i % 2 ? palette::kPink : palette::kRose, 2);
    }
    // The message box runs from y = 60, under the hearts, to h - 110, which keeps the lower part
    // of the card free.
    canvas.text(message, 40, 60, w - 80, h - 170, textSize, palette::kInk);
}

// At angle 0 the arrow points right; positive angles turn it clockwise, so 90 points down.
void iconArrow(Canvas& canvas, double cx, double cy, double r, double angleDegrees, const Color& color) {
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angleDegrees * kPi / 180);
    canvas.polygon({{-r * 0.9, -r * 0.3},
                    {r * 0.1, -r * 0.3},
                    {r * 0.1, -r * 0.8},
                    {r, 0},
                    {r * 0.1, r * 0.8},
                    {r * 0.1, r * 0.3},
                    {-r * 0.9, r * 0.3}});
    // Cairo's path is not part of the saved state and keeps its turned position. Restoring first
    // means the fill and outline work in the canvas's normal coordinates.
    cairo_restore(cr);
    canvas.fill(color, false);
    canvas.outline(palette::kInk, 2.5);
}

// Both dark bars come before both coloured ones; finishing one bar at a time would draw the second
// bar's dark edge across the first. The difference in width leaves a border of 0.09r on each side.
void iconCross(Canvas& canvas, double cx, double cy, double r, const Color& color) {
    const double d = r * 0.7;
    canvas.line({{cx - d, cy - d}, {cx + d, cy + d}}, palette::kInk, r * 0.5);
    canvas.line({{cx + d, cy - d}, {cx - d, cy + d}}, palette::kInk, r * 0.5);
    canvas.line({{cx - d, cy - d}, {cx + d, cy + d}}, color, r * 0.32);
    canvas.line({{cx + d, cy - d}, {cx - d, cy + d}}, color, r * 0.32);
}

void iconTick(Canvas& canvas, double cx, double cy, double r, const Color& color) {
    const std::vector<Point> tick = {
        {cx - r * 0.75, cy}, {cx - r * 0.2, cy + r * 0.55}, {cx + r * 0.8, cy - r * 0.6}};
    // The same tick twice, wide and then narrow, which again leaves a dark border of 0.09r.
    canvas.line(tick, palette::kInk, r * 0.48);
    canvas.line(tick, color, r * 0.3);
}

void iconHeart(Canvas& canvas, double cx, double cy, double r, const Color& color) {
    canvas.heart(cx, cy, r * 1.8);
    canvas.fill(color);
    canvas.outline(color, 3);
}

}  // namespace artgen::ui
