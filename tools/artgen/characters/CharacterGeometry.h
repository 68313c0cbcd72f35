#pragma once
// Where every part of the three characters sits, in design units (y up), so
// that scene files put each slot exactly where its pictures were drawn to fit.
//
// A slot is named as the game looks it up; its centre is the slot node's
// position in its parent, its size is the size of every picture drawn for it
// (a figure's garment slot node has that size, centred on its position, and
// the game centres the garment sprite in it), and z is the suggested local
// z-order (back slots lowest). Front and back
// pictures of a garment share one rectangle, so they line up.

#include <array>
#include <string_view>

namespace artgen::characters {

struct Vec {
    double x = 0, y = 0;
};
struct Size {
    double width = 0, height = 0;
};
struct Slot {
    std::string_view name;
    Vec centre;
    Size size;
    int z = 0;
};

// --- the bride's head at the close-up scale (beauty and makeup stages) ---
// Points are relative to the centre of the face picture, y up.
namespace head {
inline constexpr Size kFace{360, 420};
inline constexpr Vec kEyes{0, -15};            // midpoint between the eyes
inline constexpr double kEyeSpacing = 78;      // each eye at kEyes.x ± this
inline constexpr Size kEyesPicture{300, 120};  // "eye" N ".png": both eyes
inline constexpr Size kEyelids{320, 130};      // "yanpi" closed eyelids, centred on kEyes
inline constexpr Vec kBrows{0, 62};
inline constexpr double kBrowSpacing = 82;
inline constexpr Vec kNose{0, -72};
inline constexpr Vec kMouth{0, -128};
inline constexpr Vec kCheeks{0, -88};
inline constexpr double kCheekSpacing = 112;
inline constexpr double kEarSpacing = 158;  // ear centres at ± this, at kEyes.y - 5
inline constexpr Vec kEarLobes{0, -58};     // lobes at ± kEarSpacing
inline constexpr Vec kHair{0, -70};
inline constexpr Vec kWashLayer{0, 150};       // the hair wash's paint layer over the top of the head
inline constexpr Size kHairPicture{640, 800};  // "hair" N "_makeup.png"
inline constexpr Vec kEarring{0, -160};
inline constexpr Size kEarringPicture{420, 220};  // both earrings, hanging from the lobes
inline constexpr Vec kNecklace{0, -330};
inline constexpr Size kNecklacePicture{300, 200};
inline constexpr Vec kHeadwear{0, 250};
inline constexpr Size kHeadwearPicture{420, 240};
// The bust under the face: neck and shoulders in a salon robe.
inline constexpr Vec kBust{0, -70};
inline constexpr Size kBustPicture{640, 760};
}  // namespace head

// The makeup stage ("makeup.csb"): slots under the root, centres relative to
// the face centre (add the face's position in the root).
inline constexpr std::array kMakeupSlots = {
    Slot{"body", head::kBust, head::kBustPicture, 1},              // "body_makeup.png"
    Slot{"necklace", head::kNecklace, head::kNecklacePicture, 2},  // "necklace" N "_makeup.png"
    Slot{"face", {0, 0}, head::kFace, 3},                          // sprite "face_makeup.png"
    Slot{"hair", head::kHair, head::kHairPicture, 4},              // "hair" N "_makeup.png"
    Slot{"earring", head::kEarring, head::kEarringPicture, 5},     // "earring" N "_makeup.png"
    Slot{"headwear", head::kHeadwear, head::kHeadwearPicture, 6},  // "head_wear" N ".png"
};
// Children of the makeup "face" sprite, in its node space (origin at the face
// picture's bottom-left). The painted layers cover the whole face, so their
// blank, colour and stroke pictures are all face-sized; the eyes are one picture.
// The brow pencil's shape lies over the brow brush's colour.
inline constexpr Vec kFaceMiddle{head::kFace.width / 2, head::kFace.height / 2};
inline constexpr std::array kFaceLayers = {
    Slot{"eye_shadow", kFaceMiddle, head::kFace, 1},  // starts as "eye_shadow_kongbai.png"
    Slot{"eye", {kFaceMiddle.x + head::kEyes.x, kFaceMiddle.y + head::kEyes.y}, head::kEyesPicture, 2},
    Slot{"blush", kFaceMiddle, head::kFace, 3},      // starts as "blush1_kongbai.png"
    Slot{"lipstick", kFaceMiddle, head::kFace, 4},   // starts as "mouth_kongbai.png"
    Slot{"browbrush", kFaceMiddle, head::kFace, 5},  // starts as "brow_kongbai.png"
    Slot{"eyebrow", kFaceMiddle, head::kFace, 6},    // starts as "eyebrows_makeup.png" (her own brows)
};
// Beauty stages (mask, hair wash, styling) show the whole made-up bust as one
// sprite, "girl_mask.png" (kBustPicture, default eyes, brows and mouth); the
// face centre lies at kBustFace from its bottom-left. "yanpi_makeup.png" (the
// closed eyelids) and "yanxian_makeup.png" (eyeliner) are kEyelids-sized, on the eyes.
inline constexpr Vec kBustFace{head::kBustPicture.width / 2, head::kBustPicture.height / 2 - head::kBust.y};

// --- full figures (dress-up stages and the show) ---
// "girl" is a plain node of the figure's size with anchor (0.5, 0); slot
// centres are in its node space (origin bottom-left). Its "body" sprite shows
// the figure's body picture.
inline constexpr double kDressHeadScale = 0.5;  // the dress-up head is the close-up head at this scale

namespace bride {
inline constexpr Size kFigure{400, 960};
inline constexpr Vec kFace{200, 790};
constexpr Vec onHead(Vec offset) {
    return {kFace.x + offset.x * kDressHeadScale, kFace.y + offset.y * kDressHeadScale};
}
constexpr Size headSized(Size s) { return {s.width * kDressHeadScale, s.height * kDressHeadScale}; }
}  // namespace bride
inline constexpr std::array kBrideSlots = {
    Slot{"tousha_hou", {200, 640}, {440, 640}, 1},  // "tousha_" N "_dress.png"
    Slot{"dress_hou", {200, 330}, {420, 640}, 2},   // "dress_" N ".png"
    Slot{"body", {200, 480}, bride::kFigure, 3},    // "girl_dressup.png"
    Slot{"shoes", {200, 40}, {170, 80}, 4},         // "shoes" N "_dressup.png"
    Slot{"dress", {200, 330}, {420, 640}, 5},       // "dress" N ".png"
    Slot{"necklace", bride::onHead(head::kNecklace), bride::headSized(head::kNecklacePicture),
         6},                                                       // "necklace" N "_dress.png"
    Slot{"shoutao", {200, 470}, {300, 240}, 7},                    // "shoutao" N "_dressup.png": both hands
    Slot{"shouchi", {92, 400}, {130, 150}, 8},                     // "bao" N ".png": in her right hand
    Slot{"face", bride::kFace, bride::headSized(head::kFace), 9},  // sprite "face_dressup.png"
    Slot{"yanpi", bride::onHead(head::kEyes), bride::headSized(head::kEyelids), 10},  // "yanpi_dressup.png"
    Slot{"hair", bride::onHead(head::kHair), bride::headSized(head::kHairPicture),
         11},  // "hair" N "_dress.png"
    Slot{"earring", bride::onHead(head::kEarring), bride::headSized(head::kEarringPicture),
         12},  // "earring" N "_dress.png"
    Slot{"headwear", bride::onHead(head::kHeadwear), bride::headSized(head::kHeadwearPicture),
         13},                                    // "head_wear" N "_dressup.png"
    Slot{"tousha", {200, 640}, {440, 640}, 14},  // "tousha" N "_dress.png"
    Slot{"duihua", {90, 915}, {0, 0}, 20},       // speech bubble holder, see kBubbleFrame
};

namespace friend_ {
inline constexpr Size kFigure{400, 960};
}
inline constexpr std::array kFriendSlots = {
    Slot{"body", {200, 480}, friend_::kFigure, 1},  // "friend_dressup.png" (face and hair included)
    Slot{"pants", {200, 290}, {240, 480}, 2},       // "pants" N "_friend.png"
    Slot{"shoes", {200, 40}, {170, 80}, 3},         // "shoes" N "_friend.png"
    Slot{"dress", {200, 370}, {380, 560}, 4},       // "dress" N "_friend.png"
    Slot{"coat", {200, 530}, {320, 280}, 5},        // "coat" N "_friend.png"
    Slot{"bag", {305, 470}, {150, 260}, 6},         // "bag" N "_friend.png": over her left shoulder
    Slot{"shouchi", {92, 440}, {160, 300}, 7},      // "shouchi" N "_friend.png": in her right hand
    Slot{"duihua", {-40, 915}, {0, 0}, 20},
};

namespace groom {
inline constexpr Size kFigure{400, 1000};
}
inline constexpr std::array kGroomSlots = {
    Slot{"waitao_hou", {200, 520}, {340, 340}, 0},  // "waitao_" N "_man.png"
    Slot{"body", {200, 500}, groom::kFigure, 1},    // "man_dressup.png" (face and hair included)
    Slot{"pants", {200, 255}, {230, 490}, 2},       // "pants" N "_man.png"
    Slot{"shoes", {200, 35}, {190, 70}, 3},         // "shoes" N "_man.png"
    Slot{"coat", {200, 545}, {300, 290}, 4},        // "coat" N "_man.png": the shirt
    Slot{"tie", {200, 615}, {70, 140}, 5},          // "tie" N "_man.png"
    Slot{"waitao", {200, 520}, {340, 340}, 6},      // "waitao" N "_man.png"
    Slot{"shouchi", {80, 460}, {170, 280}, 7},      // "shouchi" N "_man.png": in his right hand
};

// Speech bubbles: inside "duihua" the frame ("girl_diuhuak.png",
// "friend_duihuak.png") and the words (node name + ".png", e.g. "g_pretty_1.png")
// all sit at the holder's origin; the frame's tail points down-right toward the
// speaker's face. Both holders sit up-left of the head: in the bridesmaid's
// stage the bride stands to her right, and only one of them speaks at a time.
inline constexpr Size kBubbleFrame{280, 170};
inline constexpr Size kBubbleWords{250, 110};  // drawn to sit on the frame when both are centred

// The small figure of the hair-styling stage ("littlegirl_fair.png"); its hair,
// the paint target "shabow_touming_mask", covers kLittleHair (centre in its node space).
inline constexpr Size kLittleGirl{300, 420};
inline constexpr Slot kLittleHair{"shabow_touming_mask", {150, 300}, {260, 220}, 1};
// Her face (at half the bride's size) lies this far below the hair's centre.
inline constexpr double kLittleFaceBelowHair = 30;

// The lookup scene writers use: the slot of that name (the first, an empty one if none).
template <std::size_t N>
constexpr Slot slotOf(const std::array<Slot, N>& slots, std::string_view name) {
    for (const Slot& s : slots) {
        if (s.name == name) return s;
    }
    return {};
}

}  // namespace artgen::characters
