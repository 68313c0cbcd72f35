// The small modal cards: the exit question, the closed-shop notice, the
// bridesmaid's verdict and the furniture notice. Each is a card in the middle
// of the design with its buttons on the lower edge.
#include "Registry.h"
#include "scenes/Layout.h"
#include "scenes/SceneNode.h"

namespace artgen {
namespace {

constexpr double kCardY = 540;
constexpr double kButtonY = kCardY - layout::kDialogHeight / 2.0 + 20;

SceneNode card(const std::string& name, const std::string& picture) {
    return SceneNode::sprite(name, picture).at(384, kCardY);
}

SceneNode button(const std::string& name, const std::string& picture, double x) {
    return SceneNode::sprite(name, picture).at(x, kButtonY).z(2);
}

void writeYesNo(Output& out) {
    SceneNode::root()
        .add(card("yesno_bg", "yesno_bg.png"))
        .add(button("yes", "yes_btn.png", 384 - 130))
        .add(button("no", "no_btn.png", 384 + 130))
        .writeAs(out, "yesno.csb");
}

void writeNoOpen(Output& out) {
    SceneNode::root()
        .add(card("noopen_bg", "noopen_bg.png"))
        .add(button("goBtn", "ok_btn.png", 384))
        .writeAs(out, "noopen.csb");
}

void writeTaskFlag(Output& out) {
    // Both verdicts sit on the same spot; the panel shows one of them.
    SceneNode::root()
        .add(card("friendlike_tishik", "friendlike_tishik.png"))
        .add(card("didntlike_tishik", "didntlike_tishik.png"))
        .add(button("goBtn", "go_btn.png", 384))
        .writeAs(out, "taskFlag.csb");
}

void writeNoJiaju(Output& out) {
    SceneNode::root()
        .add(card("nojiaju_bg", "nojiaju_bg.png"))
        .add(button("OK_tishik", "ok_btn.png", 384))
        .writeAs(out, "noJiaju.csb");
}

}  // namespace

ARTGEN_GENERATOR("scenes_dialogs", [](Output& out) {
    writeYesNo(out);
    writeNoOpen(out);
    writeTaskFlag(out);
    writeNoJiaju(out);
});

}  // namespace artgen
