// The close-up scenes of the facial mask, hair wash and hair styling stages.
// All three show the bride's bust at the same place, so her face, eyes, nose
// and hair are where the makeup stage has them too.
#include "Registry.h"
#include "characters/CharacterGeometry.h"
#include "scenes/SceneNode.h"

namespace artgen {
namespace {

namespace head = characters::head;
using characters::Vec;

// The bust stands on the tool panel; everything else is placed from the face.
constexpr Vec kBust{384, 200 + head::kBustPicture.height / 2};
constexpr Vec kFace{kBust.x - head::kBustPicture.width / 2 + characters::kBustFace.x,
                    kBust.y - head::kBustPicture.height / 2 + characters::kBustFace.y};
constexpr Vec onFace(Vec offset) { return {kFace.x + offset.x, kFace.y + offset.y}; }
constexpr Vec kEyes = onFace(head::kEyes);
constexpr Vec kHair = onFace(head::kHair);

SceneNode bust() {
    // The eyeliner is part of the open eyes, on the bust itself.
    const Vec eyes{characters::kBustFace.x + head::kEyes.x, characters::kBustFace.y + head::kEyes.y};
    return SceneNode::sprite("girl", "girl_mask.png")
        .at(kBust.x, kBust.y)
        .z(1)
        .add(SceneNode::sprite("yanxian_", "yanxian_makeup.png").at(eyes.x, eyes.y));
}

SceneNode at(SceneNode node, Vec p) { return node.at(p.x, p.y); }

void addMaskMarks(SceneNode& root) {
    // Freckles on both cheeks.
    const Vec cheeks = onFace(head::kCheeks);
    const double freckles[][2] = {{-128, 14}, {-96, -12}, {96, -12}, {128, 14}};
    for (const auto& f : freckles) {
        root.add(at(SceneNode::sprite("queban", "queban_mask.png"), {cheeks.x + f[0], cheeks.y + f[1]}).z(2));
    }
    // Spots with their red marks on exactly the same place.
    const Vec spots[] = {onFace({-70, -112}), onFace({72, -100}), onFace({10, -168})};
    for (const Vec& spot : spots) {
        root.add(at(SceneNode::sprite("fencibg", "fencibg_mask.png"), spot).z(2));
        root.add(at(SceneNode::sprite("fenci", "fenci_mask.png"), spot).z(3));
    }
    // Stray hairs just above both brows.
    const Vec brows = onFace(head::kBrows);
    const double hairs[][2] = {{-100, 26}, {-62, 30}, {62, 30}, {100, 26}};
    for (const auto& h : hairs) {
        root.add(at(SceneNode::sprite("zamei", "zamei_mask.png"), {brows.x + h[0], brows.y + h[1]}).z(3));
    }
    root.add(at(SceneNode::sprite("yandai", "yandai_mask.png"), {kEyes.x, kEyes.y - 42}).z(2));
    root.add(at(SceneNode::sprite("heitou", "heitou_mask.png"), onFace(head::kNose)).z(2));
}

void addEyeAndNosePlaces(SceneNode& root) {
    // Pad places start empty: the stage sets them to opacity 1.
    for (double side : {-1.0, 1.0}) {
        root.add(
            at(SceneNode::sprite("yanmo", "yanmo_mask.png"), {kEyes.x + side * head::kEyeSpacing, kEyes.y})
                .z(6)
                .opacity(1));
    }
    root.add(at(SceneNode::sprite("bigyanmo", "bigyanmo_mask.png"), kEyes).z(6).opacity(1));
    // The strip's place shows faintly (opacity 100) until a strip is put on.
    const Vec nose = onFace(head::kNose);
    root.add(at(SceneNode::sprite("bitie_bg", "bitie_bg_mask.png"), nose).z(6).visible(false));
    root.add(at(SceneNode::sprite("bitie", "bitie_mask.png"), nose).z(7).opacity(100));
}

void writeMask(Output& out) {
    SceneNode root = SceneNode::root();
    root.add(bust());
    addMaskMarks(root);
    root.add(at(SceneNode::sprite("mianmo", "mask1_kongbai_mask.png"), kFace).z(4));
    root.add(at(SceneNode::sprite("yanpi", "yanpi_makeup.png"), kEyes).z(5));
    addEyeAndNosePlaces(root);
    root.add(at(SceneNode::node("hair"), kHair).z(8));
    root.writeAs(out, "mask.csb");
}

// Hair-wash layer: covers the top of the head, where foam and conditioner go.
constexpr Vec kWashHair = onFace(head::kWashLayer);

void writeHairWash(Output& out) {
    SceneNode::root()
        .add(bust())
        .add(at(SceneNode::sprite("hair_wash", "hair_wash_fair.png"), kHair).z(2))
        .add(at(SceneNode::sprite("hair_mask", "hufasu_touming_mask.png"), kWashHair).z(3))
        .add(at(SceneNode::node("paopao").size(520, 300).anchor(0.5, 0.5), kWashHair).z(4))
        .writeAs(out, "fairMake1.csb");
}

SceneNode littleGirl() {
    const auto& hair = characters::kLittleHair;
    return SceneNode::sprite("littleGitl", "littlegirl_fair.png")
        .at(384, 230 + characters::kLittleGirl.height / 2)
        .z(1)
        .add(SceneNode::sprite(std::string(hair.name), "shabow_touming_mask.png")
                 .at(hair.centre.x, hair.centre.y)
                 .z(1))
        .add(SceneNode::sprite("dianremao_mask", "dianremao_mask.png")
                 .at(hair.centre.x, hair.centre.y + 60)
                 .z(2)
                 .visible(false));
}

SceneNode ownHair() {
    // Wet, dry and straight looks on one spot, plus strands that spring up once dry.
    SceneNode hair = at(SceneNode::node("inithair"), kHair).z(2);
    hair.add(SceneNode::sprite("shi_fair_mask", "shi_fair_mask.png").z(1));
    hair.add(SceneNode::sprite("gan_fair_mask", "gan_fair_mask.png").z(1).opacity(0));
    hair.add(SceneNode::sprite("zhi_fair_mask", "zhi_fair_mask.png").z(1).opacity(0));
    const double strands[][3] = {{-230, 120, -20}, {-250, -40, -35}, {230, 110, 20},
                                 {250, -60, 35},   {-40, 330, -10},  {60, 325, 15}};
    for (const auto& s : strands) {
        hair.add(
            SceneNode::sprite("zafa", "zafa_mask.png").at(s[0], s[1]).rotation(s[2]).z(2).visible(false));
    }
    return hair;
}

void writeHairStyle(Output& out) {
    SceneNode::root()
        .add(littleGirl())
        .add(bust())
        .add(ownHair())
        .add(at(SceneNode::node("hair"), kHair).z(3))
        .writeAs(out, "fairMake2.csb");
}

}  // namespace

ARTGEN_GENERATOR("scenes_beauty", [](Output& out) {
    writeMask(out);
    writeHairWash(out);
    writeHairStyle(out);
});

}  // namespace artgen
