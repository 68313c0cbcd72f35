// The title screen: a garden behind, the couple and three balloons in front
// (the third says "Play" and leads on), and the title that drops from above.
#include "Registry.h"
#include "scenes/SceneNode.h"

namespace artgen {
namespace {

void writeStartBg(Output& out) {
    SceneNode::root()
        .add(SceneNode::sprite("bg_start", "bg_start.jpg").at(384, 512))
        .writeAs(out, "startBg.csb");
}

void writeStart(Output& out) {
    // The groom slides in from twice his x, the bride from minus hers: both
    // start fully outside the 768-wide design.
    SceneNode::root()
        .add(SceneNode::sprite("qiqiu1_start", "qiqiu1_start.png").at(110, 650).z(1))
        .add(SceneNode::sprite("qiqiu2_start", "qiqiu2_start.png").at(660, 670).z(1))
        .add(SceneNode::sprite("qiqiu3_start", "qiqiu3_start.png").at(384, 560).z(3))
        .add(SceneNode::sprite("man_start", "man_start.png").anchor(0.5, 0).at(520, 20).z(2))
        .add(SceneNode::sprite("girl_start", "girl_start.png").anchor(0.5, 0).at(250, 20).z(2))
        .writeAs(out, "start.csb");
}

void writeTitle(Output& out) {
    // The controller lifts this file so that only its lowest 260 units show
    // at the top of the window: the title sits there.
    SceneNode::root()
        .add(SceneNode::sprite("title_start", "title_start.png").at(384, 125))
        .writeAs(out, "title.csb");
}

}  // namespace

ARTGEN_GENERATOR("scenes_title", [](Output& out) {
    writeStartBg(out);
    writeStart(out);
    writeTitle(out);
});

}  // namespace artgen
