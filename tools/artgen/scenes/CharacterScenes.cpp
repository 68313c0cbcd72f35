// The character scenes: the bride's head in the makeup stage, and the full
// figures of the bride, the bridesmaid and the groom with the slots the outfit
// fills. Every slot comes from the one character geometry the pictures use.
#include "Registry.h"
#include "characters/CharacterGeometry.h"
#include "scenes/SceneNode.h"

namespace artgen {
namespace {

namespace chars = characters;
using chars::Slot;
using chars::Vec;

// Slot pictures that are part of the scene itself (bodies, faces, eyelids);
// every other slot is an empty node the game fills.
std::string fixedPicture(std::string_view slot, const std::string& character) {
    if (slot == "body") return character + "_dressup.png";
    if (character == "girl" && slot == "face") return "face_dressup.png";
    if (character == "girl" && slot == "yanpi") return "yanpi_dressup.png";
    return "";
}

// A garment slot has the size of the pictures it holds, centred on its position, so that a drop
// or a touch is measured against where the garment is drawn and not against its centre point.
SceneNode slotNode(const Slot& slot, const std::string& character) {
    const std::string name(slot.name);
    const std::string picture = fixedPicture(slot.name, character);
    if (!picture.empty()) return SceneNode::sprite(name, picture).at(slot.centre.x, slot.centre.y).z(slot.z);
    return SceneNode::node(name)
        .size(slot.size.width, slot.size.height)
        .anchor(0.5, 0.5)
        .at(slot.centre.x, slot.centre.y)
        .z(slot.z);
}

// The speech bubble: the frame and every line of words on one spot, all shown
// and hidden by the dialogue.
SceneNode bubble(const Slot& holder, const std::string& frame, const std::vector<std::string>& lines) {
    SceneNode node = SceneNode::node("duihua").at(holder.centre.x, holder.centre.y).z(holder.z);
    node.add(SceneNode::sprite(frame, frame + ".png").z(0));
    for (const std::string& line : lines) node.add(SceneNode::sprite(line, line + ".png").z(1));
    return node;
}

template <std::size_t N>
SceneNode figure(const std::array<Slot, N>& slots, chars::Size size, const std::string& character,
                 double bottom) {
    SceneNode girl = SceneNode::node("girl").size(size.width, size.height).anchor(0.5, 0).at(384, bottom);
    for (const Slot& slot : slots) {
        if (slot.name != "duihua") girl.add(slotNode(slot, character));
    }
    return girl;
}

void writeBride(Output& out) {
    SceneNode girl = figure(chars::kBrideSlots, chars::bride::kFigure, "girl", 20);
    girl.add(bubble(chars::slotOf(chars::kBrideSlots, "duihua"), "girl_diuhuak",
                    {"g_pretty_1", "g_go_1", "g_church_2", "g_seaside_2", "g_shopping_2"}));
    SceneNode::root().add(girl).writeAs(out, "dressup.csb");
}

void writeBridesmaid(Output& out) {
    SceneNode girl = figure(chars::kFriendSlots, chars::friend_::kFigure, "friend", 20);
    girl.add(bubble(chars::slotOf(chars::kFriendSlots, "duihua"), "friend_duihuak",
                    {"f_thanks_1", "f_but_2", "f_church_2", "f_seaside_2", "f_shopping_2"}));
    SceneNode::root().add(girl).writeAs(out, "friend.csb");
}

void writeGroom(Output& out) {
    SceneNode::root()
        .add(figure(chars::kGroomSlots, chars::groom::kFigure, "man", 10))
        .writeAs(out, "man.csb");
}

// The makeup head: face centre left of the list panel and above the tools.
constexpr Vec kMakeupFace{384, 640};

SceneNode makeupFace(const Slot& slot) {
    SceneNode face = SceneNode::sprite("face", "face_makeup.png").at(kMakeupFace.x, kMakeupFace.y).z(slot.z);
    const struct {
        std::string_view name;
        const char* picture;
    } layers[] = {{"eye_shadow", "eye_shadow_kongbai.png"},
                  {"blush", "blush1_kongbai.png"},
                  {"lipstick", "mouth_kongbai.png"},
                  {"eyebrow", "eyebrows_makeup.png"},
                  {"browbrush", "brow_kongbai.png"}};
    for (const Slot& layer : chars::kFaceLayers) {
        if (layer.name == "eye") {
            face.add(SceneNode::node("eye").at(layer.centre.x, layer.centre.y).z(layer.z));
            continue;
        }
        for (const auto& l : layers) {
            if (l.name == layer.name) {
                face.add(SceneNode::sprite(std::string(l.name), l.picture)
                             .at(layer.centre.x, layer.centre.y)
                             .z(layer.z));
            }
        }
    }
    return face;
}

void writeMakeup(Output& out) {
    SceneNode root = SceneNode::root();
    for (const Slot& slot : chars::kMakeupSlots) {
        if (slot.name == "face") {
            root.add(makeupFace(slot));
        } else if (slot.name == "body") {
            root.add(SceneNode::sprite("body", "body_makeup.png")
                         .at(kMakeupFace.x + slot.centre.x, kMakeupFace.y + slot.centre.y)
                         .z(slot.z));
        } else {
            root.add(SceneNode::node(std::string(slot.name))
                         .at(kMakeupFace.x + slot.centre.x, kMakeupFace.y + slot.centre.y)
                         .z(slot.z));
        }
    }
    root.writeAs(out, "makeup.csb");
}

}  // namespace

ARTGEN_GENERATOR("scenes_characters", [](Output& out) {
    writeBride(out);
    writeBridesmaid(out);
    writeGroom(out);
    writeMakeup(out);
});

}  // namespace artgen
