#include "game/paint/StampRaster.h"

#include <cmath>

namespace game {

bool StampRaster::clipToCircle(const DrawRect& stamp, int32_t y, int32_t& x0, int32_t& x1) const {
    int64_t dy = static_cast<int64_t>(y) - stamp.centerY;
    int64_t room = static_cast<int64_t>(radius_) * radius_ - dy * dy;  // dx² must stay below this
    if (room <= 0) return false;
    // Largest dx with dx² < room, found from the float root and corrected exactly.
    int64_t reach = static_cast<int64_t>(std::sqrt(static_cast<double>(room)));
    while (reach * reach >= room) --reach;
    while ((reach + 1) * (reach + 1) < room) ++reach;
    int64_t left = stamp.centerX - reach;
    int64_t right = stamp.centerX + reach;
    if (left > x0) x0 = static_cast<int32_t>(left);
    if (right < x1) x1 = static_cast<int32_t>(right);
    return x0 <= x1;
}

}  // namespace game
