/*
 * Gives nodes one global access point for actions, timers, events and the window size. Callers get
 * the installed tree, or else a detached one that drops actions, timers and frame-end tasks, so
 * nodes can be built and destroyed with no director.
 */
#include "platform/scene/NodeTree.h"

#include "platform/input/EventDispatcher.h"

namespace platform {

namespace {

// The tree of a program with no director: no frame ever runs, so nothing is kept.
class DetachedTree final : public NodeTree {
public:
    void addAction(Action*, Node*) override {}
    void removeAction(Action*) override {}
    void removeActionByTag(int, Node*) override {}
    void removeAllActionsFromTarget(Node*) override {}
    Action* getActionByTag(int, const Node*) const override { return nullptr; }
    std::size_t getNumberOfRunningActionsInTarget(const Node*) const override { return 0; }

    void scheduleRepeating(Node*, const std::string&, float, TimerCallback) override {}
    void scheduleOnce(Node*, const std::string&, float, TimerCallback) override {}
    void unschedule(Node*, const std::string&) override {}
    bool isScheduled(const Node*, const std::string&) const override { return false; }
    void scheduleUpdate(Node*) override {}
    void unscheduleUpdate(Node*) override {}
    void unscheduleAll(Node*) override {}

    // A real dispatcher, because callers get a reference and cannot be handed null.
    EventDispatcher& getEventDispatcher() override { return dispatcher_; }

    const Size& getWinSize() const override { return winSize_; }
    Renderer* getRenderer() const override { return nullptr; }
    void addFrameEndTask(std::function<void()>) override {}

private:
    EventDispatcher dispatcher_;
    // Layers created while no tree is installed take this size.
    Size winSize_{768, 1024};
};

NodeTree* installed = nullptr;

}  // namespace

NodeTree& NodeTree::get() {
    if (installed) return *installed;
    static DetachedTree* detached = new DetachedTree();  // never freed: nodes reach it from their destructors
    return *detached;
}

// The caller keeps ownership. Passing null brings back the detached tree, and registrations made
// with the previous tree are not carried over.
void NodeTree::install(NodeTree* tree) { installed = tree; }

}  // namespace platform
