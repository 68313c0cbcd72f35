#include "game/paint/DrawCoverManager.h"

#include <algorithm>

#include "game/paint/CoverBlend.h"
#include "game/paint/PixelBlend.h"
#include "game/paint/StampRaster.h"

namespace game {

namespace {

// The words to blend for a run of a circle stamp's row: rounded up to whole blocks when the run ends
// where the row does (it was not cut by the picture's right edge) and the bytes past its end are still
// inside the pictures. Those bytes get the zero shares that follow each kernel row, which leave them
// as they were, and the blend loop runs without a remainder.
size_t wholeBlocks(const PaintBuffers& buffers, int64_t offset, int32_t pixels, bool endsWithRow) {
    auto pairs = 2 * static_cast<size_t>(pixels);
    size_t rounded =
        (pairs + coverblend::kBlockPairs - 1) / coverblend::kBlockPairs * coverblend::kBlockPairs;
    return endsWithRow && offset + 2 * static_cast<int64_t>(rounded) <= buffers.length ? rounded : pairs;
}

// A run of a stamp that is not a plain circle, or has a range picture: the pixels' shares are gathered
// first (none outside the range, which leaves those bytes as they were), then blended. False, with
// nothing painted, when a pixel lies too far out for the fixed shares.
template <typename Share>
bool coverRunFixed(const PaintBuffers& buffers, const CoverKernel<Share>& kernel, int32_t dx, int32_t dy,
                   int64_t offset, int32_t pixels, std::vector<Share>& shares, bool& painted) {
    bool beyondRim = false;
    painted = false;
    shares.resize(2 * static_cast<size_t>(pixels));
    for (int32_t i = 0; i < pixels; ++i) {
        const Share* share = kernel.shareAt(dx + i, dy);
        if (!share) return false;
        bool allowed = buffers.allowed(offset + 4 * i);
        shares[2 * static_cast<size_t>(i)] = shares[2 * static_cast<size_t>(i) + 1] = allowed ? *share : 0;
        beyondRim = beyondRim || kernel.isBeyondRim(dx + i, dy);
        painted = painted || allowed;
    }
    if (beyondRim)
        coverblend::blendPairsClamped(buffers.init + offset, buffers.draw + offset, shares.data(),
                                      shares.size());
    else
        coverblend::blendPairs(buffers.init + offset, buffers.draw + offset, shares.data(), shares.size());
    return true;
}

// The exact single-pixel rule over a run; returns whether it painted.
bool coverRunExact(const PaintBuffers& buffers, int32_t radius, int32_t dx, int32_t dy, int64_t offset,
                   int32_t pixels) {
    bool painted = false;
    for (int32_t i = 0; i < pixels; ++i) {
        int64_t at = offset + 4 * static_cast<int64_t>(i);
        if (!buffers.allowed(at)) continue;
        int32_t distance = pixelblend::coverDistance(dx + i, dy);
        for (int64_t b = at; b < at + 4; ++b)
            buffers.init[b] = pixelblend::cover(buffers.init[b], buffers.draw[b], radius, distance);
        painted = true;
    }
    return painted;
}

}  // namespace

void DrawCoverManager::onDrawCoverImage(const DrawRect& stamp, int32_t x, int32_t y) {
    int64_t offset = pixelOffset(x, y);
    if (offset < 0 || !getIsRange(x, y)) return;
    int32_t distance = pixelblend::coverDistance(x - stamp.centerX, y - stamp.centerY);
    PaintBuffers buffers = paintBuffers();
    for (int i = 0; i < 4; ++i) {
        buffers.init[offset + i] =
            pixelblend::cover(buffers.init[offset + i], buffers.draw[offset + i], getRadius(), distance);
    }
    setTextureDirty(true);
}

template <typename Share>
const CoverKernel<Share>& DrawCoverManager::Brush<Share>::kernelFor(int32_t radius) {
    if (!kernel || kernel->getRadius() != radius) kernel.emplace(radius);
    return *kernel;
}

template <typename Share>
bool DrawCoverManager::paintCircle(const PaintBuffers& buffers, const StampRaster& raster,
                                   const CoverKernel<Share>& kernel, const DrawRect& stamp) {
    if (!kernel.isFixed() || !stamp.isCircle || buffers.range) return false;
    return paintWholeCircle(buffers, raster, kernel, stamp) ||
           paintClippedCircle(buffers, raster, kernel, stamp);
}

template <typename Share>
bool DrawCoverManager::paintWholeCircle(const PaintBuffers& buffers, const StampRaster& raster,
                                        const CoverKernel<Share>& kernel, const DrawRect& stamp) {
    if (!raster.isWhollyInside(stamp)) return false;
    // The bottom row lies last in memory; its words, rounded up to whole blocks, must stay inside.
    const coverblend::CircleRow& bottom = kernel.circleRows().front();
    int64_t rowBytes = 4 * static_cast<int64_t>(raster.getWidth());
    int64_t centre = raster.offsetOf(stamp.centerX, stamp.centerY);
    if (centre + 4 * bottom.dx - bottom.dy * rowBytes + 2 * static_cast<int64_t>(bottom.pairs) >
        buffers.length)
        return false;
    coverblend::blendCircle(buffers.init + centre, buffers.draw + centre, rowBytes,
                            kernel.circleRows().data(), kernel.circleRows().size(), kernel.rowShares());
    // The circle's box: its widest row through the centre, and its bottom and top rows.
    const int32_t reach = raster.reachAt(0);
    markDirtyRun(stamp.centerX - reach, stamp.centerY, 2 * reach + 1);
    markDirtyRun(stamp.centerX, stamp.centerY + bottom.dy, 1);
    markDirtyRun(stamp.centerX, stamp.centerY - bottom.dy, 1);
    return true;
}

template <typename Share>
bool DrawCoverManager::paintClippedCircle(const PaintBuffers& buffers, const StampRaster& raster,
                                          const CoverKernel<Share>& kernel, const DrawRect& stamp) {
    // The rows clipped to the picture and the stamp's rectangle, as offsets from the picture's first
    // byte (pixel (0, height)), each checked before anything is painted.
    const int32_t width = raster.getWidth(), height = raster.getHeight(), radius = kernel.getRadius();
    const int32_t yFirst = std::max({1, stamp.bottom, stamp.centerY - radius + 1});
    const int32_t yLast = std::min({height, stamp.top, stamp.centerY + radius - 1});
    const int32_t xFirst = std::max(0, stamp.left), xLast = std::min(width - 1, stamp.right);
    int32_t boxLeft = xLast, boxRight = xFirst;
    circleRows_.clear();
    for (int32_t y = yFirst; y <= yLast; ++y) {
        const int32_t dy = y - stamp.centerY, reach = raster.reachAt(dy);
        const int32_t x0 = std::max(xFirst, stamp.centerX - reach),
                      x1 = std::min(xLast, stamp.centerX + reach);
        if (x0 > x1) continue;
        int64_t offset = raster.offsetOf(x0, y);
        int32_t pixels = x1 - x0 + 1;
        if (buffers.pixelsInside(offset, pixels) != pixels) return false;
        auto start = static_cast<size_t>(kernel.rowAt(dy, x0 - stamp.centerX) - kernel.rowShares());
        circleRows_.push_back(
            {x0, y - height, start, wholeBlocks(buffers, offset, pixels, x1 == stamp.centerX + reach)});
        boxLeft = std::min(boxLeft, x0);
        boxRight = std::max(boxRight, x1);
    }
    if (circleRows_.empty()) return true;
    coverblend::blendCircle(buffers.init, buffers.draw, 4 * static_cast<int64_t>(width), circleRows_.data(),
                            circleRows_.size(), kernel.rowShares());
    const int32_t bottomY = circleRows_.front().dy + height, topY = circleRows_.back().dy + height;
    markDirtyRun(boxLeft, bottomY, boxRight - boxLeft + 1);
    markDirtyRun(boxLeft, topY, 1);
    return true;
}

void DrawCoverManager::drawCoverData() {
    if (getRadius() <= pixelblend::FixedCover<int16_t>::kMaxRadius)
        drawCoverWith(narrow_);
    else
        drawCoverWith(wide_);
}

template <typename Share>
void DrawCoverManager::drawCoverWith(Brush<Share>& brush) {
    const int32_t radius = getRadius();
    const CoverKernel<Share>& kernel = brush.kernelFor(radius);
    auto paintStamp = [&](const PaintBuffers& buffers, const StampRaster& raster, const DrawRect& stamp) {
        return paintCircle(buffers, raster, kernel, stamp);
    };
    paintWorkingStamps(paintStamp, [&](const PaintBuffers& buffers, const StampRaster&, const DrawRect& stamp,
                                       const StampSpan& span, int64_t offset, int32_t pixels) {
        int32_t dx = span.xBegin - stamp.centerX, dy = span.y - stamp.centerY;
        bool painted = false;
        if (kernel.isFixed() &&
            coverRunFixed(buffers, kernel, dx, dy, offset, pixels, brush.runShares, painted))
            return painted;
        return coverRunExact(buffers, radius, dx, dy, offset, pixels);
    });
}

}  // namespace game
