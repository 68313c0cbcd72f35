/*
 * Draws shapes, patterns and text with cairo on an in-memory image and encodes the result as PNG
 * or JPEG. The drawing methods share one cairo context, and its current path is the hidden state
 * between them: a shape method replaces the path, the painting methods use it, and outline() ends
 * it. Helpers that draw on their own, such as highlight(), line() and text(), also discard the
 * path a caller had built, so they belong after a shape is finished. Saving reads the surface
 * without altering the picture and hands the encoded bytes to Output.
 */
#include "draw/Canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <sstream>

#include "Output.h"
#include "draw/PalettePng.h"

namespace artgen {
namespace {

constexpr double kPi = 3.14159265358979323846;
// Shared by holdFonts() and text(): the face kept alive there has to be the one selected here, so
// both use this name.
constexpr const char* kFont = "DejaVu Sans";

void setColor(cairo_t* cr, const Color& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// cairo may call this many times for one PNG, each time with the next chunk. `closure` is the
// string that pngBytes() passes along.
cairo_status_t appendToString(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// Splits at '\n'. A final newline adds no line, so "a\n" gives one, while "a\n\nb" gives three
// with an empty one in the middle.
std::vector<std::string> splitLines(const std::string& words) {
    std::vector<std::string> lines;
    std::stringstream in(words);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    // getline yields nothing for an empty text, so one empty line is added and callers get at
    // least one.
    if (lines.empty()) lines.push_back("");
    return lines;
}

}  // namespace

// The context is created from surface_, which works because the class declares surface_ before cr_
// and members are initialised in that order. The round joins and caps set here apply to later
// strokes.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

// --- paths ---

void Canvas::roundedRect(double x, double y, double w, double h, double radius) {
    // Caps the radius at half the shorter side so that opposite corners can't overlap: a 100 by 40
    // box with radius 30 gets r = 20 and half-round ends.
    double r = std::min({radius, w / 2, h / 2});
    cairo_new_path(cr_);
    // Only the corners are drawn explicitly. cairo_arc joins the current point to the start of its
    // arc with a straight line, which makes the sides, so the corners must stay in this clockwise
    // order.
    cairo_arc(cr_, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr_, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr_, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr_);
}

void Canvas::ellipse(double cx, double cy, double rx, double ry) {
    cairo_new_path(cr_);
    // The scale turns a unit circle into the ellipse and is undone before any stroke. Left in
    // place, it would also stretch the outline's width.
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    // A zero scale can't be inverted and would put the context into an error state, so tiny radii
    // are raised to 0.01.
    cairo_scale(cr_, std::max(rx, 0.01), std::max(ry, 0.01));
    cairo_arc(cr_, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr_);
    cairo_close_path(cr_);
}

// Places two points per lobe, alternately pushed out by the full wobble and in by 0.4 of it, and
// smooths a curve through them. Radius 20, wobble 10 and 5 lobes give ten points at radii 30 and
// 16. Fewer than 3 lobes count as 3; phase turns the shape, in radians.
void Canvas::blob(double cx, double cy, double radius, int lobes, double wobble, double phase) {
    std::vector<Point> points;
    int count = std::max(3, lobes) * 2;
    for (int i = 0; i < count; ++i) {
        double angle = phase + 2 * kPi * i / count;
        double r = radius + ((i % 2 == 0) ? wobble : -wobble * 0.4);
        points.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    smoothShape(points, 0.55);
}

// Two mirrored beziers run from the bottom tip to the notch and back. With size 20, s is 10: the
// tip lies 10 below cy and the notch 5 above it.
void Canvas::heart(double cx, double cy, double size) {
    double s = size / 2;
    cairo_new_path(cr_);
    cairo_move_to(cr_, cx, cy + s);
    cairo_curve_to(cr_, cx - s * 1.6, cy - s * 0.1, cx - s * 0.9, cy - s * 1.3, cx, cy - s * 0.5);
    cairo_curve_to(cr_, cx + s * 0.9, cy - s * 1.3, cx + s * 1.6, cy - s * 0.1, cx, cy + s);
    cairo_close_path(cr_);
}

// Alternates outer and inner corners, starting straight up because -kPi / 2 points upward when y
// grows down. Five points make ten corners, 36 degrees apart.
void Canvas::star(double cx, double cy, double outer, double inner, int points, double rotation) {
    std::vector<Point> corners;
    for (int i = 0; i < points * 2; ++i) {
        double angle = rotation - kPi / 2 + kPi * i / points;
        double r = (i % 2 == 0) ? outer : inner;
        corners.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    polygon(corners);
}

void Canvas::smoothShape(const std::vector<Point>& points, double tension) {
    cairo_new_path(cr_);
    tracePath(points, tension, true);
}

void Canvas::polygon(const std::vector<Point>& points) {
    cairo_new_path(cr_);
    // With no current point, the first cairo_line_to acts as a move, so no separate start is
    // needed.
    for (const Point& p : points) cairo_line_to(cr_, p.x, p.y);
    cairo_close_path(cr_);
}

// Catmull-Rom through the points, as cubic beziers.
void Canvas::tracePath(const std::vector<Point>& points, double tension, bool closed) {
    const int n = static_cast<int>(points.size());
    // One point or none adds nothing, so the callers, which have just cleared the path, are left
    // with an empty one.
    if (n < 2) return;
    // Neighbour lookup beyond the ends. A closed curve wraps, so with n = 5 index -1 is point 4
    // and index 5 is point 0; an open one repeats its end point.
    auto at = [&](int i) {
        if (closed) return points[((i % n) + n) % n];
        return points[std::clamp(i, 0, n - 1)];
    };
    cairo_move_to(cr_, points[0].x, points[0].y);
    const int segments = closed ? n : n - 1;
    // Each control point lies k / 2 = tension / 3 of the neighbours' distance away from its point.
    // Tension 0.5 gives 1/6, the usual Catmull-Rom curve; 0 gives straight segments.
    const double k = tension / 3.0 * 2.0;
    for (int i = 0; i < segments; ++i) {
        Point p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        cairo_curve_to(cr_, p1.x + (p2.x - p0.x) * k / 2, p1.y + (p2.y - p0.y) * k / 2,
                       p2.x - (p3.x - p1.x) * k / 2, p2.y - (p3.y - p1.y) * k / 2, p2.x, p2.y);
    }
    if (closed) cairo_close_path(cr_);
}

// --- painting ---

void Canvas::fill(const Color& base, bool gradient) {
    if (!gradient) {
        setColor(cr_, base);
        cairo_fill_preserve(cr_);
        return;
    }
    double x1, y1, x2, y2;
    // The gradient spans the path's own height, so the same base colour looks alike on small and
    // large shapes.
    cairo_path_extents(cr_, &x1, &y1, &x2, &y2);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y1, 0, y2);
    // A channel of 0.6 becomes 0.74 at the top and 0.576 at the bottom. speechBubble() repeats
    // both amounts to match this gradient.
    Color top = base.lighter(0.35), bottom = base.darker(0.04);
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr_, g);
    cairo_fill_preserve(cr_);
    // The context holds its own reference to the pattern, so only ours is released here.
    cairo_pattern_destroy(g);
}

void Canvas::decorate(Pattern pattern, const Color& color, double spacing, double phase) {
    double x1, y1, x2, y2;
    cairo_path_extents(cr_, &x1, &y1, &x2, &y2);
    // The clip consumes the path and the motifs below build their own, so the caller's path is
    // copied now and put back at the end.
    cairo_path_t* path = cairo_copy_path(cr_);
    cairo_save(cr_);
    cairo_clip(cr_);
    // Also keeps both loops moving: with a step of zero they would never finish.
    spacing = std::max(spacing, 4.0);
    const double r = spacing * 0.22;
    int row = 0;
    // Starts outside the top edge so that motifs cut by the clip still show. fmod limits the phase
    // to less than one row step, so a large phase doesn't leave the upper part bare.
    for (double y = y1 - spacing + std::fmod(phase, spacing); y < y2 + spacing; y += spacing, ++row) {
        // Odd rows move half a step sideways, which staggers the motifs like bricks.
        double shift = (row % 2) ? spacing / 2 : 0;
        switch (pattern) {
            case Pattern::Stripes:
                cairo_rectangle(cr_, x1, y, x2 - x1, spacing * 0.42);
                setColor(cr_, color);
                cairo_fill(cr_);
                // Stripes and waves cover the row's whole width at once, so this goes on to the
                // next row and skips the column loop.
                continue;
            case Pattern::Waves:
                // The ends lie one spacing beyond the shape, where the clip hides the round caps.
                curve({{x1 - spacing, y},
                       {x1 + (x2 - x1) * 0.25, y - r},
                       {x1 + (x2 - x1) * 0.5, y + r},
                       {x1 + (x2 - x1) * 0.75, y - r},
                       {x2 + spacing, y}},
                      color, spacing * 0.16);
                continue;
            default:
                break;
        }
        for (double x = x1 - spacing + shift; x < x2 + spacing; x += spacing) {
            switch (pattern) {
                case Pattern::Dots:
                    ellipse(x, y, r, r);
                    fill(color, false);
                    break;
                case Pattern::Hearts:
                    heart(x, y, r * 2.6);
                    fill(color, false);
                    break;
                case Pattern::Stars:
                    star(x, y, r * 1.5, r * 0.65);
                    fill(color, false);
                    break;
                case Pattern::Flowers:
                    blob(x, y, r * 1.1, 5, r * 0.45);
                    fill(color, false);
                    ellipse(x, y, r * 0.45, r * 0.45);
                    fill(palette::kLemon, false);
                    break;
                case Pattern::Lace:
                    cairo_new_path(cr_);
                    cairo_arc(cr_, x, y, r * 1.3, 0, 2 * kPi);
                    setColor(cr_, color);
                    cairo_set_line_width(cr_, std::max(1.0, r * 0.3));
                    cairo_stroke(cr_);
                    ellipse(x + spacing / 2, y + spacing / 2, r * 0.4, r * 0.4);
                    fill(color, false);
                    break;
                case Pattern::Checks:
                    // Draws every second cell, swapping columns from row to row, and x - shift
                    // takes the stagger out again. With x1 = 0 and spacing 20, row 0 has squares
                    // at 0 and 40, row 1 at 20 and 60.
                    if ((static_cast<int>(std::floor((x - x1) / spacing)) + row) % 2 == 0) {
                        cairo_new_path(cr_);
                        cairo_rectangle(cr_, x - shift, y, spacing / 2, spacing / 2);
                        fill(color, false);
                    }
                    break;
                default:
                    break;
            }
            cairo_new_path(cr_);
        }
    }
    // Lifts the clip and brings back the caller's colour and line width. The path isn't part of
    // the saved state, hence the separate append.
    cairo_restore(cr_);
    cairo_new_path(cr_);
    cairo_append_path(cr_, path);
    cairo_path_destroy(path);
}

void Canvas::shade(double strength) {
    double x1, y1, x2, y2;
    cairo_path_extents(cr_, &x1, &y1, &x2, &y2);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y1, 0, y2);
    // Both stops share one tint and differ only in alpha, so nothing changes above 55% of the
    // height. Below that the tint grows evenly to `strength` at the bottom edge.
    cairo_pattern_add_color_stop_rgba(g, 0.55, 0.3, 0.15, 0.3, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.3, 0.15, 0.3, strength);
    cairo_set_source(cr_, g);
    cairo_fill_preserve(cr_);
    cairo_pattern_destroy(g);
}

void Canvas::outline(const Color& base, double width) {
    // No stroke is wanted, but the path is still cleared, so callers can rely on it being gone at
    // any width.
    if (width <= 0) {
        cairo_new_path(cr_);
        return;
    }
    setColor(cr_, base.outline());
    cairo_set_line_width(cr_, width);
    cairo_stroke(cr_);
}

// The outline has to come last: it clears the path that the other two need, and it covers their
// edges.
void Canvas::paint(const Color& base, double outlineWidth) {
    fill(base);
    shade();
    outline(base, outlineWidth);
}

// --- touches ---

void Canvas::highlight(double cx, double cy, double rx, double ry, double alpha) {
    ellipse(cx, cy, rx, ry);
    setColor(cr_, palette::kWhite.withAlpha(alpha));
    cairo_fill(cr_);
}

void Canvas::glow(double cx, double cy, double radius, const Color& color) {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(g, 0, color.r, color.g, color.b, color.a);
    // The rim keeps the centre's colour at alpha 0, so the glow fades out without shifting toward
    // black.
    cairo_pattern_add_color_stop_rgba(g, 1, color.r, color.g, color.b, 0);
    cairo_new_path(cr_);
    cairo_arc(cr_, cx, cy, radius, 0, 2 * kPi);
    cairo_set_source(cr_, g);
    cairo_fill(cr_);
    cairo_pattern_destroy(g);
}

void Canvas::line(const std::vector<Point>& points, const Color& color, double width) {
    cairo_new_path(cr_);
    for (const Point& p : points) cairo_line_to(cr_, p.x, p.y);
    setColor(cr_, color);
    cairo_set_line_width(cr_, width);
    cairo_stroke(cr_);
}

void Canvas::curve(const std::vector<Point>& points, const Color& color, double width, double tension) {
    cairo_new_path(cr_);
    tracePath(points, tension, false);
    setColor(cr_, color);
    cairo_set_line_width(cr_, width);
    cairo_stroke(cr_);
}

// --- text ---

void Canvas::holdFonts() {
    for (cairo_font_weight_t weight : {CAIRO_FONT_WEIGHT_NORMAL, CAIRO_FONT_WEIGHT_BOLD}) {
        // Never destroyed: the reference keeps the face, and what cairo settled for it, alive.
        cairo_font_face_t* face = cairo_toy_font_face_create(kFont, CAIRO_FONT_SLANT_NORMAL, weight);
        // A throwaway canvas that only supplies a context to measure with; measuring makes cairo
        // set up the face at size 30.
        Canvas c(8, 8);
        cairo_set_font_face(c.cr(), face);
        cairo_set_font_size(c.cr(), 30);
        cairo_text_extents_t e;
        cairo_text_extents(c.cr(), "A", &e);
    }
}

// Finds the largest fitting size by repeated shrinking, then centres the block of lines vertically
// and each line horizontally.
void Canvas::text(const std::string& words, double x, double y, double w, double h, double size,
                  const Color& color, bool bold) {
    cairo_select_font_face(cr_, kFont, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    std::vector<std::string> lines = splitLines(words);
    // Shrink until the widest line and all lines fit the box.
    for (;;) {
        cairo_set_font_size(cr_, size);
        double widest = 0;
        for (const auto& l : lines) {
            cairo_text_extents_t e;
            cairo_text_extents(cr_, l.c_str(), &e);
            widest = std::max(widest, e.x_advance);
        }
        if ((widest <= w && size * 1.2 * lines.size() <= h) || size <= 6) break;
        size *= 0.92;
    }
    cairo_font_extents_t fe;
    cairo_font_extents(cr_, &fe);
    const double lineHeight = size * 1.2;
    double top = y + (h - lineHeight * lines.size()) / 2;
    setColor(cr_, color);
    for (const auto& l : lines) {
        cairo_text_extents_t e;
        cairo_text_extents(cr_, l.c_str(), &e);
        // Centres the font's ascent and descent in the line. With line height 36, ascent 28 and
        // descent 7 the baseline is 28.5 down, leaving 0.5 above and below.
        double baseline = top + (lineHeight + fe.ascent - fe.descent) / 2;
        cairo_move_to(cr_, x + (w - e.x_advance) / 2, baseline);
        cairo_show_text(cr_, l.c_str());
        top += lineHeight;
    }
    // cairo_show_text leaves a current point behind, which would join onto a path built without a
    // fresh start.
    cairo_new_path(cr_);
}

void Canvas::label(const std::string& words, double x, double y, double w, double h, double size,
                   const Color& color) {
    // The rim: the same text drawn white around it.
    for (int i = 0; i < 8; ++i) {
        // Eight copies, 45 degrees apart, form the rim: 2.4 pixels out at size 30, never under 2.
        // They use the same words and box size as the final text, so all shrink alike and stay
        // aligned.
        double a = 2 * kPi * i / 8, d = std::max(2.0, size * 0.08);
        text(words, x + d * std::cos(a), y + d * std::sin(a), w, h, size, palette::kWhite);
    }
    text(words, x, y, w, h, size, color);
}

void Canvas::speechBubble(double x, double y, double w, double h, double tipX, double tipY,
                          const std::string& words, const Color& fillColor, double textSize) {
    // Tail first, bubble over it, then the tail's root again so the joint has no outline.
    const bool below = tipY > y + h / 2;
    const double baseHalf = std::min(w, h) * 0.2;
    // Keeps the tail's root within the middle half, away from the rounded corners. With x = 0 and
    // w = 200, a tip at 10 gets its root at 50 and the tail slants.
    const double bx = std::clamp(tipX, x + w * 0.25, x + w * 0.75);
    // The root lies 10 pixels inside the box so that the bubble drawn next covers the tail's base
    // line.
    const double by = below ? y + h - 10 : y + 10;
    const double inward = below ? -1 : 1;
    polygon({{bx - baseHalf, by}, {tipX, tipY}, {bx + baseHalf, by}});
    fill(fillColor, false);
    outline(fillColor, 4);
    // The inset of 2 is half the stroke width, which keeps the outline within the box.
    roundedRect(x + 2, y + 2, w - 4, h - 4, std::min(w, h) * 0.45);
    fill(fillColor);
    outline(fillColor, 4);
    // This patch is 5 pixels narrower on each side and ends 70% of the way to the tip, so it hides
    // the bubble's edge across the joint but leaves the tail's own side lines.
    polygon({{bx - baseHalf + 5, by + inward * 6},
             {bx + (tipX - bx) * 0.7, by + (tipY - by) * 0.7},
             {bx + baseHalf - 5, by + inward * 6}});
    // Uses the colour that fill()'s gradient reaches at the edge where the tail joins. Change the
    // amounts there and here together, or the patch will show.
    fill(below ? fillColor.darker(0.04) : fillColor.lighter(0.35), false);
    cairo_new_path(cr_);
    highlight(x + w * 0.22, y + h * 0.24, w * 0.08, h * 0.06, 0.6);
    if (!words.empty()) text(words, x + w * 0.08, y + h * 0.1, w * 0.84, h * 0.8, textSize, palette::kInk);
}

// --- saving ---

std::string Canvas::pngBytes() const {
    // Completes pending drawing before the pixels are read.
    cairo_surface_flush(surface_);
    std::string bytes;
    cairo_surface_write_to_png_stream(surface_, appendToString, &bytes);
    return bytes;
}

bool Canvas::savePng(Output& out, const std::string& name) const {
    // The full-colour version is encoded in any case, since its size decides whether the palette
    // one is worth using and it is the fallback when encode() returns nothing.
    std::string full = pngBytes();
    if (PalettePng::isEnabled()) {
        std::optional<std::string> palette = PalettePng::encode(surface_);
        if (palette && palette->size() < full.size()) return out.writeFile(name, *palette);
    }
    return out.writeFile(name, full);
}

bool Canvas::savePngFullColour(Output& out, const std::string& name) const {
    return out.writeFile(name, pngBytes());
}

namespace {

// Converts every premultiplied ARGB pixel of `surface` with `pixel` into an SDL surface of
// `format` and encodes that with `save`.
bool writeThroughSdl(cairo_surface_t* surface, Uint32 format, int bytesPerPixel,
                     const std::function<void(std::uint32_t, unsigned char*)>& pixel,
                     const std::function<bool(SDL_Surface*, SDL_RWops*)>& save, Output& out,
                     const std::string& name) {
    // cairo requires a flush before its pixel memory is read directly.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    SDL_Surface* converted = SDL_CreateRGBSurfaceWithFormat(0, width, height, bytesPerPixel * 8, format);
    if (!converted) return false;
    const unsigned char* src = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    auto* dst = static_cast<unsigned char*>(converted->pixels);
    for (int y = 0; y < height; ++y) {
        // cairo stores a pixel as one 32-bit number in native byte order, so the converters take
        // channels out by shifting rather than by byte position.
        const auto* row = reinterpret_cast<const std::uint32_t*>(src + y * stride);
        // Rows are stepped by each surface's own stride, since either may pad them: three-byte
        // pixels at width 5 need 15 bytes but are aligned to 16.
        for (int x = 0; x < width; ++x) pixel(row[x], dst + y * converted->pitch + x * bytesPerPixel);
    }
    // SDL_RWFromMem can't grow its memory, so room is reserved up front: the raw pixel size plus
    // 64 KB for format overhead. A 100 by 100 RGBA picture gets 105536 bytes.
    std::string buffer(static_cast<size_t>(width) * height * bytesPerPixel + 65536, '\0');
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    bool ok = rw && save(converted, rw);
    // The stream position is the encoded length, so it must be read before the stream is closed.
    if (ok) buffer.resize(static_cast<size_t>(SDL_RWtell(rw)));
    if (rw) SDL_RWclose(rw);
    SDL_FreeSurface(converted);
    return ok && out.writeFile(name, buffer);
}

// Clamps and rounds to the nearest byte, so 0.5 gives 128 and colours made by Color::hex return to
// their exact bytes.
unsigned char colourByte(double v) {
    return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
}

}  // namespace

bool Canvas::savePngHiddenColour(Output& out, const std::string& name, const Color& hidden) const {
    const unsigned char r = colourByte(hidden.r), g = colourByte(hidden.g), b = colourByte(hidden.b);
    auto straight = [&](std::uint32_t p, unsigned char* d) {
        const unsigned a = p >> 24;
        // Without any alpha there is no colour to recover and the division below would be by zero,
        // so the hidden colour goes in.
        if (a == 0) {
            d[0] = r, d[1] = g, d[2] = b;
        } else {
            // Undoes the premultiplication; adding a / 2 rounds to nearest. Red 64 at alpha 128
            // gives (16320 + 64) / 128 = 128.
            d[0] = static_cast<unsigned char>((((p >> 16) & 0xff) * 255 + a / 2) / a);
            d[1] = static_cast<unsigned char>((((p >> 8) & 0xff) * 255 + a / 2) / a);
            d[2] = static_cast<unsigned char>(((p & 0xff) * 255 + a / 2) / a);
        }
        d[3] = static_cast<unsigned char>(a);
    };
    // The 0 passed to the encoder leaves the stream open, as writeThroughSdl still reads its
    // position and closes it. RGBA32 means bytes in R, G, B, A order on any machine, matching d[0]
    // to d[3].
    return writeThroughSdl(
        surface_, SDL_PIXELFORMAT_RGBA32, 4, straight,
        [](SDL_Surface* surface, SDL_RWops* rw) { return IMG_SavePNG_RW(surface, rw, 0) == 0; }, out, name);
}

bool Canvas::saveJpeg(Output& out, const std::string& name) const {
    auto overWhite = [](std::uint32_t p, unsigned char* d) {  // premultiplied ARGB over white
        const unsigned a = p >> 24;
        // A premultiplied channel is at most its alpha, so adding the white that shows through
        // can't exceed 255. Red 64 at alpha 128 gives 64 + 127 = 191.
        d[0] = static_cast<unsigned char>(((p >> 16) & 0xff) + (255 - a));
        d[1] = static_cast<unsigned char>(((p >> 8) & 0xff) + (255 - a));
        d[2] = static_cast<unsigned char>((p & 0xff) + (255 - a));
    };
    return writeThroughSdl(
        surface_, SDL_PIXELFORMAT_RGB24, 3, overWhite,
        [](SDL_Surface* surface, SDL_RWops* rw) { return IMG_SaveJPG_RW(surface, rw, 0, 90) == 0; }, out,
        name);
}

}  // namespace artgen
