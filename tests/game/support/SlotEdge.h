#pragma once
// Where a figure's slot ends: garment slots are as large as the pictures they
// hold, so drop and release squares are measured from the slot's edges.

#include "platform/scene/Node.h"

namespace gametest {

// The middle of the slot's edge that faces `direction` (a unit axis, world), in world space.
inline platform::Vec2 slotEdge(platform::Node& slot, const platform::Vec2& direction) {
    const platform::Size& size = slot.getContentSize();
    return slot.convertToWorldSpace(
        platform::Vec2(size.width * (1 + direction.x) / 2, size.height * (1 + direction.y) / 2));
}

}  // namespace gametest
