/*
 * Builds an autoreleased keyboard listener; a caller who keeps it must retain it.
 */
#include "platform/input/EventListenerKeyboard.h"

namespace platform {

EventListenerKeyboard* EventListenerKeyboard::create() {
    auto* listener = new EventListenerKeyboard();
    listener->autorelease();
    return listener;
}

}  // namespace platform
