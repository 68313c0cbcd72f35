#pragma once
// Runs the actions of every node, in the order they were started. A node's actions wait
// while it is not in the running scene; they start (take their start state) on the first
// frame they run. Actions added during a frame are first stepped in the next one.

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/actions/Action.h"
#include "platform/base/RefPtr.h"

namespace platform {

class Node;

class ActionManager {
public:
    // Retains `action` until it is done or removed.
    void addAction(Action* action, Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    // Every action of every node (the director's reset).
    void clear();

    // The first action with that tag still running on `target`, or null.
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    std::size_t size() const;

    // Steps every action whose target is running by `dt` seconds.
    void update(float dt);

private:
    struct Entry {
        Node* target = nullptr;
        RefPtr<Action> action;
        bool started = false;
        bool dead = false;
    };

    void kill(Entry& entry);
    void stepEntry(Entry& entry, float dt);
    void removeDead();

    std::vector<std::unique_ptr<Entry>> entries_;
    bool updating_ = false;
};

}  // namespace platform
