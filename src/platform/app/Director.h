#pragma once
// The frame loop's owner: the running scene, the window size, and the one frame step
// both hosts call. tick() caches a bounded share of the pictures decoded ahead, runs timers,
// then actions, then (when asked) draws the scene, then the frame-end tasks, then drains the
// autorelease pool. It is the tree every node lives in (it installs itself when made) and its
// dispatcher's view of the scene graph.

#include <functional>
#include <vector>

#include "platform/actions/ActionManager.h"
#include "platform/app/WindowView.h"
#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/base/RefPtr.h"
#include "platform/input/EventDispatcher.h"
#include "platform/scene/NodeTree.h"
#include "platform/scheduler/Scheduler.h"

namespace platform {

class Renderer;
class Scene;

class Director final : public NodeTree, private SceneGraphView {
public:
    static Director& getInstance();

    // --- scene
    // Makes `scene` the running scene (it enters at once); a previous one exits and is cleaned up.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene) { runWithScene(scene); }
    Scene* getRunningScene() const { return runningScene_.get(); }

    // --- window (pixels); set by the host before launch
    void setWinSize(const Size& size) { winSize_ = size; }
    const Size& getWinSize() const override { return winSize_; }
    void setWindowView(WindowView* view) { view_ = view; }
    WindowView* getWindowView() const { return view_.get(); }
    // Not owned: the host keeps the renderer alive while it is set.
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* getRenderer() const override { return renderer_; }
    void setClearColor(const Color4B& color) { clearColor_ = color; }
    const Color4B& getClearColor() const { return clearColor_; }

    // --- frame loop
    // One frame of `dt` seconds; draws the running scene when `draw` is set and a renderer exists.
    // While stopped only the autorelease pool is drained.
    void tick(float dt, bool draw = true);
    // Runs once at the end of the next tick (after drawing), e.g. to read back a render target.
    void addFrameEndTask(std::function<void()> task) override;
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // Seconds per frame the host should aim for.
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }
    void setDisplayStats(bool show) { displayStats_ = show; }
    bool isDisplayStats() const { return displayStats_; }
    // Seconds of game time ticked so far.
    double getTotalTime() const { return totalTime_; }
    unsigned long getFrameCount() const { return frames_; }

    // Forgets cached textures (those still shown live on through their sprites).
    void purgeCachedData();

    Scheduler& getScheduler() { return scheduler_; }
    ActionManager& getActionManager() { return actionManager_; }
    EventDispatcher& getEventDispatcher() override { return eventDispatcher_; }

    // Back to the state of a fresh start: no scene, no timers, actions, listeners or tasks,
    // animating, time zero, pool drained. The window size, view and renderer stay.
    void reset();

private:
    Director();
    void drawScene();

    // --- the node tree: a node's actions and timers go to the director's managers
    void addAction(Action* action, Node* target) override { actionManager_.addAction(action, target); }
    void removeAction(Action* action) override { actionManager_.removeAction(action); }
    void removeActionByTag(int tag, Node* target) override { actionManager_.removeActionByTag(tag, target); }
    void removeAllActionsFromTarget(Node* target) override {
        actionManager_.removeAllActionsFromTarget(target);
    }
    Action* getActionByTag(int tag, const Node* target) const override {
        return actionManager_.getActionByTag(tag, target);
    }
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const override {
        return actionManager_.getNumberOfRunningActionsInTarget(target);
    }
    void scheduleRepeating(Node* target, const std::string& key, float interval,
                           TimerCallback callback) override {
        scheduler_.schedule(target, key, interval, Scheduler::kRepeatForever, std::move(callback));
    }
    void scheduleOnce(Node* target, const std::string& key, float delay, TimerCallback callback) override {
        scheduler_.schedule(target, key, delay, 1, std::move(callback));
    }
    void unschedule(Node* target, const std::string& key) override { scheduler_.unschedule(target, key); }
    bool isScheduled(const Node* target, const std::string& key) const override {
        return scheduler_.isScheduled(target, key);
    }
    void scheduleUpdate(Node* target) override { scheduler_.scheduleUpdate(target); }
    void unscheduleUpdate(Node* target) override { scheduler_.unscheduleUpdate(target); }
    void unscheduleAll(Node* target) override { scheduler_.unscheduleAll(target); }

    // --- the dispatcher's view of the running scene
    bool isRunning(const Node& node) const override;
    DrawOrder numberInDrawOrder(const std::unordered_set<const Node*>& wanted) const override;

    void runFrameEndTasks();

    RefPtr<Scene> runningScene_;
    Size winSize_{768, 1024};
    RefPtr<WindowView> view_;
    Renderer* renderer_ = nullptr;
    Color4B clearColor_{0, 0, 0, 255};

    bool animating_ = true;
    double animationInterval_ = 1.0 / 60;
    bool displayStats_ = false;
    double totalTime_ = 0;
    unsigned long frames_ = 0;
    std::vector<std::function<void()>> frameEndTasks_;

    Scheduler scheduler_;
    ActionManager actionManager_;
    EventDispatcher eventDispatcher_;
};

}  // namespace platform
