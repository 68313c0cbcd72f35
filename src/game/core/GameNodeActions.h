#pragma once
// Small action recipes shared by the layers and screens.

namespace platform {
class IntervalAction;
class Node;
struct Vec2;
}  // namespace platform

namespace game {

class GameNodeActions {
public:
    // Runs `action` on `node`, then removes the node from its parent with clean-up.
    static void runThenRemove(platform::Node* node, platform::IntervalAction* action);
    // Forever: hidden for `before` seconds, shown for `shown`, hidden for `after`. A node whose
    // turn comes later is hidden at once, however its scene file shows it.
    static void blinkForever(platform::Node* node, float before, float shown, float after);
    // Forever: moves to `to`, then back to `from`, `seconds` each way.
    static void swingForever(platform::Node* node, const platform::Vec2& from, const platform::Vec2& to,
                             float seconds);
    // The pulse of a button that wants pressing, forever: every 2 s it shrinks to 0.9 x `scale`,
    // swells to 1.1 x and settles back at `scale`, 0.1 s each (the node is set to `scale` first).
    static void pulse(platform::Node* node, float scale);
};

}  // namespace game
