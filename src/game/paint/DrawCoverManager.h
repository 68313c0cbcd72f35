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
    // The shares of one lane width, of the last radius painted with it (strokes repeat their radius
    // tick after tick), and a run's word shares, reused between runs.
    template <typename Share>
    struct Brush {
        std::optional<CoverKernel<Share>> kernel;
        std::vector<Share> runShares;
        const CoverKernel<Share>& kernelFor(int32_t radius);
    };

    template <typename Share>
    void drawCoverWith(Brush<Share>& brush);
    // A circle stamp without a range picture, clipped to the picture, in one blend call; false when the
    // stamp is not one or reaches past the pixel data.
    template <typename Share>
    bool paintCircle(const PaintBuffers& buffers, const StampRaster& raster, const CoverKernel<Share>& kernel,
                     const DrawRect& stamp);
    // One wholly inside the picture, over the kernel's own rows.
    template <typename Share>
    bool paintWholeCircle(const PaintBuffers& buffers, const StampRaster& raster,
                          const CoverKernel<Share>& kernel, const DrawRect& stamp);
    // One that the picture's edges or the stamp's rectangle cut, over rows clipped for it.
    template <typename Share>
    bool paintClippedCircle(const PaintBuffers& buffers, const StampRaster& raster,
                            const CoverKernel<Share>& kernel, const DrawRect& stamp);

    Brush<int16_t> narrow_;                          // radii whose shares fit 16-bit lanes
    Brush<int32_t> wide_;                            // larger ones
    std::vector<coverblend::CircleRow> circleRows_;  // a circle stamp's clipped rows, reused between stamps
};

}  // namespace game
