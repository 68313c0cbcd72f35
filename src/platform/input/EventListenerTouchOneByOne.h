#pragma once
// Touches one at a time. onTouchBegan answers whether the listener claims the touch;
// only claimers hear of its moves and end. A claimer that swallows keeps the touch from
// every listener asked after it.

#include <functional>
#include <vector>

#include "platform/input/EventListener.h"

namespace platform {

class Event;
class Touch;

class EventListenerTouchOneByOne : public EventListener {
public:
    using BeganCallback = std::function<bool(Touch*, Event*)>;
    using Callback = std::function<void(Touch*, Event*)>;

    static EventListenerTouchOneByOne* create();

    BeganCallback onTouchBegan;
    Callback onTouchMoved;
    Callback onTouchEnded;
    Callback onTouchCancelled;

    bool isSwallowTouches() const { return swallowTouches_; }
    void setSwallowTouches(bool swallow) { swallowTouches_ = swallow; }

    // The touches (by id) this listener claimed and that have not ended yet.
    bool hasClaimed(int touchId) const;

private:
    friend class EventDispatcher;

    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}
    void claim(int touchId) { claimed_.push_back(touchId); }
    void release(int touchId);

    bool swallowTouches_ = false;
    std::vector<int> claimed_;
};

}  // namespace platform
