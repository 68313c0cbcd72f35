/*
 * Moves a canvas's cairo origin and scale so that drawings written in figure or head space land on
 * it; each method changes the transform in place, except slotPicture, which restores it after
 * drawing.
 */
#include "characters/Frame.h"

#include <algorithm>

namespace artgen::characters {

void Frame::slot(Canvas& canvas, const Slot& slot, double figureHeight) {
    const double left = slot.centre.x - slot.size.width / 2;
    // The slot's centre counts y up from the figure's foot, so it is taken from the height: figure
    // 900, centre 500 and slot height 200 give top 300.
    const double top = figureHeight - slot.centre.y - slot.size.height / 2;
    cairo_translate(canvas.cr(), -left, -top);
}

std::unique_ptr<Canvas> Frame::slotPicture(const Slot& slot, double figureHeight,
                                           const std::function<void(Canvas&)>& draw) {
    auto canvas =
        std::make_unique<Canvas>(static_cast<int>(slot.size.width), static_cast<int>(slot.size.height));
    cairo_save(canvas->cr());
    Frame::slot(*canvas, slot, figureHeight);
    draw(*canvas);
    cairo_restore(canvas->cr());
    return canvas;
}

void Frame::figure(Canvas& canvas, Size figure) {
    constexpr double kSkirtRoom = 1.2;  // dresses and veils reach past the body's width
    const double width = canvas.width(), height = canvas.height();
    const double scale = std::min(width / (figure.width * kSkirtRoom), height / figure.height);
    // Translating before scaling keeps the offsets in canvas pixels.
    cairo_translate(canvas.cr(), width / 2.0 - figure.width * scale / 2, height - figure.height * scale);
    cairo_scale(canvas.cr(), scale, scale);
}

void Frame::head(Canvas& canvas, Vec centre, double scale) {
    cairo_translate(canvas.cr(), canvas.width() / 2.0 - centre.x * scale,
                    canvas.height() / 2.0 + centre.y * scale);
    cairo_scale(canvas.cr(), scale, scale);
}

}  // namespace artgen::characters
