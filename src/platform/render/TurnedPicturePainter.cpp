#include "platform/render/TurnedPicturePainter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

namespace {

constexpr int kFraction = 16;  // fixed point: 16 bits below the point
constexpr int64_t kOne = int64_t{1} << kFraction;
constexpr uint32_t kLow = 0x00ff00ffu;

// Only the scalar path (no SSE2) uses these three; with SSE2, clang would call them unused.
// Each byte × alpha / 255, rounded.
[[maybe_unused]] inline uint32_t scaled(uint32_t p, uint32_t alpha) {
    uint32_t rb = (p & kLow) * alpha + 0x00800080u;
    rb = ((rb + ((rb >> 8) & kLow)) >> 8) & kLow;
    uint32_t ag = ((p >> 8) & kLow) * alpha + 0x00800080u;
    ag = (ag + ((ag >> 8) & kLow)) & ~kLow;
    return rb | ag;
}

// a + (b − a) · f / 256 for every byte, f in 0..256 (two bytes per 16-bit lane never carry).
[[maybe_unused]] inline uint32_t mix(uint32_t a, uint32_t b, uint32_t f) {
    uint32_t rb = (((a & kLow) * (256 - f) + (b & kLow) * f) >> 8) & kLow;
    uint32_t ag = (((a >> 8) & kLow) * (256 - f) + ((b >> 8) & kLow) * f) & ~kLow;
    return rb | ag;
}

// Byte-wise a + b, saturating at 255.
[[maybe_unused]] inline uint32_t addSaturated(uint32_t a, uint32_t b) {
    uint32_t rb = (a & kLow) + (b & kLow);
    rb = (rb | (0x01000100u - ((rb >> 8) & 0x00010001u))) & kLow;
    uint32_t ag = ((a >> 8) & kLow) + ((b >> 8) & kLow);
    ag = (ag | (0x01000100u - ((ag >> 8) & 0x00010001u))) & kLow;
    return rb | (ag << 8);
}

// The picture's pixel, transparent outside it.
inline uint32_t texel(const TurnedPicturePainter::Pixels& p, int64_t x, int64_t y) {
    if (x < 0 || y < 0 || x >= p.width || y >= p.height) return 0;
    return p.data[y * p.stride + x];
}

// The columns [first, end) where `start + x · step` (fixed point) lies in [low, high).
void spanWithin(int64_t start, int64_t step, int64_t low, int64_t high, int& first, int& end) {
    if (step == 0) {
        if (start < low || start >= high) first = end = 0;
        return;
    }
    // One column more on each side than the exact bounds: the loop checks every texel anyway.
    double a = static_cast<double>(low - start) / static_cast<double>(step);
    double b = static_cast<double>(high - start) / static_cast<double>(step);
    if (a > b) std::swap(a, b);
    first = std::max(first, static_cast<int>(std::clamp(std::floor(a) - 1, -1e9, 1e9)));
    end = std::min(end, static_cast<int>(std::clamp(std::ceil(b) + 1, -1e9, 1e9)));
}

int64_t toFixed(double value) { return static_cast<int64_t>(std::llround(value * kOne)); }

// The bilinear sample between the texel pairs `top` and `bottom` (left texel in the low half), at
// weights fx, fy of 256, faded, then over or added onto `under`.
#if defined(__SSE2__)
inline uint32_t blendOne(uint64_t top, uint64_t bottom, uint32_t fx, uint32_t fy, uint32_t fade, bool add,
                         uint32_t under) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(128);
    __m128i upper = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(top)), zero);
    __m128i lower = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(bottom)), zero);
    // Down, then across: both texel columns at once, then the two halves weighted and summed.
    __m128i column =
        _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(upper, _mm_set1_epi16(static_cast<short>(256 - fy))),
                                     _mm_mullo_epi16(lower, _mm_set1_epi16(static_cast<short>(fy)))),
                       8);
    const short left = static_cast<short>(256 - fx), right = static_cast<short>(fx);
    __m128i weighted =
        _mm_mullo_epi16(column, _mm_set_epi16(right, right, right, right, left, left, left, left));
    __m128i sample = _mm_srli_epi16(_mm_add_epi16(weighted, _mm_srli_si128(weighted, 8)), 8);
    // × a / 255, rounded: t = x·a + 128; (t + t / 256) / 256.
    auto scale = [&](__m128i x, __m128i a) {
        __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, a), half);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    if (fade != 255) sample = scale(sample, _mm_set1_epi16(static_cast<short>(fade)));
    __m128i below = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(under)), zero);
    __m128i result;
    if (add) {
        result = _mm_add_epi16(below, sample);
    } else {
        __m128i alpha = _mm_shufflelo_epi16(sample, _MM_SHUFFLE(3, 3, 3, 3));
        result = _mm_add_epi16(sample, scale(below, _mm_sub_epi16(_mm_set1_epi16(255), alpha)));
    }
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(result, zero)));
}
#else
inline uint32_t blendOne(uint64_t top, uint64_t bottom, uint32_t fx, uint32_t fy, uint32_t fade, bool add,
                         uint32_t under) {
    auto low = [](uint64_t pair) { return static_cast<uint32_t>(pair); };
    auto high = [](uint64_t pair) { return static_cast<uint32_t>(pair >> 32); };
    uint32_t sample = mix(mix(low(top), low(bottom), fy), mix(high(top), high(bottom), fy), fx);
    if (fade != 255) sample = scaled(sample, fade);
    if (add) return addSaturated(under, sample);
    return addSaturated(sample, scaled(under, 255 - (sample >> 24)));
}
#endif

}  // namespace

