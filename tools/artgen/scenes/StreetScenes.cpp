// The street hub: a sky that moves at a third of the speed, and the street of
// six shop fronts with their mushrooms, lights and balloons; plus the phone in
// the lower-right corner and the closed-shop notice.
#include "Registry.h"
#include "scenes/Layout.h"
#include "scenes/SceneNode.h"

namespace artgen {
namespace {

using namespace layout;

void writeStreetBackground(Output& out) {
    SceneNode root = SceneNode::root();
    for (int i = 0; i < kSkyPieceCount; ++i) {
        root.add(SceneNode::sprite("sky_jiejing", "sky_jiejing" + std::to_string(i + 1) + ".png")
                     .anchor(0, 0)
                     .at(kSkyPieceWidth * i, 0));
    }
    root.add(SceneNode::sprite("yun_jiejing", "yun_jiejing.png").anchor(0, 1).at(0, 1010).z(1));
    root.writeAs(out, "jiejingbg.csb");
}

// Left edge of shop i (0-based) as authored; the controller moves everything
// 300 units left, so the first shop ends up at the window's left edge.
double shopLeft(int i) { return kStreetEndWidth + kShopWidth * i; }

void addStreetPieces(SceneNode& root) {
    root.add(SceneNode::sprite("street", "street_end1_jiejing.png").anchor(0, 0).at(0, 0));
    for (int i = 0; i < kShopCount; ++i) {
        root.add(SceneNode::sprite("street", "street" + std::to_string(i + 1) + "_jiejing.png")
                     .anchor(0, 0)
                     .at(shopLeft(i), 0));
    }
    root.add(SceneNode::sprite("street", "street_end2_jiejing.png").anchor(0, 0).at(shopLeft(kShopCount), 0));
}

void addMushrooms(SceneNode& root) {
    // In front of each shop's door; the tag is the stage the shop opens.
    for (int i = 0; i < kShopCount; ++i) {
        root.add(SceneNode::sprite("mogu_jiejing", "mogu" + std::to_string(i + 1) + "_jiejing.png")
                     .tag(i + 1)
                     .at(shopLeft(i) + kShopWidth / 2.0, 105)
                     .z(5));
    }
}

void addLights(SceneNode& root) {
    // A lantern swinging from its hook in the gap after the bride's shop.
    root.add(SceneNode::sprite("street_rotation_light", "street_rotation_light.png")
                 .anchor(0.5, 1)
                 .at(shopLeft(3), 690)
                 .rotation(0)
                 .z(4));
    // Two garlands of bulbs over the groom's shop blink in turn.
    for (int k = 1; k <= 2; ++k) {
        root.add(SceneNode::sprite("street_two_light_" + std::to_string(k),
                                   "street_two_light_" + std::to_string(k) + ".png")
                     .at(shopLeft(4) + kShopWidth / 2.0, 745)
                     .z(4));
    }
    // Three stars over the show's shop light one after another.
    for (int k = 1; k <= 3; ++k) {
        root.add(SceneNode::sprite("street_three_light_" + std::to_string(k),
                                   "street_three_light_" + std::to_string(k) + ".png")
                     .at(shopLeft(5) + kShopWidth / 2.0, 750)
                     .z(4));
    }
}

// Balloons bob in the gaps between the shops, clear of the name boards.
void addBalloons(SceneNode& root) {
    const struct {
        int gap;  // the gap before shop `gap`
        double y;
        int colour;
    } balloons[] = {{1, 540, 1}, {2, 580, 2}, {4, 560, 3}, {5, 590, 1}};
    for (const auto& b : balloons) {
        root.add(SceneNode::sprite("qiqiu", "qiqiu" + std::to_string(b.colour) + "_jiejing.png")
                     .at(shopLeft(b.gap), b.y)
                     .z(3));
    }
}

void writeStreet(Output& out) {
    SceneNode root = SceneNode::root();
    addStreetPieces(root);
    addMushrooms(root);
    addLights(root);
    addBalloons(root);
    root.writeAs(out, "jiejing.csb");
}

void writePhone(Output& out) {
    // Docked to the lower-right corner; the chat panel opens above the phone.
    const double panelX = 768 - 30 - kChatWidth / 2.0;
    const double panelY = 230 + kChatHeight / 2.0;
    const double listLeft = panelX - kChatEntryWidth / 2.0;
    const double listBottom = panelY - kChatHeight / 2.0 + 30;
    SceneNode::root()
        .add(SceneNode::sprite("light_phone_jiejing", "light_phone_jiejing.png").at(680, 120).z(1))
        .add(SceneNode::sprite("phone_jiejing", "phone_jiejing.png").at(680, 120).z(2))
        // The three waves share one centre by the phone's top corner; each picture draws one.
        .add(SceneNode::sprite("xinhao1_phone_jiejing", "xinhao1_phone_jiejing.png").at(722, 222).z(3))
        .add(SceneNode::sprite("xinhao2_phone_jiejing", "xinhao2_phone_jiejing.png").at(722, 222).z(3))
        .add(SceneNode::sprite("xinhao3_phone_jiejing", "xinhao3_phone_jiejing.png").at(722, 222).z(3))
        .add(SceneNode::sprite("bg", "bg_phone_jiejing.png").at(panelX, panelY).z(4))
        .add(SceneNode::node("quyu").size(kChatEntryWidth, kChatHeight - 90).at(listLeft, listBottom).z(5))
        .add(SceneNode::sprite("noduihua", "noduihua.png").at(panelX, panelY - 20).z(5))
        .writeAs(out, "phone.csb");
}

}  // namespace

ARTGEN_GENERATOR("scenes_street", [](Output& out) {
    writeStreetBackground(out);
    writeStreet(out);
    writePhone(out);
});

}  // namespace artgen
