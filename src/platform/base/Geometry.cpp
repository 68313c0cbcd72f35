/*
 * Computes overlaps and bounds of rectangles, and builds, combines and inverts 2D affine
 * transforms. All results are new values; nothing here changes its operands.
 */
#include "platform/base/Geometry.h"

#include <algorithm>
#include <limits>
#include <numbers>

namespace platform {

Rect Rect::intersection(const Rect& r) const {
    float left = std::max(getMinX(), r.getMinX());
    float right = std::min(getMaxX(), r.getMaxX());
    float bottom = std::max(getMinY(), r.getMinY());
    float top = std::min(getMaxY(), r.getMaxY());
    // Rectangles that merely share an edge end here with zero size, although intersectsRect()
    // counts them as meeting.
    if (right <= left || top <= bottom) return Rect(left, bottom, 0, 0);
    return Rect(left, bottom, right - left, top - bottom);
}

// An empty rectangle still counts through its origin: (0, 0, 0, 0) joined with (5, 5, 1, 1) gives
// (0, 0, 6, 6).
Rect Rect::unionWith(const Rect& r) const {
    float left = std::min(getMinX(), r.getMinX());
    float right = std::max(getMaxX(), r.getMaxX());
    float bottom = std::min(getMinY(), r.getMinY());
    float top = std::max(getMaxY(), r.getMaxY());
    return Rect(left, bottom, right - left, top - bottom);
}

AffineTransform AffineTransform::rotationClockwise(float degrees) {
    // A positive angle turns counterclockwise when y points up, hence the minus: 90 degrees takes
    // (1, 0) to about (0, -1).
    float radians = -degrees * std::numbers::pi_v<float> / 180.0f;
    float cs = std::cos(radians);
    float sn = std::sin(radians);
    return {cs, sn, -sn, cs, 0, 0};
}

AffineTransform AffineTransform::concat(const AffineTransform& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
}

AffineTransform AffineTransform::inverted() const {
    float det = a * d - b * c;
    if (det == 0) {
        constexpr float kNowhere = std::numeric_limits<float>::infinity();
        // The zero linear part makes any finite point add nothing to the infinite offset.
        return {0, 0, 0, 0, kNowhere, kNowhere};
    }
    float inv = 1.0f / det;
    // The offset is the inverse linear part applied to (-tx, -ty): scale 2 with tx 6 inverts to
    // scale 0.5 with tx -3.
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

Rect AffineTransform::applyRect(const Rect& r) const {
    // Rotation can make any corner the outermost one, so all four are needed.
    Vec2 corners[4] = {apply({r.getMinX(), r.getMinY()}), apply({r.getMaxX(), r.getMinY()}),
                       apply({r.getMinX(), r.getMaxY()}), apply({r.getMaxX(), r.getMaxY()})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace platform
