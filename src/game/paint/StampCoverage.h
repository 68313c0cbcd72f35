#pragma once
// The union of a tick's stamps inside the image: every pixel that some stamp
// covers, once, handed out row by row as runs of consecutive x. An operation
// whose result does not depend on how often or in which order a pixel is
// painted (the copy) paints these few long runs instead of every stamp's own,
// which overlap along a stroke many times over.
//
// One bit per pixel and row, kept between ticks; only the rows a tick touched
// are cleared again.

#include <bit>
#include <cstdint>
#include <vector>

#include "game/paint/DrawTypes.h"
#include "game/paint/StampRaster.h"

namespace game {

class StampCoverage {
public:
    // Gathers the pixels of `stamps` inside the raster's image (the raster clips them).
    void collect(const StampRaster& raster, const std::vector<DrawRect>& stamps);

    // Calls visit(StampSpan) for every run of gathered pixels, rows from the bottom up, runs left to right.
    template <typename Visit>
    void forEachRun(Visit&& visit) const {
        for (int32_t y = yFirst_; y <= yLast_; ++y) {
            const uint64_t* row = rowOf(y);
            for (int32_t x = nextBit(row, 0, true); x < width_;) {
                int32_t end = nextBit(row, x, false);
                visit(StampSpan{y, x, end});
                x = nextBit(row, end, true);
            }
        }
    }

private:
    const uint64_t* rowOf(int32_t y) const { return &bits_[static_cast<size_t>(y - 1) * stride_]; }
    uint64_t* rowOf(int32_t y) { return &bits_[static_cast<size_t>(y - 1) * stride_]; }
    void collectCircle(const StampRaster& raster, const DrawRect& stamp);
    // Sets bits [xBegin, xEnd) of row y. Called per stamp row, so the usual run of at most three words
    // is written without branches (rows carry two spare words for it, which stay zero).
    void set(int32_t y, int32_t xBegin, int32_t xEnd) {
        uint64_t* row = rowOf(y);
        const auto first = static_cast<size_t>(xBegin) / 64, last = static_cast<size_t>(xEnd - 1) / 64;
        const uint64_t all = ~uint64_t{0}, head = all << (xBegin % 64), tail = all >> (63 - (xEnd - 1) % 64);
        if (last - first <= 2) {
            row[first] |= head & (last == first ? tail : all);
            row[first + 1] |= last == first ? 0 : last == first + 1 ? tail : all;
            row[first + 2] |= last == first + 2 ? tail : 0;
            return;
        }
        row[first] |= head;
        for (size_t word = first + 1; word < last; ++word) row[word] = all;
        row[last] |= tail;
    }
    // The first x at or after `from` whose bit is `set`; width_ when there is none.
    int32_t nextBit(const uint64_t* row, int32_t from, bool set) const {
        if (from >= width_) return width_;
        size_t word = static_cast<size_t>(from) / 64;
        uint64_t bits = (set ? row[word] : ~row[word]) & (~uint64_t{0} << (from % 64));
        while (bits == 0) {
            if (++word >= words_) return width_;
            bits = set ? row[word] : ~row[word];
        }
        int32_t x = static_cast<int32_t>(word * 64) + std::countr_zero(bits);
        return x < width_ ? x : width_;
    }

    int32_t width_ = 0;
    int32_t height_ = 0;
    size_t words_ = 0;                // per row, for the width
    size_t stride_ = 0;               // words_ and the two spare words
    int32_t yFirst_ = 1, yLast_ = 0;  // the rows gathered into, 1..height (none when yLast_ < yFirst_)
    std::vector<uint64_t> bits_;      // bit x of row y: word (y − 1) · stride_ + x / 64
};

}  // namespace game
