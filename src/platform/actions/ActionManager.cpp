/*
 * Keeps a list of node and action pairs and steps them once per update. Removal has two phases:
 * kill marks an entry dead and stops its action, and removeDead erases marked entries once no
 * update is walking the list. Lookups and counts skip dead entries, so a removed action is gone
 * for callers at once.
 */
#include "platform/actions/ActionManager.h"

#include <algorithm>
#include <cassert>

#include "platform/actions/Action.h"
#include "platform/base/DeadEntries.h"
#include "platform/scene/Node.h"

namespace platform {

void ActionManager::addAction(Action* action, Node* target) {
    assert(action && target && "an action needs a target");
    if (!action || !target) return;
    auto entry = std::make_unique<Entry>();
    // Held without a reference, so a node's actions must be removed before the node is destroyed.
    entry->target = target;
    entry->action = action;
    // The list holds pointers, so growing it during an update does not move the Entry that
    // stepEntry has by reference.
    entries_.push_back(std::move(entry));
}

void ActionManager::removeAction(Action* action) {
    for (auto& entry : entries_) {
        if (!entry->dead && entry->action == action) {
            kill(*entry);
            // Stops at the first match: an action added twice needs two calls.
            break;
        }
    }
    removeDead();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    for (auto& entry : entries_) {
        if (!entry->dead && entry->target == target && entry->action->getTag() == tag) {
            kill(*entry);
            break;
        }
    }
    removeDead();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    for (auto& entry : entries_) {
        if (!entry->dead && entry->target == target) kill(*entry);
    }
    removeDead();
}

void ActionManager::clear() {
    for (auto& entry : entries_) {
        if (!entry->dead) kill(*entry);
    }
    removeDead();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const auto& entry : entries_) {
        if (!entry->dead && entry->target == target && entry->action->getTag() == tag) {
            return entry->action.get();
        }
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    return std::count_if(entries_.begin(), entries_.end(),
                         [target](const auto& entry) { return !entry->dead && entry->target == target; });
}

std::size_t ActionManager::size() const {
    return std::count_if(entries_.begin(), entries_.end(), [](const auto& entry) { return !entry->dead; });
}

void ActionManager::update(float dt) {
    updating_ = true;
    // Indexing up to a fixed count survives a push_back from inside a step, which would invalidate
    // iterators.
    std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *entries_[i];
        if (entry.dead || !entry.target->isRunning()) continue;
        stepEntry(entry, dt);
    }
    updating_ = false;
    removeDead();
}

void ActionManager::kill(Entry& entry) {
    // Marked before stop(), so a call back into the manager from there skips this entry.
    entry.dead = true;
    // An action that has not started was never bound to its target, so there is nothing to stop.
    if (entry.started) entry.action->stop();
}

void ActionManager::stepEntry(Entry& entry, float dt) {
    // A step may remove or release its own node (a call-function that removes it).
    RefPtr<Node> keepAlive(entry.target);
    RefPtr<Action> action = entry.action;
    if (!entry.started) {
        entry.started = true;
        action->startWithTarget(entry.target);
    }
    action->step(dt);
    // If the step removed this action, kill has already run; the check avoids a second stop().
    if (!entry.dead && action->isDone()) kill(entry);
}

void ActionManager::removeDead() {
    // While updating, the frame's loop still walks the list: it sweeps once it is done.
    if (!updating_) sweepDeadEntries(entries_);
}

}  // namespace platform
