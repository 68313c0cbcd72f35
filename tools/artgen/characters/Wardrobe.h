#pragma once
// Writes one wardrobe item: its slot picture (and the back picture of a
// garment that has one, in the same rectangle) and its list icon.

#include <functional>
#include <string>
#include <utility>

#include "characters/CharacterGeometry.h"
#include "draw/Canvas.h"

namespace artgen {
class Output;
}

namespace artgen::characters {

struct WardrobeItem {
    using Draw = std::function<void(Canvas&)>;
    WardrobeItem(std::string picture, Draw front, std::string icon, const Color& card)
        : picture(std::move(picture)), front(std::move(front)), icon(std::move(icon)), card(card) {}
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

    std::string picture;
    Draw front;        // drawn in figure space
    std::string icon;  // empty: no icon
    Color card;
    std::string backPicture;  // empty: no back picture
    Draw back;
    bool iconOfOneSide = false;  // a pair (gloves) shows one of the two in its icon
    Draw iconFront;              // empty: the icon shows the slot picture
};

class Wardrobe {
public:
    static void write(Output& out, const Slot& slot, double figureHeight, const WardrobeItem& item);
};

}  // namespace artgen::characters
