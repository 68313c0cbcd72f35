#pragma once
// Dragging a whole figure around the screen (the bride, bridesmaid and groom in
// show mode, the bride of the wedding show): a touch on the figure's "girl"
// node picks it up, and every move shifts it by the finger's movement, divided
// by the node's accumulated scale so that it stays under the finger.
//
// One finger at a time: a second finger on the figure while one drags it is
// refused, or the two would take turns moving it from each other's points.
// A figure that is not shown (it or any of its parents hidden, such as a show
// figure not chosen) is never picked up, so it cannot take the touches of one
// drawn there. A move never leaves a figure wholly outside the window: at least
// a quarter of it on each axis stays inside, so the player can always take it back.

#include "platform/base/Geometry.h"

namespace platform {
class Node;
class Touch;
}  // namespace platform

namespace game {

class FigureDrag {
public:
    // The figure under the touch is picked up; false (the touch is not for it) when the touch misses
    // it or another finger drags it already.
    bool begin(platform::Node* figure, platform::Touch* touch);
    // The picked-up figure follows its finger; other fingers move nothing.
    void move(platform::Touch* touch);
    // The finger that drags lets go (ended or cancelled); the figure stays where it is.
    void end(platform::Touch* touch);

    bool isDragging() const { return figure_ != nullptr; }

    // Shifts `node` by the world movement `delta`, divided by the node's accumulated scale (x and y
    // apart). Shared with anything else that follows a finger inside a scaled scene.
    static void moveByFinger(platform::Node* node, const platform::Vec2& delta);
    // Shifts the figure back as far as needed to keep a quarter of it (on each axis) inside the
    // window.
    static void keepInWindow(platform::Node* figure);
    static constexpr float kKeptInside = 0.25f;

private:
    platform::Node* figure_ = nullptr;  // a node of the dragging controller's own scene
    int touchId_ = -1;
    platform::Vec2 lastPoint_;
};

}  // namespace game
