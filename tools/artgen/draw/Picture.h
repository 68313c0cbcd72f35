#pragma once
// One entry of a subject's picture table: the file, its size in pixels and
// the function that draws it. Each entry is one job of the run. The file's
// extension picks the encoding: ".jpg" is a JPEG flattened onto white, any
// other a PNG (a palette one where that is visually lossless, unless painted).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "draw/Canvas.h"

namespace artgen {

class Output;
class WorkQueue;

struct PictureSize {
    int width = 0, height = 0;
};

struct Picture {
    using Draw = std::function<void(Canvas&)>;

    std::string file;  // empty: a drawing that only serves alsoWrite (an icon with no picture of its own)
    PictureSize size;
    Draw draw;
    // A PNG whose fully transparent pixels carry this colour (see Canvas::savePngHiddenColour).
    std::optional<Color> hidden = std::nullopt;
    // Further files made from the finished drawing (its list icons); may be empty.
    std::function<void(Output&, const Canvas&)> alsoWrite = nullptr;
    // The game's painting copies or clears its exact pixels: kept full colour.
    bool painted = false;
};

using Pictures = std::vector<Picture>;

// The same picture, marked as one the game paints with or onto (kept full colour).
Picture painted(Picture picture);

// Leaves the picture transparent: a blank layer that the game paints.
void drawNothing(Canvas&);

// Draws the picture on a fresh canvas and writes it (and what it also makes).
void writePicture(Output& out, const Picture& picture);
// Adds one job per picture of the table.
void addPictures(WorkQueue& jobs, const Pictures& table);

}  // namespace artgen
