#include "characters/Wardrobe.h"

#include "Output.h"
#include "characters/Frame.h"
#include "draw/Icon.h"

namespace artgen::characters {

void Wardrobe::write(Output& out, const Slot& slot, double figureHeight, const WardrobeItem& item) {
    auto front = Frame::slotPicture(slot, figureHeight, item.front);
    front->savePng(out, item.picture);
    std::unique_ptr<Canvas> back;
    if (!item.backPicture.empty()) {
        back = Frame::slotPicture(slot, figureHeight, item.back);
        back->savePng(out, item.backPicture);
    }
    if (item.icon.empty()) return;
    if (back) {
        Icon::write(out, item.icon, {back.get(), front.get()}, item.card);
    } else {
        Icon::write(out, item.icon, {front.get()}, item.card);
    }
}

}  // namespace artgen::characters
