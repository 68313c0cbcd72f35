/*
 * Keeps a plain pointer to the current stage controller beside its entry in the child list, and
 * hands out a task number on a 240 s timer while none is pending in GameData.
 */
#include "game/core/GameCoreLayer.h"

#include "game/core/GameData.h"
#include "game/core/GameRandom.h"
#include "game/core/GameReset.h"

namespace game {

namespace {
constexpr const char* kTaskKey = "GameCoreLayer.task";
constexpr float kTaskSeconds = 240.0f;
}  // namespace

GameCoreLayer* GameCoreLayer::getInstance() {
    static GameCoreLayer* instance = [] {
        auto* layer = new GameCoreLayer();
        layer->init();
        GameReset::addLayer(layer);
        return layer;
    }();
    return instance;
}

void GameCoreLayer::addScene(platform::Node* controller) {
    if (!controller) return;
    setUINode(controller);
    addChild(controller, 0);
}

void GameCoreLayer::onEnter() {
    platform::Layer::onEnter();
    schedule(kTaskKey, kTaskSeconds, [this](float) { onTaskTick(); });
}

void GameCoreLayer::onExit() {
    unschedule(kTaskKey);
    platform::Layer::onExit();
}

void GameCoreLayer::onTaskTick() {
    GameData* data = GameData::getInstance();
    // mod(3) + 1 avoids the 0 that means no task. A tick that finds a task pending leaves it
    // alone, so the next chance comes 240 s later.
    if (data->getTaskNum() == 0) data->setTaskNum(GameRandom::mod(3) + 1);
}

void GameCoreLayer::removeChild(platform::Node* child, bool cleanup) {
    // Cleared before the base call, which may free the node.
    if (child && child == uiNode_) setUINode(nullptr);
    platform::Layer::removeChild(child, cleanup);
}

void GameCoreLayer::removeAllChildrenWithCleanup(bool cleanup) {
    setUINode(nullptr);
    platform::Layer::removeAllChildrenWithCleanup(cleanup);
}

}  // namespace game
