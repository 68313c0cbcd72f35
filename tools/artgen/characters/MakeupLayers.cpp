// The painted layers of the makeup face: seven blank starting images and, for
// every shade, the face-sized picture its tool copies in under the brush. All
// of them share the face picture's size so that a stroke can mix any of them.
#include <functional>
#include <string>
#include <utility>

#include "Output.h"
#include "Registry.h"
#include "characters/CharacterGeometry.h"
#include "characters/Frame.h"
#include "characters/head/MakeupArt.h"
#include "draw/Icon.h"
#include "draw/MakeupColours.h"
#include "draw/Picture.h"

namespace artgen::characters {
namespace {

constexpr int kShades = 12;

// A face-sized layer, drawn in head space; the brushes paint with it or onto it.
Picture faceLayer(std::string file, Picture::Draw draw) {
    return painted({std::move(file),
                    {static_cast<int>(head::kFace.width), static_cast<int>(head::kFace.height)},
                    [draw = std::move(draw)](Canvas& c) {
                        Frame::head(c, {0, 0}, 1);
                        draw(c);
                    }});
}

// A layer whose list icon shows the shade on the left side of the face.
Picture withIcon(Picture layer, std::string icon, const Color& card) {
    layer.alsoWrite = [icon = std::move(icon), card](Output& out, const Canvas& drawn) {
        Icon::write(out, icon, {&drawn}, card, 0, 0, drawn.width() / 2.0, drawn.height());
    };
    return layer;
}

// The lipstick's icon shows the lips alone, centred.
Picture lipstickIcon(int n) {
    Picture lips = faceLayer("", [n](Canvas& c) { MakeupArt::lips(c, n); });
    lips.alsoWrite = [n](Output& out, const Canvas& drawn) {
        Icon::write(out, "_lipstick" + std::to_string(n) + ".png", {&drawn}, makeup::lipstick(n));
    };
    return lips;
}

Pictures layers() {
    Pictures table;
    for (const char* blank : {"blush_kongbai.png", "blush1_kongbai.png", "eye_shadow_kongbai.png",
                              "mouth_kongbai.png", "yanxian_kongbai_makeup.png", "brow_kongbai.png"}) {
        table.push_back(faceLayer(blank, drawNothing));
    }
    table.push_back(faceLayer("eyebrows_makeup.png", MakeupArt::naturalBrows));
    for (int n = 1; n <= kShades; ++n) {
        const std::string number = std::to_string(n);
        table.push_back(faceLayer("mouth" + number + ".png", [n](Canvas& c) { MakeupArt::lips(c, n); }));
        table.push_back(lipstickIcon(n));
        table.push_back(withIcon(
            faceLayer("eye_shadow" + number + ".png", [n](Canvas& c) { MakeupArt::eyeShadow(c, n); }),
            "_eye_shadow" + number + ".png", makeup::eyeShadow(n)));
        table.push_back(
            withIcon(faceLayer("blush" + number + ".png", [n](Canvas& c) { MakeupArt::blush(c, n); }),
                     "_blush" + number + ".png", makeup::blush(n)));
        table.push_back(
            faceLayer("eyebrow" + number + "_makeup.png", [n](Canvas& c) { MakeupArt::browShape(c, n); }));
        table.push_back(
            withIcon(faceLayer("brow" + number + ".png", [n](Canvas& c) { MakeupArt::browColour(c, n); }),
                     "_brow" + number + ".png", makeup::brow(n).lighter(0.3)));
    }
    return table;
}

}  // namespace

ARTGEN_JOBS("makeup_layers", [](WorkQueue& jobs) { addPictures(jobs, layers()); });

}  // namespace artgen::characters
