/*
 * Keeps the registered listeners and the fingers now down, and passes touches and keys to
 * listeners in a fixed order. Each dispatch takes its own ordered list from orderedListeners and
 * asks isAskable again before a callback, because an earlier callback may have removed or disabled
 * a later listener. A touch is offered to listeners when it begins; the ones that accept it claim
 * its id, and only claimants hear of its moves and its end. Touch callbacks share one event
 * object, whose phase is set before the listeners are called.
 */
#include "platform/input/EventDispatcher.h"

#include <algorithm>
#include <unordered_set>

#include "platform/base/Log.h"
#include "platform/input/EventListenerKeyboard.h"
#include "platform/input/EventListenerTouchOneByOne.h"

namespace platform {

namespace {

// The cast is unchecked, so callers must first know that the listener's type is TouchOneByOne,
// from getType() or from a list orderedListeners made for that type.
EventListenerTouchOneByOne* asTouchListener(EventListener* listener) {
    return static_cast<EventListenerTouchOneByOne*>(listener);
}

}  // namespace

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!node) {
        log("INPUT: a node listener needs a node");
        return;
    }
    add(listener, node, 0);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    // Listeners without a node are placed by the sign of their priority, below zero ahead of the
    // node listeners and above zero behind them, so zero would have no side of its own.
    if (priority == 0) {
        log("INPUT: fixed priority 0 is reserved for node listeners");
        return;
    }
    add(listener, nullptr, priority);
}

void EventDispatcher::add(EventListener* listener, Node* node, int priority) {
    if (!listener) return;
    // A listener holds one node and one priority, so it can be registered only once at a time;
    // after detach clears the flag it may be added again.
    if (listener->registered_) {
        log("INPUT: listener added twice");
        return;
    }
    listener->registered_ = true;
    listener->node_ = node;
    listener->fixedPriority_ = priority;
    listeners_.emplace_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    if (it == listeners_.end()) return;
    // The list may hold the last reference, and detach still writes to the listener after the
    // erase.
    RefPtr<EventListener> keep = *it;
    listeners_.erase(it);
    detach(listener);
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    std::vector<RefPtr<EventListener>> removed;
    std::erase_if(listeners_, [&](const RefPtr<EventListener>& listener) {
        if (listener->node_ != node) return false;
        removed.push_back(listener);
        return true;
    });
    for (auto& listener : removed) detach(listener.get());
}

// Forgetting the active touches as well means that later moves and ends of fingers still down find
// no entry and are ignored.
void EventDispatcher::removeAllEventListeners() {
    std::vector<RefPtr<EventListener>> removed;
    removed.swap(listeners_);
    for (auto& listener : removed) detach(listener.get());
    activeTouches_.clear();
}

void EventDispatcher::detach(EventListener* listener) {
    listener->registered_ = false;
    listener->node_ = nullptr;
    if (listener->getType() == EventListener::Type::TouchOneByOne)
        asTouchListener(listener)->claimed_.clear();
}

// A listener without a node needs only to be registered and enabled; one with a node also needs a
// scene graph that reports the node as running.
bool EventDispatcher::isAskable(const EventListener& listener) const {
    if (!listener.registered_ || !listener.enabled_) return false;
    return !listener.node_ || (sceneGraph_ && sceneGraph_->isRunning(*listener.node_));
}

