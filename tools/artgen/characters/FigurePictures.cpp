// The figures' body pictures: the bride under her dress, the bridesmaid and
// the groom with their own faces and hair, and the little girl of the salon.
#include "Output.h"
#include "Registry.h"
#include "characters/BodyArt.h"
#include "characters/CharacterGeometry.h"
#include "characters/Frame.h"
#include "draw/Picture.h"

namespace artgen::characters {
namespace {

// A body picture fills the figure's "body" slot.
template <std::size_t N>
Picture bodyPicture(std::string file, const std::array<Slot, N>& slots, Size figure, void (*draw)(Canvas&)) {
    const Slot& body = slotOf(slots, "body");
    return {std::move(file),
            {static_cast<int>(body.size.width), static_cast<int>(body.size.height)},
            [body, figure, draw](Canvas& c) {
                Frame::slot(c, body, figure.height);
                draw(c);
            }};
}

Pictures figures() {
    return {
        bodyPicture("girl_dressup.png", kBrideSlots, bride::kFigure, BodyArt::bride),
        bodyPicture("friend_dressup.png", kFriendSlots, friend_::kFigure, BodyArt::bridesmaid),
        bodyPicture("man_dressup.png", kGroomSlots, groom::kFigure, BodyArt::groom),
        {"littlegirl_fair.png",
         {static_cast<int>(kLittleGirl.width), static_cast<int>(kLittleGirl.height)},
         BodyArt::littleGirl},
    };
}

}  // namespace

ARTGEN_JOBS("figures", [](WorkQueue& jobs) { addPictures(jobs, figures()); });

}  // namespace artgen::characters
