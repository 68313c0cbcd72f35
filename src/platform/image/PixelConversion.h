#pragma once
// Straight-alpha RGBA8 bytes to and from the premultiplied 32-bit ARGB words
// both renderer backends draw (A in the top byte, in the machine's byte order:
// pixman's a8r8g8b8, SDL's ARGB8888). One rounding for every caller, so a
// picture premultiplied while it is decoded matches one converted at upload.

#include <cstdint>

namespace platform {

class PixelConversion {
public:
    // value × alpha / 255, rounded to nearest (exact for all bytes).
    static uint32_t multiply(uint32_t value, uint32_t alpha) {
        uint32_t t = value * alpha + 128;
        return (t + (t >> 8)) >> 8;
    }
    // One straight RGBA8 pixel as a premultiplied word. No branch for opaque or transparent
    // pixels (multiply(v, 255) is v and multiply(v, 0) is 0), so a row loop vectorises.
    static uint32_t premultiplied(const uint8_t* rgba) {
        uint32_t a = rgba[3];
        return (a << 24) | (multiply(rgba[0], a) << 16) | (multiply(rgba[1], a) << 8) | multiply(rgba[2], a);
    }

    // `width` pixels of `rgba` to premultiplied words in `out`, which may be the same memory;
    // true when every pixel had alpha 255.
    static bool premultiplyRow(const uint8_t* rgba, int width, uint32_t* out);
    // The same for `rows` rows, `inStride` and `outStride` bytes apart.
    static bool premultiplyRows(const uint8_t* rgba, int width, int rows, int inStride, uint32_t* out,
                                int outStride);
    // Premultiplied words back to straight RGBA8, rounded to nearest; `opaque` reads every alpha
    // as 255 (an x8r8g8b8 picture). Transparent pixels come out as 0, 0, 0, 0.
    static void unpremultiplyRow(const uint32_t* argb, int width, uint8_t* rgba, bool opaque = false);
};

}  // namespace platform
