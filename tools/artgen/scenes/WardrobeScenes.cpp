// The category buttons on the left and the wardrobe panels on the right of the
// makeup and dress-up stages.
#include "Registry.h"
#include "scenes/Layout.h"
#include "scenes/SceneNode.h"

namespace artgen {
namespace {

using namespace layout;

// A wardrobe panel hides by sliding right by its width, so "bg" fills the
// rightmost strip of the design; the list area and the close arrow lie on it.
void writeWardrobe(Output& out, const std::string& fileName, const std::string& picture = "bg_list.png",
                   int height = kWardrobeHeight, double bottom = kWardrobeBottom,
                   int listInset = kWardrobeListInset) {
    const double left = 768 - kWardrobeWidth;
    SceneNode::root()
        .add(SceneNode::sprite("bg", picture).anchor(0, 0).at(left, bottom))
        .add(SceneNode::node("quyu")
                 .size(kWardrobeWidth - 20, height - 100 - listInset)
                 .at(left + 10, bottom + listInset)
                 .z(1))
        .add(SceneNode::sprite("back", "back_list.png")
                 .at(left + kWardrobeWidth / 2.0, bottom + height - 50)
                 .z(2))
        .writeAs(out, fileName);
}

// Three category buttons down the left edge, each with its pressed look
// (same tag) on the same spot. They slide in to x = 31.
void writeCategoryButtons(Output& out, const std::string& fileName, const std::string& stage) {
    SceneNode root = SceneNode::root();
    for (int tag = 1; tag <= 3; ++tag) {
        const double y = 700 - 165.0 * (tag - 1);
        const std::string base = "dressbutton" + std::to_string(tag) + "_" + stage;
        root.add(SceneNode::sprite("dressbutton", base + ".png").tag(tag).anchor(0, 0.5).at(31, y).z(1));
        root.add(SceneNode::sprite("dressbutton_click", base + "_click.png")
                     .tag(tag)
                     .anchor(0, 0.5)
                     .at(31, y)
                     .z(2)
                     .visible(false));
    }
    root.writeAs(out, fileName);
}

}  // namespace

ARTGEN_GENERATOR("scenes_wardrobe", [](Output& out) {
    writeWardrobe(out, "makeup_UI2.csb", "bg_list_makeup.png", kMakeupWardrobeHeight, kMakeupWardrobeBottom);
    writeWardrobe(out, "dressup_UI2.csb", "bg_list_dressup.png", kDressWardrobeHeight, kDressWardrobeBottom,
                  kDressWardrobeListInset);
    writeWardrobe(out, "jiaju_UI.csb");
    writeCategoryButtons(out, "dressup_UI.csb", "dressup");
    writeCategoryButtons(out, "frienddressup_UI.csb", "friend");
    writeCategoryButtons(out, "mandressup_UI.csb", "man");
});

}  // namespace artgen
