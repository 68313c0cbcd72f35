/*
 * Turns picture tables into queued jobs. Each job draws on a canvas of its own, picks one encoder
 * in a fixed order, then hands the finished canvas to alsoWrite.
 */
#include "draw/Picture.h"

#include "Output.h"
#include "WorkQueue.h"

namespace artgen {
namespace {

// Case matters, and a bare ".jpg" does not count.
bool isJpeg(const std::string& file) {
    return file.size() > 4 && file.compare(file.size() - 4, 4, ".jpg") == 0;
}

}  // namespace

Picture painted(Picture picture) {
    picture.painted = true;
    return picture;
}

void drawNothing(Canvas&) {}

void writePicture(Output& out, const Picture& picture) {
    Canvas canvas(picture.size.width, picture.size.height);
    // Undoes whatever transform or clip the drawing function leaves behind.
    cairo_save(canvas.cr());
    picture.draw(canvas);
    cairo_restore(canvas.cr());
    if (picture.file.empty()) {
        // Only what alsoWrite makes of it.
    } else if (isJpeg(picture.file)) {
        canvas.saveJpeg(out, picture.file);
    } else if (picture.hidden) {
        canvas.savePngHiddenColour(out, picture.file, *picture.hidden);
    } else if (picture.painted) {
        canvas.savePngFullColour(out, picture.file);
    } else {
        canvas.savePng(out, picture.file);
    }
    if (picture.alsoWrite) picture.alsoWrite(out, canvas);
}

void addPictures(WorkQueue& jobs, const Pictures& table) {
    // Captured by copy, so a job does not depend on the table's lifetime.
    for (const Picture& picture : table) jobs.add([picture](Output& out) { writePicture(out, picture); });
}

}  // namespace artgen
