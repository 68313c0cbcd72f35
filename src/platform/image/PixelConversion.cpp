#include "platform/image/PixelConversion.h"

#include <algorithm>
#include <cstddef>

namespace platform {

namespace {

inline uint8_t unpremultiply(uint32_t value, uint32_t alpha) {
    return static_cast<uint8_t>(std::min(255u, (value * 255u + alpha / 2) / alpha));
}

}  // namespace

bool PixelConversion::premultiplyRow(const uint8_t* rgba, int width, uint32_t* out) {
    uint32_t opaque = 0xff;
    for (int x = 0; x < width; ++x) {
        const uint8_t* pixel = rgba + static_cast<std::ptrdiff_t>(x) * 4;
        opaque &= pixel[3];
        out[x] = premultiplied(pixel);  // read whole before written: `out` may be `rgba`
    }
    return opaque == 0xff;
}

bool PixelConversion::premultiplyRows(const uint8_t* rgba, int width, int rows, int inStride, uint32_t* out,
                                      int outStride) {
    bool opaque = true;
    for (int row = 0; row < rows; ++row) {
        auto* to = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(out) +
                                               static_cast<std::ptrdiff_t>(outStride) * row);
        opaque &= premultiplyRow(rgba + static_cast<std::ptrdiff_t>(inStride) * row, width, to);
    }
    return opaque;
}

void PixelConversion::unpremultiplyRow(const uint32_t* argb, int width, uint8_t* rgba, bool opaque) {
    for (int x = 0; x < width; ++x, rgba += 4) {
        uint32_t p = argb[x];
        uint32_t a = opaque ? 255 : p >> 24;
        uint32_t r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
        if (a == 0)
            r = g = b = 0;
        else if (a != 255)
            r = unpremultiply(r, a), g = unpremultiply(g, a), b = unpremultiply(b, a);
        rgba[0] = static_cast<uint8_t>(r), rgba[1] = static_cast<uint8_t>(g),
        rgba[2] = static_cast<uint8_t>(b);
        rgba[3] = static_cast<uint8_t>(a);
    }
}

}  // namespace platform
