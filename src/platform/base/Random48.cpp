/*
 * Advances one 48-bit state per draw, so equal seeds and equal call orders give equal values.
 */
#include "platform/base/Random48.h"

namespace platform {

namespace {
constexpr uint64_t kMultiplier = 0x5DEECE66DULL;
constexpr uint64_t kIncrement = 0xBULL;
constexpr uint64_t kMask = (1ULL << 48) - 1;
}  // namespace

Random48& Random48::shared() {
    static Random48* generator = new Random48(0);
    return *generator;
}

void Random48::setSeed(uint64_t seed) { state_ = (seed ^ kMultiplier) & kMask; }

int32_t Random48::next() {
    // Unsigned overflow drops only bits above the 64th, so the low 48 stay exact.
    state_ = (state_ * kMultiplier + kIncrement) & kMask;
    return static_cast<int32_t>(state_ >> 17);
}

int32_t Random48::nextMod(int32_t n) { return n > 0 ? next() % n : 0; }

}  // namespace platform
