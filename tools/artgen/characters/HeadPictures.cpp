// The bride's head pictures: the close-up face, bust and eyelids of the beauty
// and makeup stages, their dress-up versions, the eyes, the twenty hairstyles,
// the jewellery and headwear at both sizes, and the magazine's hairstyles.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Output.h"
#include "Registry.h"
#include "characters/CharacterGeometry.h"
#include "characters/Frame.h"
#include "characters/head/EyeArt.h"
#include "characters/head/FaceArt.h"
#include "characters/head/HairArt.h"
#include "characters/head/HeadwearArt.h"
#include "characters/head/JewelleryArt.h"
#include "characters/head/MakeupArt.h"
#include "draw/Icon.h"
#include "draw/Picture.h"

namespace artgen::characters {
namespace {

using Draw = Picture::Draw;
const Color kSkin = palette::kSkin;

// A head part on a canvas of `size` centred at `centre` (relative to the face, y up), at `scale`.
Picture headPart(std::string file, Size size, Vec centre, double scale, Draw draw) {
    return {std::move(file),
            {static_cast<int>(size.width * scale + 0.5), static_cast<int>(size.height * scale + 0.5)},
            [centre, scale, draw = std::move(draw)](Canvas& c) {
                Frame::head(c, centre, scale);
                draw(c);
            }};
}

// The list icons a part's dress-up picture serves, cut from its left half when `oneSide`.
struct IconName {
    std::string prefix, suffix;
};
std::function<void(Output&, const Canvas&)> iconsOf(std::vector<IconName> icons, int n, bool oneSide) {
    return [icons = std::move(icons), n, oneSide](Output& out, const Canvas& drawn) {
        for (const auto& [prefix, suffix] : icons) {
            Icon::write(out, prefix + std::to_string(n) + suffix, {&drawn}, palette::variant(n), 0, 0,
                        oneSide ? drawn.width() / 2.0 : 0, drawn.height());
        }
    };
}

void fullFace(Canvas& c) {
    FaceArt::face(c, kSkin);
    EyeArt::eyes(c, 10);
    MakeupArt::naturalBrows(c);
}

void face(Canvas& c) { FaceArt::face(c, kSkin); }
void bust(Canvas& c) { FaceArt::bust(c, kSkin); }
void eyelids(Canvas& c) { FaceArt::eyelids(c, kSkin); }
void bustWithFace(Canvas& c) {
    FaceArt::bust(c, kSkin);
    fullFace(c);
}

void addFaces(Pictures& table) {
    table.push_back(headPart("face_makeup.png", head::kFace, {0, 0}, 1, face));
    table.push_back(headPart("face_dressup.png", head::kFace, {0, 0}, kDressHeadScale, fullFace));
    table.push_back(headPart("body_makeup.png", head::kBustPicture, head::kBust, 1, bust));
    table.push_back(headPart("girl_mask.png", head::kBustPicture, head::kBust, 1, bustWithFace));
    table.push_back(headPart("yanpi_makeup.png", head::kEyelids, head::kEyes, 1, eyelids));
    table.push_back(headPart("yanpi_dressup.png", head::kEyelids, head::kEyes, kDressHeadScale, eyelids));
    table.push_back(headPart("yanxian_makeup.png", head::kEyelids, head::kEyes, 1, EyeArt::eyeliner));
}

// A numbered part in its close-up and dress-up sizes (prefix N closeSuffix, prefix N dressSuffix);
// the dress-up picture also makes its list icons.
struct NumberedPart {
    std::string prefix, closeSuffix, dressSuffix;
    int count;
    Size size;
    Vec centre;
    std::function<void(Canvas&, int)> draw;
    std::vector<IconName> icons;
    bool oneSide = false;
};

void addBothSizes(Pictures& table, const NumberedPart& part) {
    for (int n = 1; n <= part.count; ++n) {
        const std::string number = std::to_string(n);
        const Draw draw = [draw = part.draw, n](Canvas& c) { draw(c, n); };
        table.push_back(headPart(part.prefix + number + part.closeSuffix, part.size, part.centre, 1, draw));
        Picture small =
            headPart(part.prefix + number + part.dressSuffix, part.size, part.centre, kDressHeadScale, draw);
        if (!part.icons.empty()) small.alsoWrite = iconsOf(part.icons, n, part.oneSide);
        table.push_back(std::move(small));
    }
}

// Hair, jewellery and headwear: close-up and dress-up pictures, and the icons cut from the latter.
const NumberedPart kNumberedParts[] = {
    {"hair",
     "_makeup.png",
     "_dress.png",
     2 * HairArt::kStyles,
     head::kHairPicture,
     head::kHair,
     HairArt::hair,
     {}},
    {"earring",
     "_makeup.png",
     "_dress.png",
     JewelleryArt::kCount,
     head::kEarringPicture,
     head::kEarring,
     JewelleryArt::earrings,
     {{"_earring", ".png"}, {"_earring", "_dressup.png"}},
     true},
    {"necklace",
     "_makeup.png",
     "_dress.png",
     JewelleryArt::kCount,
     head::kNecklacePicture,
     head::kNecklace,
     JewelleryArt::necklace,
     {{"_necklace", ".png"}, {"_necklace", "_dressup.png"}}},
    {"head_wear",
     ".png",
     "_dressup.png",
     HeadwearArt::kCount,
     head::kHeadwearPicture,
     head::kHeadwear,
     HeadwearArt::headwear,
     {{"_headwear", ".png"}, {"_headwear", "_dressup.png"}}},
};

// Hairstyle icons show the style on her face, as the magazine does; the model has no file of its own.
void addHairIcons(Pictures& table) {
    for (int n = 1; n <= 2 * HairArt::kStyles; ++n) {
        Picture model = headPart("", head::kHairPicture, head::kHair, 0.3, [n](Canvas& c) {
            fullFace(c);
            HairArt::hair(c, n);
        });
        model.alsoWrite = [n](Output& out, const Canvas& drawn) {
            Icon::write(out, "_hair" + std::to_string(n) + ".png", {&drawn}, HairArt::hairColour(n));
        };
        table.push_back(std::move(model));
    }
}

void addEyes(Pictures& table) {
    for (int n = 1; n <= EyeArt::kStyles; ++n) {
        Picture eyes = headPart("eye" + std::to_string(n) + ".png", head::kEyesPicture, head::kEyes, 1,
                                [n](Canvas& c) { EyeArt::eyes(c, n); });
        eyes.alsoWrite = iconsOf({{"_eye", ".png"}}, n, true);
        table.push_back(std::move(eyes));
    }
}

// The magazine shows each of the ten hairstyles on a smiling model head, set a
// little below the picture's centre so that the chin meets the model's shoulders.
constexpr Vec kMagazineCentre{0, 100};
constexpr Size kMagazinePicture{head::kHairPicture.width,
                                2 * (head::kHairPicture.height / 2 - head::kHair.y + kMagazineCentre.y)};

void addMagazineStyles(Pictures& table) {
    for (int n = 1; n <= HairArt::kStyles; ++n) {
        table.push_back(headPart("fairButton" + std::to_string(n) + "_mask.png", kMagazinePicture,
                                 kMagazineCentre, 0.32, [n](Canvas& c) {
                                     fullFace(c);
                                     HairArt::hair(c, n);
                                 }));
    }
}

void planHeads(WorkQueue& jobs) {
    Pictures table;
    addFaces(table);
    addEyes(table);
    for (const NumberedPart& part : kNumberedParts) addBothSizes(table, part);
    addHairIcons(table);
    addMagazineStyles(table);
    addPictures(jobs, table);
}

}  // namespace

ARTGEN_JOBS("bride_head", planHeads);

}  // namespace artgen::characters
