#include "game/paint/CoverKernel.h"

#include <cmath>

#include "game/paint/CoverBlend.h"
#include "game/paint/PixelBlend.h"
#include "game/paint/StampRaster.h"

namespace game {

template <typename Share>
CoverKernel<Share>::CoverKernel(int32_t radius) : radius_(radius) {
    if (!pixelblend::hasFixedCover<Share>(radius, 0)) return;
    // Every square whose truncated root is at most twice the radius.
    int64_t reach = 2 * static_cast<int64_t>(radius) + 1;
    bySquare_.resize(static_cast<size_t>(reach * reach));
    for (size_t square = 0; square < bySquare_.size(); ++square) {
        // The root of a perfect square is exact, so this equals the axis-aligned distance rule too.
        auto distance = static_cast<int32_t>(std::sqrt(static_cast<double>(square)));
        bySquare_[square] = pixelblend::fixedCover<Share>(radius, distance);
    }
    rimSquare_ = static_cast<int64_t>(radius + 1) * (radius + 1);

    StampRaster raster(0, 0, radius);  // the circle's reach depends on the radius only
    for (int32_t dy = -radius + 1; dy < radius; ++dy) {
        Row row{circle_.size(), raster.reachAt(dy)};
        rows_.push_back(row);
        circle_.resize(circle_.size() + 2 * static_cast<size_t>(2 * row.reach + 1) + coverblend::kBlockPairs);
        for (int32_t dx = -row.reach; dx <= row.reach; ++dx) {
            size_t at = row.start + 2 * static_cast<size_t>(dx + row.reach);
            circle_[at] = circle_[at + 1] = *shareAt(dx, dy);
        }
        size_t pairs = 2 * static_cast<size_t>(2 * row.reach + 1);
        size_t rounded =
            (pairs + coverblend::kBlockPairs - 1) / coverblend::kBlockPairs * coverblend::kBlockPairs;
        circleRows_.push_back({-row.reach, dy, row.start, rounded});
    }
}

template class CoverKernel<int16_t>;
template class CoverKernel<int32_t>;

}  // namespace game
