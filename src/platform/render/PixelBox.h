#pragma once
// A box of whole pixels, y down, [x1, x2) × [y1, y2), laid out as pixman's box so the
// software backend hands arrays of them to pixman as they are.

#include <algorithm>
#include <cstdint>

namespace platform {

struct PixelBox {
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;

    bool isEmpty() const { return x2 <= x1 || y2 <= y1; }
    int64_t area() const { return isEmpty() ? 0 : int64_t{x2 - x1} * (y2 - y1); }
    PixelBox intersect(const PixelBox& other) const {
        return {std::max(x1, other.x1), std::max(y1, other.y1), std::min(x2, other.x2),
                std::min(y2, other.y2)};
    }
    bool operator==(const PixelBox&) const = default;
};

}  // namespace platform
