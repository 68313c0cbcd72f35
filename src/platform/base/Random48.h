#pragma once
// The game's one pseudo-random generator: the classic 48-bit linear congruential
// recurrence (multiplier 0x5DEECE66D, increment 0xB), seeded once at start-up.

#include <cstdint>

namespace platform {

class Random48 {
public:
    // The generator the whole game shares.
    static Random48& shared();

    explicit Random48(uint64_t seed = 0) { setSeed(seed); }
    void setSeed(uint64_t seed);
    // The next non-negative 31-bit value (the top 31 of the 48 state bits).
    int32_t next();
    // next() % n, the game's "random mod n"; 0 when n <= 0.
    int32_t nextMod(int32_t n);

private:
    uint64_t state_ = 0;
};

}  // namespace platform