// Returns counted references, so a listener removed during a dispatch stays alive until the loop
// is done. For example, fixed priorities 3 and -5 with nodes numbered 2 and 7 in draw order give
// -5, node 7, node 2, 3. Equal priorities, and listeners on the same node, keep the order they
// were added in.
std::vector<RefPtr<EventListener>> EventDispatcher::orderedListeners(EventListener::Type type) const {
    std::vector<RefPtr<EventListener>> before, nodes, after;
    std::unordered_set<const Node*> wanted;
    for (const auto& listener : listeners_) {
        if (listener->getType() != type || !isAskable(*listener)) continue;
        if (listener->node_) {
            nodes.push_back(listener);
            wanted.insert(listener->node_);
        } else {
            (listener->fixedPriority_ < 0 ? before : after).push_back(listener);
        }
    }
    auto byPriority = [](const auto& a, const auto& b) { return a->fixedPriority_ < b->fixedPriority_; };
    std::stable_sort(before.begin(), before.end(), byPriority);
    std::stable_sort(after.begin(), after.end(), byPriority);

    SceneGraphView::DrawOrder order;
    if (sceneGraph_) order = sceneGraph_->numberInDrawOrder(wanted);
    // Nodes that run but are not under the running scene (a detached subtree) are not asked.
    std::erase_if(nodes, [&](const auto& listener) { return !order.count(listener->node_); });
    // Higher draw numbers come first, so what is drawn last is asked first. The erase above leaves
    // only nodes that have a number, so order[] never inserts a default one here.
    std::stable_sort(nodes.begin(), nodes.end(),
                     [&](const auto& a, const auto& b) { return order[a->node_] > order[b->node_]; });

    before.insert(before.end(), nodes.begin(), nodes.end());
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

bool EventDispatcher::dispatchTouchBegan(int id, const Vec2& worldPoint) {
    // A began for a finger still down means the host lost its end: close it first.
    if (activeTouches_.count(id)) finishTouch(id, worldPoint, Event::TouchPhase::Cancelled);
    RefPtr<Touch> touch = Touch::create(id, worldPoint);
    activeTouches_[id] = touch;
    // Set only after the possible cancel above, which leaves Cancelled in the shared event.
    touchEvent_.setTouchPhase(Event::TouchPhase::Began);
    bool claimed = false;
    for (auto& listener : orderedListeners(EventListener::Type::TouchOneByOne)) {
        auto* touchListener = asTouchListener(listener.get());
        if (!isAskable(*touchListener) || !touchListener->onTouchBegan) continue;
        if (!touchListener->onTouchBegan(touch.get(), &touchEvent_)) continue;
        claimed = true;
        // The callback may have removed its own listener, and detach has then already cleared the
        // claims; claiming now would leave a stale id on it.
        if (touchListener->registered_) touchListener->claim(id);
        if (touchListener->swallowTouches_) break;
    }
    return claimed;
}

void EventDispatcher::dispatchTouchMoved(int id, const Vec2& worldPoint) {
    auto it = activeTouches_.find(id);
    if (it == activeTouches_.end()) return;
    // A counted copy keeps the touch alive if a callback ends this finger and so erases the map
    // entry.
    RefPtr<Touch> touch = it->second;
    touch->moveTo(worldPoint);
    touchEvent_.setTouchPhase(Event::TouchPhase::Moved);
    for (auto& listener : orderedListeners(EventListener::Type::TouchOneByOne)) {
        auto* touchListener = asTouchListener(listener.get());
        if (!isAskable(*touchListener) || !touchListener->hasClaimed(id)) continue;
        if (touchListener->onTouchMoved) touchListener->onTouchMoved(touch.get(), &touchEvent_);
    }
}

void EventDispatcher::dispatchTouchEnded(int id, const Vec2& worldPoint) {
    finishTouch(id, worldPoint, Event::TouchPhase::Ended);
}

void EventDispatcher::dispatchTouchCancelled(int id, const Vec2& worldPoint) {
    finishTouch(id, worldPoint, Event::TouchPhase::Cancelled);
}

// The entry is erased before any callback runs, so getActiveTouch gives null for this id inside
// them, and a second end or cancel for it does nothing.
void EventDispatcher::finishTouch(int id, const Vec2& worldPoint, Event::TouchPhase phase) {
    auto it = activeTouches_.find(id);
    if (it == activeTouches_.end()) return;
    RefPtr<Touch> touch = it->second;
    activeTouches_.erase(it);
    // Handlers may keep the raw pointer until the frame ends.
    touch->retain();
    touch->autorelease();
    if (touch->getLocation() != worldPoint) touch->moveTo(worldPoint);
    touchEvent_.setTouchPhase(phase);
    for (auto& listener : orderedListeners(EventListener::Type::TouchOneByOne)) {
        auto* touchListener = asTouchListener(listener.get());
        if (!touchListener->hasClaimed(id)) continue;
        // Released before the askable test, so the claim ends even when the callback is skipped.
        touchListener->release(id);
        if (!isAskable(*touchListener)) continue;
        auto& callback =
            phase == Event::TouchPhase::Ended ? touchListener->onTouchEnded : touchListener->onTouchCancelled;
        if (callback) callback(touch.get(), &touchEvent_);
    }
    // Claims of listeners that were not askable (their node left the scene) end here too.
    for (auto& listener : listeners_) {
        if (listener->getType() == EventListener::Type::TouchOneByOne)
            asTouchListener(listener.get())->release(id);
    }
}

// Keys have no claiming or swallowing: every keyboard listener still askable at its turn gets the
// key.
void EventDispatcher::dispatchKey(KeyCode code, bool pressed) {
    for (auto& listener : orderedListeners(EventListener::Type::Keyboard)) {
        auto* keyListener = static_cast<EventListenerKeyboard*>(listener.get());
        if (!isAskable(*keyListener)) continue;
        auto& callback = pressed ? keyListener->onKeyPressed : keyListener->onKeyReleased;
        if (callback) callback(code, &keyEvent_);
    }
}

Touch* EventDispatcher::getActiveTouch(int id) const {
    auto it = activeTouches_.find(id);
    return it == activeTouches_.end() ? nullptr : it->second.get();
}

}  // namespace platform
