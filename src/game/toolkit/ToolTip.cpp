/*
 * Offsets a touch point by fractions of the icon's picture size times its scale, so a missing
 * icon, with size zero, yields the touch point itself.
 */
#include "game/toolkit/ToolTip.h"

#include "game/core/GameOther.h"
#include "platform/scene/Node.h"

namespace game {

using platform::Vec2;

namespace {
// A missing icon has no size: its tip is the finger.
platform::Size pictureSize(const platform::Node* icon) {
    return icon ? icon->getContentSize() : platform::Size();
}
Vec2 worldScale(platform::Node* icon) { return icon ? GameOther::getNodeToParentScale(icon) : Vec2(1, 1); }
}  // namespace

Vec2 ToolTip::sprayPoint(platform::Node* icon, const Vec2& touch) {
    return {touch.x, touch.y + pictureSize(icon).height * 0.3f * worldScale(icon).y};
}

Vec2 ToolTip::showerPaintPoint(platform::Node* icon, const Vec2& touch) {
    const platform::Size size = pictureSize(icon);
    // The icon's own scale is used here, so scaled ancestors do not change this offset, unlike in
    // the other two methods.
    const float ownX = icon ? icon->getScaleX() : 1;
    const float ownY = icon ? icon->getScaleY() : 1;
    return {touch.x - size.width * 0.3f * ownX, touch.y + size.height * 0.2f * ownY};
}

Vec2 ToolTip::tiltedLeftTip(platform::Node* icon, const Vec2& touch) {
    const float height = pictureSize(icon).height;
    const Vec2 scale = worldScale(icon);
    // Half the height is the centre-to-top distance; the second 0.5 is sin 30°. Height 200 at
    // scale 1 moves a touch at (300, 400) to (250, 486.6).
    return {touch.x - height * 0.5f * 0.5f * scale.x, touch.y + height * 0.5f * kCos30 * scale.y};
}

}  // namespace game
