/*
 * Moves target bytes toward source bytes in place, using shares the caller has worked out
 * beforehand. The entry points keep no state and run one common loop body: two take a single run,
 * with or without clamping, and the third walks a circle's rows, turning each into an offset from
 * the centre pixel. Target and source must not overlap, because the loop is compiled on that
 * promise.
 */
#include "game/paint/CoverBlend.h"

#include <cstring>

#include "game/paint/PixelBlend.h"

namespace game {

namespace coverblend {

namespace {

template <bool Clamp>
inline void blendBody(uint8_t* __restrict target, const uint8_t* __restrict source,
                      const int16_t* __restrict shares, size_t pairs) {
    auto blend = [&](size_t k) {
        uint16_t was, from;  // memcpy: the bytes are read as words without aliasing them
        std::memcpy(&was, target + 2 * k, 2);
        std::memcpy(&from, source + 2 * k, 2);
        int32_t low = pixelblend::coverFixed<Clamp>(was & 0xFF, from & 0xFF, shares[k]);
        int32_t high = pixelblend::coverFixed<Clamp>(was >> 8, from >> 8, shares[k]);
        // The two bytes stay apart only while each result lies in 0 to 255; unclamped, a value
        // outside that would spill into its neighbour.
        auto now = static_cast<uint16_t>(low | high << 8);
        std::memcpy(target + 2 * k, &now, 2);
    };
    // For 70 words whole is 64, so two full blocks run and the last loop takes six words.
    size_t whole = pairs - pairs % kBlockPairs;
    for (size_t block = 0; block < whole; block += kBlockPairs) {
        for (size_t k = block; k < block + kBlockPairs; ++k) blend(k);
    }
    for (size_t k = whole; k < pairs; ++k) blend(k);
}

}  // namespace

// Wider vectors where the processor has them (x86 only: the attribute names x86 features).
#if defined(__x86_64__) || defined(__i386__)
#define WEDDING_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define WEDDING_VECTOR_CLONES
#endif

WEDDING_VECTOR_CLONES void blendPairs(uint8_t* target, const uint8_t* source, const int16_t* shares,
                                      size_t pairs) {
    blendBody<false>(target, source, shares, pairs);
}

WEDDING_VECTOR_CLONES void blendPairsClamped(uint8_t* target, const uint8_t* source, const int16_t* shares,
                                             size_t pairs) {
    blendBody<true>(target, source, shares, pairs);
}

WEDDING_VECTOR_CLONES void blendCircle(uint8_t* target, const uint8_t* source, int64_t rowBytes,
                                       const CircleRow* rows, size_t rowCount, const int16_t* shares) {
    for (size_t k = 0; k < rowCount; ++k) {
        const CircleRow& row = rows[k];
        // Memory runs against y: with 400-byte rows, dx -3 and dy 2 give -12 - 800 = -812.
        int64_t offset = 4 * static_cast<int64_t>(row.dx) - row.dy * rowBytes;
        blendBody<false>(target + offset, source + offset, shares + row.start, row.pairs);
    }
}

#undef WEDDING_VECTOR_CLONES

}  // namespace coverblend

}  // namespace game
