// Entry point of the web build: the page passes its URL parameters as the command
// line (see shell.html), the browser's frame callback drives the game.
#include <emscripten.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/app/AppDelegate.h"
#include "game/app/GameLoader.h"
#include "game/app/GameMain.h"
#include "game/app/StageTable.h"
#include "game/core/GameUiLayer.h"
#include "host/HostOptions.h"
#include "host/web/WebHost.h"
#include "platform/app/Director.h"
#include "platform/scene/Scene.h"

namespace {

// Lives for the whole page: the frame callback outlives main().
host::WebHost* webHost = nullptr;

// The first shown node of that name or picture (and tag, unless negative) under `node`, depth first.
const platform::Node* findShown(const platform::Node* node, const std::string& name, int tag) {
    if (!node->isVisible()) return nullptr;
    if ((node->getName() == name || node->getPictureName() == name) && (tag < 0 || node->getTag() == tag))
        return node;
    for (const platform::Node* child : node->getChildren())
        if (const platform::Node* found = findShown(child, name, tag)) return found;
    return nullptr;
}

void onFrame() {
    if (!webHost->frame()) emscripten_cancel_main_loop();
}

}  // namespace

extern "C" {
// The page's back gesture (history popstate).
EMSCRIPTEN_KEEPALIVE void wedding_back() {
    if (webHost) webHost->back();
}

// Where a node (by name or picture) of the running scene is, for the browser test to touch it: left, top,
// width and height as fractions of the game's frame (top-left origin), then the frame's width and height
// (the canvas shows it fitted in, with bars when their shapes differ); null when no such node is shown.
EMSCRIPTEN_KEEPALIVE const float* wedding_node_box(const char* name, int tag) {
    static float box[6];
    const platform::Director& director = platform::Director::getInstance();
    const platform::Scene* scene = director.getRunningScene();
    const platform::Node* node = scene ? findShown(scene, name, tag) : nullptr;
    if (!node) return nullptr;
    platform::Size content = node->getContentSize();
    platform::Rect world = node->getNodeToWorldTransform().applyRect({0, 0, content.width, content.height});
    platform::Size frame = director.getWinSize();
    box[0] = world.getMinX() / frame.width;
    box[1] = 1 - world.getMaxY() / frame.height;
    box[2] = world.size.width / frame.width;
    box[3] = world.size.height / frame.height;
    box[4] = frame.width;
    box[5] = frame.height;
    return box;
}

// The browser test's way through every stage, as the street's shops lead there: changes to the stage
// of that type (game/app/SceneType.h) through the curtain. False for a type that is not a stage.
EMSCRIPTEN_KEEPALIVE int wedding_enter_stage(int type) {
    const game::StageRow* row = game::StageTable::find(static_cast<game::SCENETYPE>(type));
    if (!row || !row->built) return 0;
    game::GameMain::getInstance()->onStage(row->type);
    return 1;
}

// Whether a curtain (or the logo's quick swap) is changing the stage now.
EMSCRIPTEN_KEEPALIVE int wedding_changing_stage() {
    for (const platform::Node* child : game::GameUiLayer::getInstance()->getChildren())
        if (dynamic_cast<const game::GameLoader*>(child)) return 1;
    return 0;
}
}

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv, argv + argc);
    std::string error;
    auto options = host::HostOptions::parse(arguments, error);
    if (!options) {
        std::fprintf(stderr, "%s: %s\n", host::HostOptions::kProgramName, error.c_str());
        return 2;
    }
    // The packed assets and a folder for photos, in the module's file system.
    if (options->assetDirectory.empty()) options->assetDirectory = "/assets";
    if (options->picturesDirectory.empty()) options->picturesDirectory = "/pictures";

    auto* app = new game::AppDelegate;
    webHost = new host::WebHost(*options, *app);
    if (!webHost->start()) return 1;
    emscripten_set_main_loop(onFrame, 0, 1);
    return 0;
}
