#pragma once
// Where a floating tool does its work when that is not under the finger: the
// spray and the wet spot of a shower head, the top end of a tool tilted to
// −30°. W and H are the icon's unscaled picture size; the world scale is the
// product of its and its ancestors' scales (GameOther::getNodeToParentScale).
// The stages compute their own, tool-specific tips the same way.

#include "platform/base/Geometry.h"

namespace platform {
class Node;
}

namespace game {

class ToolTip {
public:
    static constexpr float kCos30 = 0.866f;

    // (tx, ty + H·0.3·world y scale): where a shower's water comes out.
    static platform::Vec2 sprayPoint(platform::Node* icon, const platform::Vec2& touch);
    // (tx − W·0.3·own x scale, ty + H·0.2·own y scale): where a shower wets what it is over.
    static platform::Vec2 showerPaintPoint(platform::Node* icon, const platform::Vec2& touch);
    // (tx − H·0.5·0.5·world x scale, ty + H·0.5·0.866·world y scale): the top end of a tool turned
    // to −30°.
    static platform::Vec2 tiltedLeftTip(platform::Node* icon, const platform::Vec2& touch);
};

}  // namespace game
