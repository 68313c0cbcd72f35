/*
 * Turns each wardrobe item into one queued job that saves the front picture, then the back if it
 * has a name, and finally builds the icon from those same canvases unless the item brings its own
 * icon drawing.
 */
#include "characters/Wardrobe.h"

#include <vector>

#include "Output.h"
#include "WorkQueue.h"
#include "characters/Frame.h"
#include "draw/Icon.h"

namespace artgen::characters {

void Wardrobe::add(WorkQueue& jobs, double figureHeight, const WardrobeItems& items) {
    for (const WardrobeItem& item : items) {
        // The item is captured by value, so the job does not depend on the caller's table staying
        // alive.
        jobs.add([figureHeight, item](Output& out) { write(out, figureHeight, item); });
    }
}

void Wardrobe::write(Output& out, double figureHeight, const WardrobeItem& item) {
    const Slot& slot = item.slot;
    auto front = Frame::slotPicture(slot, figureHeight, item.front);
    front->savePng(out, item.picture);
    std::unique_ptr<Canvas> back;
    if (!item.backPicture.empty()) {
        back = Frame::slotPicture(slot, figureHeight, item.back);
        back->savePng(out, item.backPicture);
    }
    if (item.icon.empty()) return;
    // Back first, so the front covers it. These are borrowed pointers; the owning canvases must
    // outlive the icon call.
    std::vector<const Canvas*> layers;
    if (back) layers.push_back(back.get());
    std::unique_ptr<Canvas> iconFront;
    if (item.iconFront) iconFront = Frame::slotPicture(slot, figureHeight, item.iconFront);
    layers.push_back(iconFront ? iconFront.get() : front.get());
    const double cropWidth = item.iconOfOneSide ? front->width() / 2.0 : 0;
    Icon::write(out, item.icon, layers, item.card, 0, 0, cropWidth, front->height());
}

}  // namespace artgen::characters
