#pragma once
// A wardrobe table: one entry per item, which makes its slot picture (and the
// back picture of a garment that has one, in the same rectangle) and its list
// icon. Each entry is one job of the run.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "characters/CharacterGeometry.h"
#include "draw/Canvas.h"

namespace artgen {
class Output;
class WorkQueue;
}  // namespace artgen

namespace artgen::characters {

struct WardrobeItem {
    using Draw = std::function<void(Canvas&)>;
    WardrobeItem(const Slot& slot, std::string picture, Draw front, std::string icon, const Color& card)
        : slot(slot),
          picture(std::move(picture)),
          front(std::move(front)),
          icon(std::move(icon)),
          card(card) {}
    WardrobeItem& oneSideInIcon() {
        iconOfOneSide = true;
        return *this;
    }
    // An icon drawn otherwise than the slot picture (in figure space): a held thing without the
    // hand that holds it.
    WardrobeItem& withIconDrawing(Draw draw) {
        iconFront = std::move(draw);
        return *this;
    }
    // A garment with a part behind the body, drawn in the same rectangle.
    WardrobeItem& withBack(std::string name, Draw draw) {
        backPicture = std::move(name);
        back = std::move(draw);
        return *this;
    }

    Slot slot;
    std::string picture;
    Draw front;        // drawn in figure space
    std::string icon;  // empty: no icon
    Color card;
    std::string backPicture;  // empty: no back picture
    Draw back;
    bool iconOfOneSide = false;  // a pair (gloves) shows one of the two in its icon
    Draw iconFront;              // empty: the icon shows the slot picture
};

using WardrobeItems = std::vector<WardrobeItem>;

class Wardrobe {
public:
    // One job per item of a figure `figureHeight` tall.
    static void add(WorkQueue& jobs, double figureHeight, const WardrobeItems& items);
    static void write(Output& out, double figureHeight, const WardrobeItem& item);
};

}  // namespace artgen::characters
