/*
 * Creates autoreleased touch listeners and looks up or drops the touch ids one has claimed.
 * Dropping an id that was not claimed changes nothing.
 */
#include "platform/input/EventListenerTouchOneByOne.h"

#include <algorithm>

namespace platform {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* listener = new EventListenerTouchOneByOne();
    listener->autorelease();
    return listener;
}

bool EventListenerTouchOneByOne::hasClaimed(int touchId) const {
    return std::find(claimed_.begin(), claimed_.end(), touchId) != claimed_.end();
}

void EventListenerTouchOneByOne::release(int touchId) { std::erase(claimed_, touchId); }

}  // namespace platform
