// The bride's head pictures: the close-up face, bust and eyelids of the beauty
// and makeup stages, their dress-up versions, the eyes, the twenty hairstyles,
// the jewellery and headwear at both sizes, and the magazine's hairstyles.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Output.h"
#include "Registry.h"
#include "characters/CharacterGeometry.h"
#include "characters/Frame.h"
#include "characters/HeadArt.h"
#include "draw/Icon.h"

namespace artgen::characters {
namespace {

using Draw = std::function<void(Canvas&)>;
const Color kSkin = palette::kSkin;

// One head part drawn on a canvas of `size` centred at `centre` (relative to the face, y up).
std::unique_ptr<Canvas> headCanvas(Size size, Vec centre, double scale, const Draw& draw) {
    auto c = std::make_unique<Canvas>(static_cast<int>(size.width * scale + 0.5),
                                      static_cast<int>(size.height * scale + 0.5));
    cairo_save(c->cr());
    Frame::head(*c, centre, scale);
    draw(*c);
    cairo_restore(c->cr());
    return c;
}

void headPicture(Output& out, const std::string& name, Size size, Vec centre, double scale,
                 const Draw& draw) {
    headCanvas(size, centre, scale, draw)->savePng(out, name);
}

// The icon names a part's dress-up picture serves: prefix N suffix for each pair.
using IconNames = std::vector<std::pair<std::string, std::string>>;

void fullFace(Canvas& c) {
    HeadArt::face(c, kSkin);
    HeadArt::eyes(c, 10);
    HeadArt::naturalBrows(c);
}

void writeFaces(Output& out) {
    headPicture(out, "face_makeup.png", head::kFace, {0, 0}, 1, [](Canvas& c) { HeadArt::face(c, kSkin); });
    headPicture(out, "face_dressup.png", head::kFace, {0, 0}, kDressHeadScale, fullFace);
    headPicture(out, "body_makeup.png", head::kBustPicture, head::kBust, 1,
                [](Canvas& c) { HeadArt::bust(c, kSkin); });
    headPicture(out, "girl_mask.png", head::kBustPicture, head::kBust, 1, [](Canvas& c) {
        HeadArt::bust(c, kSkin);
        fullFace(c);
    });
    for (double scale : {1.0, kDressHeadScale}) {
        const std::string suffix = scale == 1.0 ? "_makeup.png" : "_dressup.png";
        headPicture(out, "yanpi" + suffix, head::kEyelids, head::kEyes, scale,
                    [](Canvas& c) { HeadArt::eyelids(c, kSkin); });
    }
    headPicture(out, "yanxian_makeup.png", head::kEyelids, head::kEyes, 1, HeadArt::eyeliner);
}

// A part in its close-up and dress-up sizes (prefix N closeSuffix, prefix N dressSuffix)
// and its list icons, cut from the dress-up picture (its left half when `oneSide`).
void bothSizes(Output& out, const std::string& prefix, const std::string& closeSuffix,
               const std::string& dressSuffix, int count, Size size, Vec centre,
               const std::function<void(Canvas&, int)>& draw, const IconNames& icons, bool oneSide = false) {
    for (int n = 1; n <= count; ++n) {
        const std::string number = std::to_string(n);
        headPicture(out, prefix + number + closeSuffix, size, centre, 1, [&](Canvas& c) { draw(c, n); });
        auto small = headCanvas(size, centre, kDressHeadScale, [&](Canvas& c) { draw(c, n); });
        small->savePng(out, prefix + number + dressSuffix);
        for (const auto& [iconPrefix, iconSuffix] : icons) {
            Icon::write(out, iconPrefix + number + iconSuffix, {small.get()}, palette::variant(n), 0, 0,
                        oneSide ? small->width() / 2.0 : 0, small->height());
        }
    }
}

// Hairstyle icons show the style on her face, as the magazine does.
void writeHairIcons(Output& out) {
    for (int n = 1; n <= 2 * HeadArt::kHairStyles; ++n) {
        auto model = headCanvas(head::kHairPicture, head::kHair, 0.3, [n](Canvas& c) {
            fullFace(c);
            HeadArt::hair(c, n);
        });
        Icon::write(out, "_hair" + std::to_string(n) + ".png", {model.get()}, HeadArt::hairColour(n));
    }
}

void writeEyeIcons(Output& out) {
    for (int n = 1; n <= HeadArt::kEyeStyles; ++n) {
        auto eyes = headCanvas(head::kEyesPicture, head::kEyes, 1, [n](Canvas& c) { HeadArt::eyes(c, n); });
        eyes->savePng(out, "eye" + std::to_string(n) + ".png");
        Icon::write(out, "_eye" + std::to_string(n) + ".png", {eyes.get()}, palette::variant(n), 0, 0,
                    eyes->width() / 2.0, eyes->height());
    }
}

// The magazine shows each of the ten hairstyles on a smiling model head, set a
// little below the picture's centre so that the chin meets the model's shoulders.
constexpr Vec kMagazineCentre{0, 100};
constexpr Size kMagazinePicture{head::kHairPicture.width,
                                2 * (head::kHairPicture.height / 2 - head::kHair.y + kMagazineCentre.y)};

void writeMagazineStyles(Output& out) {
    for (int n = 1; n <= HeadArt::kHairStyles; ++n) {
        headPicture(out, "fairButton" + std::to_string(n) + "_mask.png", kMagazinePicture, kMagazineCentre,
                    0.32, [n](Canvas& c) {
                        fullFace(c);
                        HeadArt::hair(c, n);
                    });
    }
}

void writeHeads(Output& out) {
    writeFaces(out);
    writeEyeIcons(out);
    bothSizes(out, "hair", "_makeup.png", "_dress.png", 2 * HeadArt::kHairStyles, head::kHairPicture,
              head::kHair, HeadArt::hair, {});
    writeHairIcons(out);
    bothSizes(out, "earring", "_makeup.png", "_dress.png", HeadArt::kJewels, head::kEarringPicture,
              head::kEarring, HeadArt::earrings, {{"_earring", ".png"}, {"_earring", "_dressup.png"}}, true);
    bothSizes(out, "necklace", "_makeup.png", "_dress.png", HeadArt::kJewels, head::kNecklacePicture,
              head::kNecklace, HeadArt::necklace, {{"_necklace", ".png"}, {"_necklace", "_dressup.png"}});
    bothSizes(out, "head_wear", ".png", "_dressup.png", HeadArt::kJewels, head::kHeadwearPicture,
              head::kHeadwear, HeadArt::headwear, {{"_headwear", ".png"}, {"_headwear", "_dressup.png"}});
    writeMagazineStyles(out);
}

}  // namespace

ARTGEN_GENERATOR("bride_head", writeHeads);

}  // namespace artgen::characters
