#pragma once
// A node's own swallowing touch listener with the node's scene-graph priority, handing
// the four touch phases to the node's onTouchBegan/Moved/Ended/Cancelled(Touch*).
// Menus and scroll views attach it to their tree's dispatcher when they enter the running scene
// and detach it on exit.

#include <functional>

#include "platform/base/RefPtr.h"
#include "platform/input/EventListenerTouchOneByOne.h"

namespace platform {

class EventDispatcher;
class Node;
class Touch;

class NodeTouchListener {
public:
    struct Handlers {
        std::function<bool(Touch*)> began;  // whether the owner claims the touch
        std::function<void(Touch*)> moved, ended, cancelled;
    };

    // Registers with `dispatcher` a listener calling `owner`'s four touch operations; nothing when
    // one is attached.
    template <typename Owner>
    void attach(EventDispatcher& dispatcher, Owner* owner) {
        attach(dispatcher, owner,
               Handlers{[owner](Touch* touch) { return owner->onTouchBegan(touch); },
                        [owner](Touch* touch) { owner->onTouchMoved(touch); },
                        [owner](Touch* touch) { owner->onTouchEnded(touch); },
                        [owner](Touch* touch) { owner->onTouchCancelled(touch); }});
    }
    void attach(EventDispatcher& dispatcher, Node* owner, Handlers handlers);
    // Unregisters the listener from the dispatcher it was attached to (nothing when none is).
    void detach();
    bool isAttached() const { return listener_ != nullptr; }

private:
    RefPtr<EventListenerTouchOneByOne> listener_;
    EventDispatcher* dispatcher_ = nullptr;  // while attached
};

}  // namespace platform