void TurnedPicturePainter::paint(const Pixels& picture, const Map& map, Blend blend, uint8_t fade,
                                 const Pixels& target, const Area& area, const Area& within) {
    const int left = area.left;
    const int top = std::max(area.top, within.top), bottom = std::min(area.bottom, within.bottom);
    const int firstColumn = std::max(area.left, within.left) - left;
    const int endColumn = std::min(area.right, within.right) - left;
    if (top >= bottom || firstColumn >= endColumn) return;
    // Bilinear weights come from the sample point less half a texel. Fixed-point steps from the
    // area's corner, whole numbers only, so any piece of the area lands on the same samples.
    const int64_t du = toFixed(map.uPerX), dv = toFixed(map.vPerX);
    const int64_t rowU = toFixed(map.uPerY), rowV = toFixed(map.vPerY);
    int64_t u0 = toFixed(map.u - 0.5) + (top - area.top) * rowU,
            v0 = toFixed(map.v - 0.5) + (top - area.top) * rowV;
    // Samples whose 2 × 2 texels touch the picture lie in (−1, width) × (−1, height).
    const int64_t lowU = -kOne, highU = picture.width * kOne, lowV = -kOne, highV = picture.height * kOne;
    for (int y = top; y < bottom; ++y, u0 += rowU, v0 += rowV) {
        int first = firstColumn, end = endColumn;
        spanWithin(u0, du, lowU, highU, first, end);
        spanWithin(v0, dv, lowV, highV, first, end);
        uint32_t* out = target.data + static_cast<int64_t>(y) * target.stride + left;
        int64_t u = u0 + first * du, v = v0 + first * dv;
        for (int x = first; x < end; ++x, u += du, v += dv) {
            const int64_t tx = u >> kFraction, ty = v >> kFraction;
            const uint32_t fx = static_cast<uint32_t>((u >> (kFraction - 8)) & 0xff);
            const uint32_t fy = static_cast<uint32_t>((v >> (kFraction - 8)) & 0xff);
            uint64_t top, bottom;  // two texels side by side, for each row
            if (tx >= 0 && ty >= 0 && tx + 1 < picture.width && ty + 1 < picture.height) {
                const uint32_t* row = picture.data + ty * picture.stride + tx;
                std::memcpy(&top, row, 8);
                std::memcpy(&bottom, row + picture.stride, 8);
            } else {
                top = texel(picture, tx, ty) | (uint64_t{texel(picture, tx + 1, ty)} << 32);
                bottom = texel(picture, tx, ty + 1) | (uint64_t{texel(picture, tx + 1, ty + 1)} << 32);
            }
            if ((top | bottom) == 0) continue;
            out[x] = blendOne(top, bottom, fx, fy, fade, blend == Blend::Add, out[x]);
        }
    }
}

}  // namespace platform
