#include "characters/Frame.h"

namespace artgen::characters {

void Frame::slot(Canvas& canvas, const Slot& slot, double figureHeight) {
    const double left = slot.centre.x - slot.size.width / 2;
    const double top = figureHeight - slot.centre.y - slot.size.height / 2;
    cairo_translate(canvas.cr(), -left, -top);
}

void Frame::head(Canvas& canvas, Vec centre, double scale) {
    cairo_translate(canvas.cr(), canvas.width() / 2.0 - centre.x * scale, canvas.height() / 2.0 + centre.y * scale);
    cairo_scale(canvas.cr(), scale, scale);
}

}  // namespace artgen::characters
