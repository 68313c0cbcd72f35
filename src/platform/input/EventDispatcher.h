#pragma once
// Hands touches and keys from the host to the listeners, in priority order:
// fixed priorities below zero (lowest first), then listeners tied to nodes, the node
// drawn on top first, then fixed priorities above zero. Listeners of nodes outside the
// running scene are not asked; hidden nodes' listeners are (their hit tests decide). Until it is
// given a view of the scene graph, no node is in the running scene.
// Adding or removing listeners while dispatching is safe:
// a removed listener is not called again; an added one hears the next event.

#include <cstddef>
#include <map>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/RefPtr.h"
#include "platform/input/Event.h"
#include "platform/input/EventListener.h"
#include "platform/input/KeyCode.h"
#include "platform/input/SceneGraphView.h"
#include "platform/input/Touch.h"

namespace platform {

class EventListenerTouchOneByOne;
class Node;

class EventDispatcher {
public:
    // Not owned: the view outlives the dispatcher's use of it.
    void setSceneGraphView(const SceneGraphView* view) { sceneGraph_ = view; }

    // Retains the listener; it is asked while `node` is in the running scene.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Retains the listener; priority 0 belongs to node listeners and is refused.
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node);
    // Forgets every listener and every touch in progress (the director's reset).
    void removeAllEventListeners();
    std::size_t getListenerCount() const { return listeners_.size(); }

    // The host's entry points; points are world space. Began answers whether a listener claimed it.
    bool dispatchTouchBegan(int id, const Vec2& worldPoint);
    void dispatchTouchMoved(int id, const Vec2& worldPoint);
    void dispatchTouchEnded(int id, const Vec2& worldPoint);
    void dispatchTouchCancelled(int id, const Vec2& worldPoint);
    void dispatchKey(KeyCode code, bool pressed);

    // The touch with that id while the finger is down, else null.
    Touch* getActiveTouch(int id) const;

private:
    void add(EventListener* listener, Node* node, int priority);
    void detach(EventListener* listener);
    // The enabled listeners of `type` that may be asked now, in the order to ask them.
    std::vector<RefPtr<EventListener>> orderedListeners(EventListener::Type type) const;
    void finishTouch(int id, const Vec2& worldPoint, Event::TouchPhase phase);
    bool isAskable(const EventListener& listener) const;

    const SceneGraphView* sceneGraph_ = nullptr;
    std::vector<RefPtr<EventListener>> listeners_;  // in order of registration
    std::map<int, RefPtr<Touch>> activeTouches_;
    Event touchEvent_{Event::Type::Touch};
    Event keyEvent_{Event::Type::Keyboard};
};

}  // namespace platform
