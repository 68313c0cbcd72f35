#pragma once
// Tells the mouse events that a touch screen sends after a finger (browsers
// follow a tap with "compatibility" mouse events) from a real mouse, so that one
// tap never acts twice: a mouse event within a short time of the last finger
// event is an echo of that finger.

namespace host {

class TouchEchoFilter {
public:
    // Seconds after a finger event during which mouse events are taken as its echo.
    static constexpr double kEchoWindow = 1.0;

    // A finger went down, moved or lifted at `now` (seconds on any steady clock).
    void fingerSeen(double now) { lastFinger_ = now; }
    // Whether a mouse event at `now` comes from the finger rather than from a mouse.
    bool isEcho(double now) const;

private:
    double lastFinger_ = -1e300;  // no finger yet
};

}  // namespace host
