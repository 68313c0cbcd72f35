#pragma once
// What the stage panels do to the floating tool while it is in use: show
// another picture of it (a shower head, a pad held by its edge) and tilt it so
// that its tip points at the face or hair.

#include <string>

#include "platform/base/Geometry.h"

namespace platform {
class Node;
}

namespace game {

class DropMediator;

class ToolIcon {
public:
    static constexpr float kTiltSeconds = 0.3f;

    // Replaces the panel's drop icon by the picture `file` at `position` (world). When the picture
    // cannot be loaded (logged by the texture cache) the tool keeps its own picture.
    static void swapPicture(DropMediator* panel, const std::string& file, const platform::Vec2& position);
    // Turns the icon to `degrees` (clockwise) in 0.3 s.
    static void tilt(platform::Node* icon, float degrees);
    // The icon's anchor in world space.
    static platform::Vec2 worldPosition(const platform::Node* icon);
};

}  // namespace game
