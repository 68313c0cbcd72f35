#pragma once
// A picture being drawn: an RGBA cairo surface with the picture-book helpers
// (shapes, soft-outlined gradient fills, patterns, text, bubbles) and saving.
//
// Coordinates are picture pixels with y DOWN (cairo's), unlike scene files.
// Drawing a shape is: build a path (roundedRect, ellipse, blob, smoothShape…),
// then fill() / decorate() / shade() keep it, and outline() strokes and clears
// it; paint() does fill + shade + outline in one call. cr() is there for
// anything the kit lacks.

#include <cairo.h>

#include <string>
#include <vector>

#include "draw/Color.h"

namespace artgen {

class Output;

struct Point {
    double x = 0, y = 0;
};

enum class Pattern { Dots, Stripes, Hearts, Stars, Flowers, Lace, Checks, Waves };

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }

    // --- paths (each replaces the current path) ---
    void roundedRect(double x, double y, double w, double h, double radius);
    void ellipse(double cx, double cy, double rx, double ry);
    // A round shape with `lobes` bumps (clouds, flowers, frills); wobble is the bump depth in pixels.
    void blob(double cx, double cy, double radius, int lobes, double wobble, double phase = 0);
    void heart(double cx, double cy, double size);
    void star(double cx, double cy, double outer, double inner, int points = 5, double rotation = 0);
    // A closed smooth curve through the points (garments, hair, leaves).
    void smoothShape(const std::vector<Point>& points, double tension = 0.5);
    // A closed polygon with straight edges.
    void polygon(const std::vector<Point>& points);

    // --- painting the current path ---
    // Fills with a light vertical gradient around `base` (or flat); keeps the path.
    void fill(const Color& base, bool gradient = true);
    // Draws a pattern clipped to the current path; keeps the path.
    void decorate(Pattern pattern, const Color& color, double spacing, double phase = 0);
    // Darkens the lower part inside the path a little for a rounded look; keeps the path.
    void shade(double strength = 0.12);
    // Strokes the soft dark outline of `base` (width in pixels) and clears the path.
    void outline(const Color& base, double width = 3);
    // fill + shade + outline.
    void paint(const Color& base, double outlineWidth = 3);

    // --- touches ---
    // A soft white gleam (shiny spots on eyes, bottles, gems).
    void highlight(double cx, double cy, double rx, double ry, double alpha = 0.7);
    // A soft radial glow of colour (blush, cheeks, sparkles).
    void glow(double cx, double cy, double radius, const Color& color);
    // A line with round caps in the given colour.
    void line(const std::vector<Point>& points, const Color& color, double width);
    // A smooth open curve through the points with round caps.
    void curve(const std::vector<Point>& points, const Color& color, double width, double tension = 0.5);

    // --- text (DejaVu Sans) ---
    // Sets up both weights once, at a usual size, and keeps them for the run. cairo settles a
    // face's hinting at the size it first draws and keeps that only while the face lives, so
    // without this the text would depend on which picture happened to draw first.
    static void holdFonts();
    // Centred in the box, shrunk until it fits its width; several lines split on '\n'.
    void text(const std::string& words, double x, double y, double w, double h, double size,
              const Color& color, bool bold = true);
    // Text with a white rim, readable on any background.
    void label(const std::string& words, double x, double y, double w, double h, double size,
               const Color& color);
    // A rounded bubble filling the box above a tail whose tip is at (tipX, tipY).
    void speechBubble(double x, double y, double w, double h, double tipX, double tipY,
                      const std::string& words, const Color& fillColor, double textSize = 30);

    // --- saving (through Output, so unchanged files keep their mtime) ---
    // Full-colour PNG bytes of the drawing.
    std::string pngBytes() const;
    // A palette PNG where that is visually lossless and smaller (PalettePng), else full colour.
    bool savePng(Output& out, const std::string& name) const;
    // Always full colour: pixels that the game's painting reads and writes as they are.
    bool savePngFullColour(Output& out, const std::string& name) const;
    // A PNG whose fully transparent pixels carry `hidden`'s colour. The painter blends straight
    // RGBA bytes, so a layer that fades in from (or out to) transparency mixes in that colour:
    // with the usual black, every half-rinsed pixel turns dark.
    bool savePngHiddenColour(Output& out, const std::string& name, const Color& hidden) const;
    // JPEG at quality 90, flattened onto white.
    bool saveJpeg(Output& out, const std::string& name) const;

private:
    void tracePath(const std::vector<Point>& points, double tension, bool closed);

    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

}  // namespace artgen
