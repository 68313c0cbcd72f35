#pragma once
// The stage layer: holds the current stage controller, and every 240 s picks a
// bridesmaid task while none is pending.

#include "platform/scene/Layer.h"

namespace game {

class GameCoreLayer : public platform::Layer {
public:
    static GameCoreLayer* getInstance();

    // The current stage controller; null once the loader has removed it.
    virtual platform::Node* getUINode() const { return uiNode_; }
    virtual void setUINode(platform::Node* node) { uiNode_ = node; }

    // Makes `controller` the current stage and adds it (the previous one is removed by the loader).
    void addScene(platform::Node* controller);

    // Starts the task timer (first tick 240 s after entering).
    void onEnter() override;
    void onExit() override;
    // A task 1 to 3 when none is pending.
    void onTaskTick();

    // Forget the stage controller when it leaves, so that getUINode never points at a freed node.
    void removeChild(platform::Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

private:
    GameCoreLayer() = default;

    platform::Node* uiNode_ = nullptr;  // a child of the layer, not owned beyond that
};

}  // namespace game
