// The groom's room and its notice, the gift box, and the hairstyle magazine.
#include "Registry.h"
#include "scenes/RoomLayout.h"
#include "scenes/SceneNode.h"

namespace artgen {
namespace {

void writeRoom(Output& out) {
    SceneNode root = SceneNode::root();
    for (const room::Piece& piece : room::kPieces) {
        root.add(SceneNode::node(std::string(piece.node)).at(piece.x, piece.y).z(piece.z));
    }
    root.writeAs(out, "jiaju.csb");
}

void writeGiftBox(Output& out) {
    constexpr double kX = 384, kY = 500;
    SceneNode closed = SceneNode::sprite("guanbi", "guanbi_hezi.png").at(kX, kY).z(2);
    // The lid sits on the box's top edge (box space: 280 x 240).
    closed.add(SceneNode::sprite("libao2_hezi1", "libao2_hezi1.png").at(140, 240).z(1));
    closed.add(SceneNode::sprite("libao2_hezi2", "libao2_hezi2.png").at(140, 300).z(1));
    SceneNode open = SceneNode::sprite("dakai", "dakai_hezi.png").at(kX, kY).z(2);
    // The prize rises over the box's open top, clear of its front.
    open.add(SceneNode::sprite("gang1_hezi", "gang1_hezi.png").at(170, 340).z(1));
    SceneNode::root()
        .add(SceneNode::sprite("guang_show", "guang_show.png").at(kX, kY + 40).z(0))
        .add(closed)
        .add(SceneNode::sprite("gang2_hezi", "gang2_hezi.png").at(kX, kY + 120).z(3))
        .add(open)
        .add(SceneNode::sprite("hezi_tip", "hezi_tip.png").at(kX, 230).z(4))
        // Shown instead of nothing when the room had every piece already.
        .add(SceneNode::sprite("hezi_all", "hezi_all.png").at(kX, 230).z(4).visible(false))
        .writeAs(out, "hezi.csb");
}

void writeMagazine(Output& out) {
    constexpr double kX = 384, kY = 540, kPage = 160;
    SceneNode root = SceneNode::root();
    for (int frame = 1; frame <= 4; ++frame) {
        const std::string name = "zazhi" + std::to_string(frame) + "_mask";
        root.add(SceneNode::sprite(name, name + ".png").at(kX, kY).z(1));
    }
    root.add(SceneNode::sprite("zazhi_kb_mask", "zazhi_kb_mask.png").at(kX, kY).z(0));
    // Each page: a model to tap and her hairstyle on top of her head.
    SceneNode content = SceneNode::node("zazhi").at(0, 0).z(2);
    content.add(SceneNode::sprite("rentai13579_mask", "rentai13579_mask.png").at(kX - kPage, kY - 20).z(1));
    content.add(SceneNode::sprite("rentai246810_mask", "rentai246810_mask.png").at(kX + kPage, kY - 20).z(1));
    content.add(SceneNode::node("hair13579").at(kX - kPage, kY + 40).z(2));
    content.add(SceneNode::node("hair246810").at(kX + kPage, kY + 40).z(2));
    content.add(SceneNode::sprite("zuoButton_mask", "zuoButton_mask.png").at(kX - 280, kY - 190).z(3));
    content.add(SceneNode::sprite("youButton_mask", "youButton_mask.png").at(kX + 280, kY - 190).z(3));
    root.add(content).writeAs(out, "zazhi.csb");
}

}  // namespace

ARTGEN_GENERATOR("scenes_rooms", [](Output& out) {
    writeRoom(out);
    writeGiftBox(out);
    writeMagazine(out);
});

}  // namespace artgen
