// The application's icon for the desktop's menus and docks, drawn from the title
// screen's art: the title's pink card with its hearts, and the title bride's head in
// her first hair, veil headwear and earrings. Written at the usual hicolor sizes into
// "desktop/icons/hicolor/NxN/apps/" of the output folder (installed from there, never
// loaded by the game). The smallest sizes keep only the heart: a face that small is a smudge.
#include <string>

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
#include "draw/Picture.h"
#include "draw/UiShapes.h"

namespace artgen {
namespace {

using namespace palette;
using characters::EyeArt;
using characters::FaceArt;
using characters::Frame;
using characters::HairArt;
using characters::HeadwearArt;
using characters::JewelleryArt;
using characters::MakeupArt;

// The application id: the desktop entry and the metainfo carry the same name.
constexpr const char* kIconName = "org.confettilane.ConfettiLane";
constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};
// Below this size the bride's face is left out.
constexpr int kSmallestFace = 48;
// The icon is designed on a 512-pixel card and scaled to each size.
constexpr double kDesign = 512;

void drawCard(Canvas& c) {
    ui::panel(c, 16, 16, kDesign - 32, kDesign - 32, 96, kPink);
    c.glow(kDesign / 2, kDesign / 2, 220, kLemon.withAlpha(0.7));
}

void drawHeart(Canvas& c, double size) {
    c.heart(kDesign / 2, kDesign * 0.52, size);
    c.paint(kRose, 14);
    c.highlight(kDesign * 0.36, kDesign * 0.36, 40, 24);
}

// The title bride's head, as she wears it on the title screen.
void drawBride(Canvas& c) {
    constexpr int kLook = 1;
    cairo_save(c.cr());
    // Her long hair is cut off by the card's inner edge.
    c.roundedRect(26, 26, kDesign - 52, kDesign - 52, 88);
    cairo_clip(c.cr());
    cairo_translate(c.cr(), kDesign / 2, kDesign * 0.6);
    cairo_scale(c.cr(), 0.56, 0.56);
    FaceArt::face(c, kSkin);
    EyeArt::eyes(c, 2);
    MakeupArt::naturalBrows(c);
    HairArt::hair(c, kLook);
    JewelleryArt::earrings(c, kLook);
    HeadwearArt::headwear(c, kLook);
    cairo_restore(c.cr());
}

void drawSmallHearts(Canvas& c) {
    for (int i = 0; i < 3; ++i) {
        c.heart(kDesign * (0.2 + 0.3 * i), 70, 56);
        c.paint(i % 2 ? kLilac : kRose, 6);
    }
}

void drawIcon(Canvas& c, int size) {
    cairo_scale(c.cr(), size / kDesign, size / kDesign);
    drawCard(c);
    if (size < kSmallestFace) {
        drawHeart(c, 380);
    } else {
        drawHeart(c, 440);
        drawBride(c);
        drawSmallHearts(c);
    }
}

// One picture per size, in the icon theme's folders.
Pictures icons() {
    Pictures table;
    for (int size : kSizes) {
        const std::string folder =
            "desktop/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
        table.push_back(
            {folder + "/" + kIconName + ".png", {size, size}, [size](Canvas& c) { drawIcon(c, size); }});
    }
    return table;
}

}  // namespace

ARTGEN_JOBS("desktop_icons", [](WorkQueue& jobs) { addPictures(jobs, icons()); });

}  // namespace artgen
