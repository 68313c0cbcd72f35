#include "platform/app/Director.h"

#include "platform/base/AutoreleasePool.h"
#include "platform/image/TextureCache.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"

namespace platform {

namespace {

void numberDrawnNodes(const Node* node, const std::unordered_set<const Node*>& wanted,
                      SceneGraphView::DrawOrder& order, int& counter) {
    const auto& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        numberDrawnNodes(children[i], wanted, order, counter);
    }
    if (wanted.count(node)) order[node] = counter++;
    for (; i < children.size(); ++i) numberDrawnNodes(children[i], wanted, order, counter);
}

// Made before main wherever the director is linked in, so that nodes made before anyone asks
// for the director already find their tree.
[[maybe_unused]] const Director& kMadeAtStart = Director::getInstance();

}  // namespace

Director& Director::getInstance() {
    static Director* director = new Director();  // never freed: nodes reach it from their destructors
    return *director;
}

Director::Director() {
    NodeTree::install(this);
    eventDispatcher_.setSceneGraphView(this);
}

bool Director::isRunning(const Node& node) const { return node.isRunning(); }

SceneGraphView::DrawOrder Director::numberInDrawOrder(const std::unordered_set<const Node*>& wanted) const {
    DrawOrder order;
    int counter = 0;
    if (runningScene_) numberDrawnNodes(runningScene_.get(), wanted, order, counter);
    return order;
}

void Director::runWithScene(Scene* scene) {
    RefPtr<Scene> old = runningScene_;
    runningScene_ = scene;
    if (old && old != scene) {
        old->onExit();
        old->cleanup();
    }
    if (scene && scene != old) scene->onEnter();
}

void Director::tick(float dt, bool draw) {
    if (animating_) {
        totalTime_ += dt;
        ++frames_;
        // Before the timers, so a stage built in this frame finds what was decoded for it.
        TextureCache::getInstance().uploadPrefetched();
        scheduler_.update(dt);
        actionManager_.update(dt);
        if (draw) drawScene();
        runFrameEndTasks();
    }
    AutoreleasePool::getInstance().drain();
}

void Director::addFrameEndTask(std::function<void()> task) {
    if (task) frameEndTasks_.push_back(std::move(task));
}

void Director::drawScene() {
    if (!renderer_ || !runningScene_) return;
    renderer_->beginFrame(clearColor_);
    runningScene_->visit(*renderer_, VisitState{});
    renderer_->endFrame();
}

void Director::runFrameEndTasks() {
    // Tasks added by these tasks wait for the next frame.
    std::vector<std::function<void()>> tasks;
    tasks.swap(frameEndTasks_);
    for (auto& task : tasks) task();
}

void Director::purgeCachedData() { TextureCache::getInstance().purge(); }

void Director::reset() {
    runWithScene(nullptr);
    scheduler_.clear();
    actionManager_.clear();
    eventDispatcher_.removeAllEventListeners();
    frameEndTasks_.clear();
    animating_ = true;
    animationInterval_ = 1.0 / 60;
    displayStats_ = false;
    totalTime_ = 0;
    frames_ = 0;
    AutoreleasePool::getInstance().drain();
}

}  // namespace platform
