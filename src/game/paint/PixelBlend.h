#pragma once
// The per-byte blends of the painter, in one place so the fast span loops
// and the single-pixel operations give the very same bytes.

#include <algorithm>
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

// Cover's share of the draw byte: 20 % at the centre, none at the radius.
inline float coverWeight(int32_t radius, int32_t distance) {
    if (radius <= 0) return 0.0f;
    return 0.2f * static_cast<float>(radius - distance) / static_cast<float>(radius);
}

// `keep` is 1 − `weight`, passed in so a loop can hoist it.
inline uint8_t coverWith(uint8_t init, uint8_t draw, float keep, float weight) {
    float value = static_cast<float>(init) * keep + static_cast<float>(draw) * weight;
    // Weights stay within [0, 0.2] for real stamps; keep odd ones from wrapping.
    return static_cast<uint8_t>(std::min(std::max(value, 0.0f), 255.0f));
}

inline uint8_t cover(uint8_t init, uint8_t draw, float weight) {
    return coverWith(init, draw, 1.0f - weight, weight);
}

}  // namespace pixelblend

}  // namespace game
