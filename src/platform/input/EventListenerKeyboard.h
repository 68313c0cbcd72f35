#pragma once
// Key presses and releases. Every enabled keyboard listener hears every key.

#include <functional>

#include "platform/input/EventListener.h"
#include "platform/input/KeyCode.h"

namespace platform {

class Event;

class EventListenerKeyboard : public EventListener {
public:
    using Callback = std::function<void(KeyCode, Event*)>;

    static EventListenerKeyboard* create();

    Callback onKeyPressed;
    Callback onKeyReleased;

private:
    EventListenerKeyboard() : EventListener(Type::Keyboard) {}
};

}  // namespace platform
