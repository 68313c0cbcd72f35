#pragma once
// The fixed cover shares of one brush radius, worked out once per radius
// rather than per pixel: by squared distance from the stamp's centre (for
// rectangle stamps and runs limited by a range picture), and as whole rows of
// a circle stamp laid out for the blend loops (coverblend), each row followed
// by a block of zero shares so a run may be blended in whole blocks past its end.
// `Share` is the lanes' width: int16_t for the usual brushes, int32_t for large ones.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/paint/CoverBlend.h"

namespace game {

template <typename Share>
class CoverKernel {
public:
    // Empty (isFixed() false) when the radius has no fixed shares of this width (pixelblend::hasFixedCover).
    explicit CoverKernel(int32_t radius);

    int32_t getRadius() const { return radius_; }
    bool isFixed() const { return !bySquare_.empty(); }
    // The share of the pixel at (dx, dy) from the centre; null when it is too far out for one.
    const Share* shareAt(int32_t dx, int32_t dy) const {
        int64_t square = squareOf(dx, dy);
        return square < static_cast<int64_t>(bySquare_.size()) ? &bySquare_[static_cast<size_t>(square)]
                                                               : nullptr;
    }
    // Beyond the rim shares are negative and a blend may leave the byte range.
    bool isBeyondRim(int32_t dx, int32_t dy) const { return squareOf(dx, dy) >= rimSquare_; }
    // The word shares of a circle stamp's row dy from dx on (|dy| < radius, dx inside the row):
    // two per pixel, then at least coverblend::kBlockPairs zeros.
    const Share* rowAt(int32_t dy, int32_t dx) const {
        const Row& row = rows_[static_cast<size_t>(dy + radius_ - 1)];
        return &circle_[row.start + 2 * static_cast<size_t>(dx + row.reach)];
    }

    // The rows of a whole circle stamp, bottom row first, each rounded up to whole blocks (the words
    // past a row's end take the zero shares that follow it), for coverblend::blendCircle over rowShares().
    const std::vector<coverblend::CircleRow>& circleRows() const { return circleRows_; }
    const Share* rowShares() const { return circle_.data(); }

private:
    struct Row {
        size_t start;   // first word share of the row in circle_
        int32_t reach;  // the row covers dx in [-reach, reach]
    };
    static int64_t squareOf(int32_t dx, int32_t dy) {
        return static_cast<int64_t>(dx) * dx + static_cast<int64_t>(dy) * dy;
    }

    int32_t radius_;
    int64_t rimSquare_ = 0;
    std::vector<Share> bySquare_;
    std::vector<Row> rows_;
    std::vector<Share> circle_;
    std::vector<coverblend::CircleRow> circleRows_;
};

extern template class CoverKernel<int16_t>;
extern template class CoverKernel<int32_t>;

}  // namespace game
