#pragma once
// The cover operation: a soft brush that moves pixels toward the draw image,
// by 20 % at the stamp's centre and not at all at its rim, inside the range.

#include <optional>

#include "game/paint/CoverKernel.h"
#include "game/paint/DrawClearManager.h"

namespace game {

class DrawCoverManager : public DrawClearManager {
public:
    // One pixel of the cover blend for `stamp`.
    void onDrawCoverImage(const DrawRect& stamp, int32_t x, int32_t y);
    // Paints every working stamp with the cover blend.
    void drawCoverData();

protected:
    DrawCoverManager() = default;

private:
    // The shares of the last radius painted, kept because strokes repeat their radius tick after tick.
    const CoverKernel& kernelFor(int32_t radius);
    // A circle stamp wholly inside the picture, without a range picture, in one blend call; false when
    // the stamp is not one.
    bool paintWholeCircle(const PaintBuffers& buffers, const StampRaster& raster, const CoverKernel& kernel,
                          const DrawRect& stamp);

    std::optional<CoverKernel> kernel_;
    std::vector<int16_t> runShares_;  // a run's word shares, reused between runs
};

}  // namespace game
