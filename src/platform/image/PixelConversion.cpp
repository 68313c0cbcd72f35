#include "platform/image/PixelConversion.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

namespace platform {

namespace {

// (value × 255 + alpha / 2) / alpha, capped at 255, without a division per channel: the
// numerator is below 2^16, where multiplying by ceil(2^32 / alpha) and keeping the high word
// divides exactly.
struct Reciprocals {
    uint64_t of[256] = {};
    Reciprocals() {
        // Rounded up, as the exact division needs. Entry 0 stays 0 and is not used, because alpha
        // 0 is handled apart.
        for (uint64_t alpha = 1; alpha < 256; ++alpha) of[alpha] = ((uint64_t{1} << 32) + alpha - 1) / alpha;
    }
};

inline uint8_t unpremultiply(uint32_t value, uint32_t alpha, uint64_t reciprocal) {
    // Value 64 at alpha 128 gives 16384 × 2^25 >> 32 = 128. A colour above its alpha, such as 200
    // at 100, gives 510 and is capped.
    const uint64_t quotient = (uint64_t{value * 255u + alpha / 2} * reciprocal) >> 32;
    return static_cast<uint8_t>(std::min<uint64_t>(255, quotient));
}

void unpremultiplyPixel(uint32_t p, uint8_t* rgba) {
    static const Reciprocals reciprocals;
    uint32_t a = p >> 24, r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
    if (a == 0) {
        r = g = b = 0;
    } else if (a != 255) {
        const uint64_t by = reciprocals.of[a];
        r = unpremultiply(r, a, by), g = unpremultiply(g, a, by), b = unpremultiply(b, a, by);
    }
    rgba[0] = static_cast<uint8_t>(r), rgba[1] = static_cast<uint8_t>(g), rgba[2] = static_cast<uint8_t>(b);
    rgba[3] = static_cast<uint8_t>(a);
}

bool isOpaqueRow(const uint32_t* argb, int width) {
    uint32_t alphas = 0xff;
    for (int x = 0; x < width; ++x) alphas &= argb[x] >> 24;
    return alphas == 0xff;
}

// Opaque words to RGBA8 bytes with alpha 255: red and blue change places.
void reorderOpaque(const uint32_t* __restrict argb, int count, uint8_t* __restrict rgba) {
    for (int i = 0; i < count; ++i) {
        const uint32_t p = argb[i];
        if constexpr (std::endian::native == std::endian::little) {
            // The four bytes as one word: R lowest in memory.
            const uint32_t word = 0xff000000u | (p & 0x0000ff00u) | ((p >> 16) & 0xffu) | ((p & 0xffu) << 16);
            std::memcpy(rgba + static_cast<std::ptrdiff_t>(i) * 4, &word, 4);
        } else {
            uint8_t* to = rgba + static_cast<std::ptrdiff_t>(i) * 4;
            to[0] = static_cast<uint8_t>(p >> 16), to[1] = static_cast<uint8_t>(p >> 8);
            to[2] = static_cast<uint8_t>(p), to[3] = 0xff;
        }
    }
}

}  // namespace

bool PixelConversion::premultiplyRow(const uint8_t* rgba, int width, uint32_t* out) {
    uint32_t opaque = 0xff;
    for (int x = 0; x < width; ++x) {
        const uint8_t* pixel = rgba + static_cast<std::ptrdiff_t>(x) * 4;
        // One alpha below 255 clears a bit for the rest of the row.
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
        // Unlike &&, this still converts the rows after one that is not opaque.
        opaque &= premultiplyRow(rgba + static_cast<std::ptrdiff_t>(inStride) * row, width, to);
    }
    return opaque;
}

void PixelConversion::unpremultiplyRow(const uint32_t* argb, int width, uint8_t* rgba, bool opaque) {
    // An opaque row, every row of a photo of the screen, only changes byte order: loops without
    // branches that the compiler vectorises. The others divide pixel by pixel.
    if (opaque || isOpaqueRow(argb, width)) {
        reorderOpaque(argb, width, rgba);
        return;
    }
    for (int x = 0; x < width; ++x) unpremultiplyPixel(argb[x], rgba + static_cast<std::ptrdiff_t>(x) * 4);
}

}  // namespace platform
