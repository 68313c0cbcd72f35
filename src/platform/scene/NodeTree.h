#pragma once
// What a node needs from the tree it lives in: somewhere to run its actions and timers, the
// event dispatcher that holds its listeners, the window size and the renderer. The director
// provides it (it installs itself when it is made); the scene graph sees only this interface,
// so nodes sit below the folders that drive them.
//
// There is one tree for every node, made or not yet entered: a node may start actions and
// timers before it enters the running scene, and they wait for it there, in the order they
// were started. A program with no director (a loader on its own) gets a detached tree that
// runs nothing.

#include <cstddef>
#include <functional>
#include <string>

#include "platform/base/Geometry.h"

namespace platform {

class Action;
class EventDispatcher;
class Node;
class Renderer;

class NodeTree {
public:
    using TimerCallback = std::function<void(float elapsed)>;

    // The installed tree, or the detached one while none is.
    static NodeTree& get();
    // Makes `tree` the one every node uses (null takes it away again).
    static void install(NodeTree* tree);

    // --- actions (see ActionManager)
    virtual void addAction(Action* action, Node* target) = 0;
    virtual void removeAction(Action* action) = 0;
    virtual void removeActionByTag(int tag, Node* target) = 0;
    virtual void removeAllActionsFromTarget(Node* target) = 0;
    virtual Action* getActionByTag(int tag, const Node* target) const = 0;
    virtual std::size_t getNumberOfRunningActionsInTarget(const Node* target) const = 0;

    // --- timers (see Scheduler)
    virtual void scheduleRepeating(Node* target, const std::string& key, float interval,
                                   TimerCallback callback) = 0;
    virtual void scheduleOnce(Node* target, const std::string& key, float delay, TimerCallback callback) = 0;
    virtual void unschedule(Node* target, const std::string& key) = 0;
    virtual bool isScheduled(const Node* target, const std::string& key) const = 0;
    virtual void scheduleUpdate(Node* target) = 0;
    virtual void unscheduleUpdate(Node* target) = 0;
    virtual void unscheduleAll(Node* target) = 0;

    // --- touches and keys
    virtual EventDispatcher& getEventDispatcher() = 0;

    // --- window and drawing
    virtual const Size& getWinSize() const = 0;
    // Null while the host has none.
    virtual Renderer* getRenderer() const = 0;
    // Runs once at the end of the next frame, after drawing.
    virtual void addFrameEndTask(std::function<void()> task) = 0;

protected:
    ~NodeTree() = default;  // never deleted through the interface
};

}  // namespace platform
