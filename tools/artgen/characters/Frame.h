#pragma once
// Puts a canvas's drawing space where a character part expects it, so one
// drawing serves every picture size: slot pictures are drawn in figure space,
// head parts in head space.
//
// Figure space: the figure's picture, origin at its top-left, y down.
// Head space: origin at the face centre, y down, close-up units (the face is
// head::kFace), so the same head drawing makes the close-up and dress-up pictures.

#include <functional>
#include <memory>

#include "characters/CharacterGeometry.h"
#include "draw/Canvas.h"

namespace artgen::characters {

class Frame {
public:
    // A canvas of the slot's size, drawn in figure space of a figure `figureHeight` tall.
    static void slot(Canvas& canvas, const Slot& slot, double figureHeight);
    // A canvas whose centre lies at `centre` (y up, relative to the face centre, close-up
    // units), drawn in head space at `scale`.
    static void head(Canvas& canvas, Vec centre, double scale);
    // A new canvas of the slot's size with `draw` run in figure space.
    static std::unique_ptr<Canvas> slotPicture(const Slot& slot, double figureHeight,
                                               const std::function<void(Canvas&)>& draw);
    // Shows a whole `figure` (figure space) on the canvas, shrunk to fit with room for wide
    // skirts, centred and standing on the bottom edge.
    static void figure(Canvas& canvas, Size figure);
    // Converts a geometry point (y up) into head space (y down).
    static constexpr Point down(Vec v) { return {v.x, -v.y}; }
};

}  // namespace artgen::characters
