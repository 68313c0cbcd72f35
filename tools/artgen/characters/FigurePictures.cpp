// The figures' body pictures: the bride under her dress, the bridesmaid and
// the groom with their own faces and hair, and the little girl of the salon.
#include "Output.h"
#include "Registry.h"
#include "characters/BodyArt.h"
#include "characters/CharacterGeometry.h"
#include "characters/Frame.h"

namespace artgen::characters {
namespace {

template <std::size_t N>
void bodyPicture(Output& out, const std::string& name, const std::array<Slot, N>& slots, Size figure,
                 void (*draw)(Canvas&)) {
    Frame::slotPicture(slotOf(slots, "body"), figure.height, draw)->savePng(out, name);
}

void writeFigures(Output& out) {
    bodyPicture(out, "girl_dressup.png", kBrideSlots, bride::kFigure, BodyArt::bride);
    bodyPicture(out, "friend_dressup.png", kFriendSlots, friend_::kFigure, BodyArt::bridesmaid);
    bodyPicture(out, "man_dressup.png", kGroomSlots, groom::kFigure, BodyArt::groom);
    Canvas little(static_cast<int>(kLittleGirl.width), static_cast<int>(kLittleGirl.height));
    BodyArt::littleGirl(little);
    little.savePng(out, "littlegirl_fair.png");
}

}  // namespace

ARTGEN_GENERATOR("figures", writeFigures);

}  // namespace artgen::characters
