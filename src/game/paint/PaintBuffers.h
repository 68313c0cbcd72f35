#pragma once
// The raw bytes one painting pass works on, gathered once per pass so the
// pixel loops touch plain pointers instead of asking the painter per pixel.

#include <algorithm>
#include <cstdint>

namespace game {

struct PaintBuffers {
    uint8_t* init = nullptr;
    const uint8_t* draw = nullptr;
    const uint8_t* range = nullptr;  // null: no range limit
    int64_t length = 0;              // bytes valid in both the init and the draw data
    int64_t rangeLength = 0;

    // How many whole pixels from byte `offset` on lie inside the init and draw data (at most `count`).
    int32_t pixelsInside(int64_t offset, int32_t count) const {
        if (offset < 0 || offset + 4 > length) return 0;
        return static_cast<int32_t>(std::min<int64_t>(count, (length - offset) / 4));
    }
    // Painting allowed at the pixel starting at byte `offset`; outside the range data counts as allowed.
    bool allowed(int64_t offset) const {
        return !range || offset + 3 >= rangeLength || range[offset + 3] != 0;
    }
};

}  // namespace game
