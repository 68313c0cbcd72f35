// The painted layers of the makeup face: seven blank starting images and, for
// every shade, the face-sized picture its tool copies in under the brush. All
// of them share the face picture's size so that a stroke can mix any of them.
#include <functional>
#include <string>

#include "Output.h"
#include "Registry.h"
#include "characters/CharacterGeometry.h"
#include "characters/Frame.h"
#include "characters/HeadArt.h"
#include "draw/Icon.h"
#include "draw/MakeupColours.h"

namespace artgen::characters {
namespace {

constexpr int kShades = 12;

// A face-sized layer; its list icon (when named) shows the shade on the left side of the face.
void facePicture(Output& out, const std::string& name, const std::function<void(Canvas&)>& draw,
                 const std::string& icon = "", const Color& card = palette::kPink) {
    Canvas c(static_cast<int>(head::kFace.width), static_cast<int>(head::kFace.height));
    cairo_save(c.cr());
    Frame::head(c, {0, 0}, 1);
    draw(c);
    cairo_restore(c.cr());
    c.savePng(out, name);
    if (!icon.empty()) Icon::write(out, icon, {&c}, card, 0, 0, c.width() / 2.0, c.height());
}

void writeLayers(Output& out) {
    for (const char* blank : {"blush_kongbai.png", "blush1_kongbai.png", "eye_shadow_kongbai.png",
                              "mouth_kongbai.png", "yanxian_kongbai_makeup.png", "brow_kongbai.png"}) {
        facePicture(out, blank, [](Canvas&) {});
    }
    facePicture(out, "eyebrows_makeup.png", HeadArt::naturalBrows);
    for (int n = 1; n <= kShades; ++n) {
        const std::string number = std::to_string(n);
        facePicture(out, "mouth" + number + ".png", [n](Canvas& c) { HeadArt::lips(c, n); });
        Canvas lips(static_cast<int>(head::kFace.width), static_cast<int>(head::kFace.height));
        cairo_translate(lips.cr(), lips.width() / 2.0, lips.height() / 2.0);
        HeadArt::lips(lips, n);
        Icon::write(out, "_lipstick" + number + ".png", {&lips}, makeup::lipstick(n));
        facePicture(
            out, "eye_shadow" + number + ".png", [n](Canvas& c) { HeadArt::eyeShadow(c, n); },
            "_eye_shadow" + number + ".png", makeup::eyeShadow(n));
        facePicture(
            out, "blush" + number + ".png", [n](Canvas& c) { HeadArt::blush(c, n); },
            "_blush" + number + ".png", makeup::blush(n));
        facePicture(out, "eyebrow" + number + "_makeup.png", [n](Canvas& c) { HeadArt::browShape(c, n); });
        facePicture(
            out, "brow" + number + ".png", [n](Canvas& c) { HeadArt::browColour(c, n); },
            "_brow" + number + ".png", makeup::brow(n).lighter(0.3));
    }
}

}  // namespace

ARTGEN_GENERATOR("makeup_layers", writeLayers);

}  // namespace artgen::characters
