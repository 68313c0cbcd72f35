// The wedding show: five backgrounds with their moving pieces, and the two
// pickers (who is shown, and where) in the lower-right corner.
#include "Registry.h"
#include "scenes/SceneNode.h"

namespace artgen {
namespace {

// The animated pieces move in their background's own coordinates, which are
// the design's because each background is a full 768 x 1024 sprite.
SceneNode background(const std::string& name) {
    return SceneNode::sprite(name, "show_" + name + ".jpg").at(384, 512);
}

void addFrames(SceneNode& parent, const std::string& prefix, const std::string& suffix, int count, double x,
               double y) {
    for (int i = 1; i <= count; ++i) {
        parent.add(SceneNode::sprite(prefix + std::to_string(i) + suffix,
                                     prefix + std::to_string(i) + suffix + ".png")
                       .at(x, y)
                       .z(2));
    }
}

SceneNode balloon(const std::string& name, int colour, double x, double y) {
    return SceneNode::sprite(name, "qiqiu" + std::to_string(colour) + "_show.png").at(x, y).z(1);
}

SceneNode light(const std::string& name, const std::string& picture, double x, double y) {
    return SceneNode::sprite(name, picture).at(x, y).z(1);
}

void writeShowBackground(Output& out) {
    SceneNode park = background("park");
    // Balloons rise 100 units and back: each keeps clear of the sun, the cloud and the trees.
    park.add(balloon("qiqiu", 1, 290, 760))
        .add(balloon("qiqiu", 2, 690, 860))
        .add(balloon("qiqiu", 3, 450, 620));
    addFrames(park, "cao", "", 3, 384, 60);

    SceneNode seaside = background("seaside");
    seaside.add(SceneNode::sprite("qiqiu1", "boat_show.png").at(620, 560).z(1));
    seaside.add(balloon("qiqiu", 2, 120, 820));

    SceneNode youlun = background("youlun");
    youlun.add(SceneNode::sprite("qiqiu1", "lifebuoy_show.png").at(110, 520).z(1));
    addFrames(youlun, "bird", "_youlun", 3, 600, 955);  // gulls fly across above the funnel

    SceneNode jiaotang = background("jiaotang");
    jiaotang.add(light("twolight1", "twolight1_show.png", 150, 930))
        .add(light("twolight2", "twolight2_show.png", 150, 930));
    // Between the windows and the heart, clear of both.
    jiaotang.add(balloon("qiqiu", 1, 250, 420)).add(balloon("qiqiu", 3, 520, 430));

    SceneNode chengbao = background("chengbao");
    chengbao.add(light("twolight1", "firework1_show.png", 170, 860))
        .add(light("twolight2", "firework2_show.png", 600, 880));
    chengbao.add(balloon("qiqiu", 2, 705, 600));  // beside the castle, not over its tower

    SceneNode::root().add(park).add(seaside).add(youlun).add(jiaotang).add(chengbao).writeAs(out,
                                                                                             "showBg.csb");
}

// A picker folds open leftwards from its right edge (anchor (1, 0.5)). Each
// option has its normal look (tag 1) and its selected look (tag 2) on one spot.
SceneNode picker(const std::string& name, const std::string& option, int count, double right, double y) {
    constexpr double kOptionStep = 104;
    SceneNode panel = SceneNode::sprite(name, name + "_show.png").anchor(1, 0.5).at(right, y).z(1);
    for (int i = 1; i <= count; ++i) {
        const std::string optionName = option + "_" + std::to_string(i);
        const std::string picture = option + std::to_string(i) + "_show";
        const double x = 62 + kOptionStep * (i - 1);
        panel.add(SceneNode::sprite(optionName, picture + ".png").tag(1).at(x, 55));
        panel.add(SceneNode::sprite(optionName, picture + "_click.png").tag(2).at(x, 55));
    }
    return panel;
}

void writeShowUi(Output& out) {
    SceneNode::root()
        .add(SceneNode::sprite("renwuBtn", "renwuBtn_show.png").at(700, 70).z(2))
        .add(SceneNode::sprite("bgBtn", "bgBtn_show.png").at(700, 185).z(2))
        .add(picker("renwubg", "renwu", 3, 640, 70))
        .add(picker("bgbg", "bg", 5, 640, 185))
        .writeAs(out, "show_UI.csb");
}

}  // namespace

ARTGEN_GENERATOR("scenes_show", [](Output& out) {
    writeShowBackground(out);
    writeShowUi(out);
});

}  // namespace artgen
