#pragma once
// Walks the pixels of one brush stamp row by row, clipped to the image, as
// runs of consecutive x. Every painter operation shares it, so the circle and
// bounds rules live in one place.
//
// A stamp visits each of its pixels exactly once, and a pixel's new value
// depends only on its own bytes, so walking rows instead of columns paints
// the same result.

#include <cstdint>
#include <vector>

#include "game/paint/DrawTypes.h"

namespace game {

struct StampSpan {
    int32_t y;       // image row, 1..height (y up)
    int32_t xBegin;  // first x painted
    int32_t xEnd;    // one past the last x painted
};

class StampRaster {
public:
    StampRaster(int32_t imageWidth, int32_t imageHeight, int32_t radius);

    // Calls visit(StampSpan) for every non-empty run of the stamp inside the image.
    template <typename Visit>
    void forEachSpan(const DrawRect& stamp, Visit&& visit) const {
        int32_t yBegin = stamp.bottom > 1 ? stamp.bottom : 1;
        int32_t yLast = stamp.top < height_ ? stamp.top : height_;
        for (int32_t y = yBegin; y <= yLast; ++y) {
            int32_t x0 = stamp.left > 0 ? stamp.left : 0;
            int32_t x1 = stamp.right < width_ - 1 ? stamp.right : width_ - 1;
            if (stamp.isCircle && !clipToCircle(stamp, y, x0, x1)) continue;
            if (x0 <= x1) visit(StampSpan{y, x0, x1 + 1});
        }
    }

    int32_t getWidth() const { return width_; }
    int32_t getHeight() const { return height_; }
    int32_t getRadius() const { return radius_; }
    // Whether every pixel of the circle of a circle stamp lies inside the image, the rectangle clipping
    // nothing of it.
    bool isWhollyInside(const DrawRect& stamp) const {
        return stamp.left <= stamp.centerX - radius_ + 1 && stamp.right >= stamp.centerX + radius_ - 1 &&
               stamp.bottom <= stamp.centerY - radius_ + 1 && stamp.top >= stamp.centerY + radius_ - 1 &&
               stamp.centerX - radius_ + 1 >= 0 && stamp.centerX + radius_ - 1 < width_ &&
               stamp.centerY - radius_ + 1 >= 1 && stamp.centerY + radius_ - 1 <= height_;
    }

    // The largest |dx| inside the circle on row dy of a circle stamp (−1 when the row is outside).
    int32_t reachAt(int32_t dy) const {
        int32_t distance = dy < 0 ? -dy : dy;
        return distance < radius_ ? reach_[static_cast<size_t>(distance)] : -1;
    }

    // Byte offset of pixel (x, y): rows are stored top first.
    int64_t offsetOf(int32_t x, int32_t y) const {
        return 4 * (static_cast<int64_t>(x) + static_cast<int64_t>(width_) * (height_ - y));
    }

private:
    // Narrows [x0, x1] to the pixels with (x − cx)² + (y − cy)² < radius²; false when none.
    bool clipToCircle(const DrawRect& stamp, int32_t y, int32_t& x0, int32_t& x1) const {
        int64_t dy = static_cast<int64_t>(y) - stamp.centerY;
        if (dy <= -radius_ || dy >= radius_) return false;
        int64_t reach = reach_[static_cast<size_t>(dy < 0 ? -dy : dy)];
        int64_t left = stamp.centerX - reach, right = stamp.centerX + reach;
        if (left > x0) x0 = static_cast<int32_t>(left);
        if (right < x1) x1 = static_cast<int32_t>(right);
        return x0 <= x1;
    }

    int32_t width_;
    int32_t height_;
    int32_t radius_;
    // reach_[|dy|]: the largest |dx| inside the circle on that row (rows with |dy| >= radius have none).
    std::vector<int32_t> reach_;
};

}  // namespace game
