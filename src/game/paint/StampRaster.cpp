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

}  // namespace game
