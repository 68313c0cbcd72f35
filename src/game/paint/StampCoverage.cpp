#include "game/paint/StampCoverage.h"

#include <algorithm>

namespace game {

void StampCoverage::collect(const StampRaster& raster, const std::vector<DrawRect>& stamps) {
    const int32_t width = raster.getWidth(), height = raster.getHeight();
    if (width != width_ || height != height_) {
        width_ = std::max(width, 0);
        height_ = std::max(height, 0);
        words_ = (static_cast<size_t>(width_) + 63) / 64;
        stride_ = words_ + 2;
        bits_.assign(stride_ * static_cast<size_t>(height_), 0);
    } else if (yFirst_ <= yLast_) {
        std::fill(bits_.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(yFirst_ - 1) * stride_),
                  bits_.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(yLast_) * stride_), 0);
    }
    yFirst_ = height_ + 1;
    yLast_ = 0;
    for (const DrawRect& stamp : stamps) {
        // The rows the stamp may touch inside the image; clearing a row it misses costs nothing more.
        yFirst_ = std::min(yFirst_, std::max(stamp.bottom, 1));
        yLast_ = std::max(yLast_, std::min(stamp.top, height_));
        if (stamp.isCircle && raster.isWhollyInside(stamp)) {
            collectCircle(raster, stamp);
        } else {
            raster.forEachSpan(stamp, [&](const StampSpan& span) { set(span.y, span.xBegin, span.xEnd); });
        }
    }
}

// A circle inside the image needs no clipping: each row is the centre ± the row's reach.
void StampCoverage::collectCircle(const StampRaster& raster, const DrawRect& stamp) {
    const int32_t radius = raster.getRadius();
    for (int32_t dy = 1 - radius; dy < radius; ++dy) {
        int32_t reach = raster.reachAt(dy);
        set(stamp.centerY + dy, stamp.centerX - reach, stamp.centerX + reach + 1);
    }
}

}  // namespace game
