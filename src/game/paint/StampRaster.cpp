#include "game/paint/StampRaster.h"

#include <cmath>

namespace game {

StampRaster::StampRaster(int32_t imageWidth, int32_t imageHeight, int32_t radius)
    : width_(imageWidth), height_(imageHeight), radius_(radius > 0 ? radius : 0) {
    reach_.resize(static_cast<size_t>(radius_));
    for (int64_t dy = 0; dy < radius_; ++dy) {
        int64_t room = static_cast<int64_t>(radius_) * radius_ - dy * dy;  // dx² must stay below this
        // Found from the float root, then corrected to the exact integer answer.
        int64_t reach = static_cast<int64_t>(std::sqrt(static_cast<double>(room)));
        while (reach * reach >= room) --reach;
        while ((reach + 1) * (reach + 1) < room) ++reach;
        reach_[static_cast<size_t>(dy)] = static_cast<int32_t>(reach);
    }
}

bool StampRaster::clipToCircle(const DrawRect& stamp, int32_t y, int32_t& x0, int32_t& x1) const {
    int64_t dy = std::llabs(static_cast<int64_t>(y) - stamp.centerY);
    if (dy >= radius_) return false;
    int64_t reach = reach_[static_cast<size_t>(dy)];
    int64_t left = stamp.centerX - reach;
    int64_t right = stamp.centerX + reach;
    if (left > x0) x0 = static_cast<int32_t>(left);
    if (right < x1) x1 = static_cast<int32_t>(right);
    return x0 <= x1;
}

}  // namespace game
