#pragma once
// The per-byte blends of the painter, in one place so the fast span loops
// and the single-pixel operations give the very same bytes.

#include <cmath>
#include <cstdint>

namespace game {

namespace pixelblend {

// Clear: 60 % of the old byte, 40 % of the draw byte, truncated.
inline uint8_t clear(uint8_t init, uint8_t draw) {
    return static_cast<uint8_t>(static_cast<float>(init) * 0.6f + static_cast<float>(draw) * 0.4f);
}

// Distance of a stamp pixel from its centre, truncated to whole pixels.
inline int32_t coverDistance(int32_t dx, int32_t dy) {
    if (dx == 0) return dy < 0 ? -dy : dy;
    if (dy == 0) return dx < 0 ? -dx : dx;
    return static_cast<int32_t>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
}

// For a positive denominator.
inline int64_t floorDivide(int64_t numerator, int64_t denominator) {
    int64_t quotient = numerator / denominator;
    return quotient * denominator > numerator ? quotient - 1 : quotient;
}

inline uint8_t clampByte(int64_t value) {
    return static_cast<uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
}

// Cover: the byte moves toward the draw byte by the share w = (radius − distance) / (5 · radius)
// of the difference (20 % at the centre, none at the rim), init · (1 − w) + draw · w, computed
// exactly in integers and truncated. (In float, some exact results came out a step low, 57 → 7
// at 18 % gave 47 instead of 48, and no integer loop can follow those slips.) Pixels beyond the rim
// (corners of a rectangle stamp) get a negative share and are clamped to the byte's range.
inline uint8_t cover(uint8_t init, uint8_t draw, int32_t radius, int32_t distance) {
    if (radius <= 0) return init;
    int64_t moved =
        floorDivide((static_cast<int64_t>(draw) - init) * (static_cast<int64_t>(radius) - distance),
                    5 * static_cast<int64_t>(radius));
    return clampByte(init + moved);
}

// The cover share in fixed steps, rounded up, for vector lanes: a byte moving up moves by
// (difference · share) >> bits, one moving down by (difference · (share − 1)) >> bits. No single step
// count floors exactly like the exact quotient in both directions; this pair does while the error of
// a share, under one step, cannot carry a product across a whole number: 255 · 5 · radius < 2^bits
// suffices (a table test walks the radii, distances and differences). 16-bit lanes, twice as many
// to a vector, hold shares in 2^17 steps (the product's high half, halved once more), exact up to
// radius 111; 32-bit lanes hold them in 2^24 steps for the larger brushes.
template <typename Share>
struct FixedCover;
template <>
struct FixedCover<int16_t> {
    static constexpr int kBits = 17;
    static constexpr int32_t kMaxRadius = 111;
};
template <>
struct FixedCover<int32_t> {
    static constexpr int kBits = 24;
    // Wider than any picture the game paints; the share tables grow with the square of the radius.
    static constexpr int32_t kMaxRadius = 512;
};

template <typename Share>
inline bool hasFixedCover(int32_t radius, int32_t distance) {
    return radius > 0 && radius <= FixedCover<Share>::kMaxRadius && distance >= 0 && distance <= 2 * radius;
}

// Only for hasFixedCover<Share>(radius, distance).
template <typename Share>
inline Share fixedCover(int32_t radius, int32_t distance) {
    int64_t scaled = (static_cast<int64_t>(radius) - distance) << FixedCover<Share>::kBits;
    return static_cast<Share>(-floorDivide(-scaled, 5 * static_cast<int64_t>(radius)));
}

// One byte of the fixed-share cover, in the lanes' own width so that the compiler keeps it: for
// 16-bit shares a multiply's high half, then one shift more. `Clamp` may be false where the share is
// not negative (inside the rim), since the result then lies between the two bytes.
template <bool Clamp = true>
inline int32_t coverFixed(int32_t init, int32_t draw, int16_t share) {
    auto difference = static_cast<int16_t>(draw - init);
    auto shareThisWay = static_cast<int16_t>(share + (difference >> 15));  // one less when moving down
    auto high = static_cast<int16_t>((difference * shareThisWay) >> 16);   // arithmetic: floors
    auto value = static_cast<int16_t>(init + static_cast<int16_t>(high >> (FixedCover<int16_t>::kBits - 16)));
    if (Clamp) value = value < 0 ? 0 : value > 255 ? 255 : value;
    return value;
}

template <bool Clamp = true>
inline int32_t coverFixed(int32_t init, int32_t draw, int32_t share) {
    int32_t difference = draw - init;
    int32_t shareThisWay = share + (difference >> 31);
    int32_t value = init + ((difference * shareThisWay) >> FixedCover<int32_t>::kBits);
    if (Clamp) value = value < 0 ? 0 : value > 255 ? 255 : value;
    return value;
}

}  // namespace pixelblend

}  // namespace game
