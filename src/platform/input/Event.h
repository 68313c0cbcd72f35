#pragma once
// What is being dispatched, handed to listeners beside the touch or key. The dispatcher
// keeps one per kind, so the pointer stays valid for the life of the program.

namespace platform {

class Event {
public:
    enum class Type { Touch, Keyboard };
    enum class TouchPhase { None, Began, Moved, Ended, Cancelled };

    explicit Event(Type type) : type_(type) {}

    Type getType() const { return type_; }
    // The phase of the touch being dispatched (None for keys).
    TouchPhase getTouchPhase() const { return phase_; }
    void setTouchPhase(TouchPhase phase) { phase_ = phase; }

private:
    Type type_;
    TouchPhase phase_ = TouchPhase::None;
};

}  // namespace platform
