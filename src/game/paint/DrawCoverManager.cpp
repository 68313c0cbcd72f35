#include "game/paint/DrawCoverManager.h"

#include <cmath>
#include <vector>

#include "game/paint/PixelBlend.h"
#include "game/paint/StampRaster.h"

namespace game {

namespace {

// Cover weights by squared distance from the centre, so the loop needs no root per pixel.
class CoverWeights {
public:
    explicit CoverWeights(int32_t radius) : radius_(radius) {
        int64_t largest = 2 * static_cast<int64_t>(radius) * radius;
        weights_.resize(static_cast<size_t>(largest + 1));
        for (int64_t square = 0; square <= largest; ++square)
            weights_[static_cast<size_t>(square)] = at(square);
    }
    float operator()(int32_t dx, int32_t dy) const {
        int64_t square = static_cast<int64_t>(dx) * dx + static_cast<int64_t>(dy) * dy;
        return square < static_cast<int64_t>(weights_.size())
                   ? weights_[static_cast<size_t>(square)]
                   : pixelblend::coverWeight(radius_, pixelblend::coverDistance(dx, dy));
    }

private:
    float at(int64_t square) const {
        // The root of a perfect square is exact, so this equals the axis-aligned distance rule too.
        return pixelblend::coverWeight(radius_, static_cast<int32_t>(std::sqrt(static_cast<double>(square))));
    }
    int32_t radius_;
    std::vector<float> weights_;
};

// The per-byte weights of a whole circle stamp, row by row, for one radius. Every
// circle stamp of that radius shares them, so a stamp without a range picture is
// nothing but the blend loop.
class CoverKernel {
public:
    explicit CoverKernel(int32_t radius, const StampRaster& raster, const CoverWeights& weights)
        : radius_(radius) {
        for (int32_t dy = -radius + 1; dy < radius; ++dy) {
            int32_t reach = raster.reachAt(dy);
            rowStart_.push_back(share_.size());
            for (int32_t dx = -reach; dx <= reach; ++dx) {
                float weight = weights(dx, dy);
                for (int b = 0; b < 4; ++b) {
                    share_.push_back(weight);
                    keep_.push_back(1.0f - weight);
                }
            }
        }
    }
    int32_t radius() const { return radius_; }
    // Weights of row dy starting at dx (|dy| < radius, dx inside the row).
    const float* share(int32_t dy, int32_t dx, int32_t reach) const { return &share_[index(dy, dx, reach)]; }
    const float* keep(int32_t dy, int32_t dx, int32_t reach) const { return &keep_[index(dy, dx, reach)]; }

private:
    size_t index(int32_t dy, int32_t dx, int32_t reach) const {
        return rowStart_[static_cast<size_t>(dy + radius_ - 1)] + 4 * static_cast<size_t>(dx + reach);
    }
    int32_t radius_;
    std::vector<size_t> rowStart_;
    std::vector<float> share_, keep_;
};

// Wider vectors where the processor has them (x86 only: the attribute names x86
// features); no fused multiply-add, so every variant rounds exactly like the
// single-pixel blend. Defined before its use, as clang requires of clones.
#if defined(__x86_64__) || defined(__i386__)
#define WEDDING_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define WEDDING_VECTOR_CLONES
#endif
WEDDING_VECTOR_CLONES void blendSpan(uint8_t* __restrict target, const uint8_t* __restrict source,
                                     const float* __restrict keep, const float* __restrict share,
                                     size_t bytes) {
    for (size_t j = 0; j < bytes; ++j)
        target[j] = pixelblend::coverWith(target[j], source[j], keep[j], share[j]);
}
#undef WEDDING_VECTOR_CLONES

}  // namespace

void DrawCoverManager::onDrawCoverImage(const DrawRect& stamp, int32_t x, int32_t y) {
    int64_t offset = pixelOffset(x, y);
    if (offset < 0 || !getIsRange(x, y)) return;
    float weight =
        pixelblend::coverWeight(getRadius(), pixelblend::coverDistance(x - stamp.centerX, y - stamp.centerY));
    PaintBuffers buffers = paintBuffers();
    for (int i = 0; i < 4; ++i) {
        buffers.init[offset + i] =
            pixelblend::cover(buffers.init[offset + i], buffers.draw[offset + i], weight);
    }
    setTextureDirty(true);
}

void DrawCoverManager::drawCoverData() {
    // The kernel depends on the radius only: any raster of that radius serves to build it.
    CoverWeights weights(getRadius());
    CoverKernel kernel(getRadius(), StampRaster(0, 0, getRadius()), weights);
    // Per-byte weights of one span, so the blend is one straight loop the compiler vectorises.
    // A pixel outside the range gets weight 0, which leaves its bytes exactly as they were.
    std::vector<float> spanShare, spanKeep;
    paintWorkingStamps([&](const PaintBuffers& buffers, const StampRaster& stampRaster, const DrawRect& stamp,
                           const StampSpan& span, int64_t offset, int32_t pixels) {
        size_t bytes = static_cast<size_t>(pixels) * 4;
        int32_t dy = span.y - stamp.centerY;
        if (stamp.isCircle && !buffers.range) {
            int32_t reach = stampRaster.reachAt(dy);
            int32_t dx = span.xBegin - stamp.centerX;
            blendSpan(buffers.init + offset, buffers.draw + offset, kernel.keep(dy, dx, reach),
                      kernel.share(dy, dx, reach), bytes);
            return true;
        }
        bool painted = false;
        spanShare.resize(bytes);
        spanKeep.resize(bytes);
        for (int32_t i = 0; i < pixels; ++i) {
            bool allowed = buffers.allowed(offset + 4 * i);
            float weight = allowed ? weights(span.xBegin + i - stamp.centerX, dy) : 0.0f;
            painted = painted || allowed;
            for (size_t b = 0; b < 4; ++b) {
                spanShare[4 * static_cast<size_t>(i) + b] = weight;
                spanKeep[4 * static_cast<size_t>(i) + b] = 1.0f - weight;
            }
        }
        blendSpan(buffers.init + offset, buffers.draw + offset, spanKeep.data(), spanShare.data(), bytes);
        return painted;
    });
}

}  // namespace game
