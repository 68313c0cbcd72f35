#include "game/paint/CoverBlend.h"

#include <cstring>

#include "game/paint/PixelBlend.h"

namespace game {

namespace coverblend {

namespace {

constexpr size_t kCacheLine = 64;
// How many rows ahead blendCircle asks for its rows' bytes.
constexpr size_t kRowsAhead = 3;

// One straight loop over the words: no per-word branch, and restrict pointers so the compiler needs no
// overlap checks. The bytes are read as words through memcpy, without aliasing them.
template <bool Clamp, typename Share>
[[gnu::always_inline]] inline void blendBody(uint8_t* __restrict target, const uint8_t* __restrict source,
                                             const Share* __restrict shares, size_t pairs) {
    for (size_t k = 0; k < pairs; ++k) {
        uint16_t was, from;
        std::memcpy(&was, target + 2 * k, 2);
        std::memcpy(&from, source + 2 * k, 2);
        int32_t low = pixelblend::coverFixed<Clamp>(was & 0xFF, from & 0xFF, shares[k]);
        int32_t high = pixelblend::coverFixed<Clamp>(was >> 8, from >> 8, shares[k]);
        auto now = static_cast<uint16_t>(low | high << 8);
        std::memcpy(target + 2 * k, &now, 2);
    }
}

// Asks for the cache lines of a run a few rows ahead: a stamp's rows lie a picture row apart, too short
// for the processor to see the pattern before the row is done, and the pictures do not fit its cache.
[[gnu::always_inline]] inline void prefetchRun(const uint8_t* target, const uint8_t* source, size_t bytes) {
    for (size_t at = 0; at < bytes; at += kCacheLine) {
        __builtin_prefetch(target + at, 1);
        __builtin_prefetch(source + at, 0);
    }
    __builtin_prefetch(target + bytes - 1, 1);
    __builtin_prefetch(source + bytes - 1, 0);
}

template <typename Share>
[[gnu::always_inline]] inline void blendCircleBody(uint8_t* target, const uint8_t* source, int64_t rowBytes,
                                                   const CircleRow* rows, size_t rowCount,
                                                   const Share* shares) {
    auto offsetOf = [&](const CircleRow& row) {
        return 4 * static_cast<int64_t>(row.dx) - row.dy * rowBytes;
    };
    for (size_t k = 0; k < rowCount && k < kRowsAhead; ++k)
        prefetchRun(target + offsetOf(rows[k]), source + offsetOf(rows[k]), 2 * rows[k].pairs);
    for (size_t k = 0; k < rowCount; ++k) {
        const CircleRow& row = rows[k];
        if (k + kRowsAhead < rowCount) {
            const CircleRow& ahead = rows[k + kRowsAhead];
            prefetchRun(target + offsetOf(ahead), source + offsetOf(ahead), 2 * ahead.pairs);
        }
        int64_t offset = offsetOf(row);
        blendBody<false>(target + offset, source + offset, shares + row.start, row.pairs);
    }
}

}  // namespace

// Wider vectors where the processor has them (x86 only: the attribute names x86 features). Each entry
// point is its own function, so that the clones inline the loop for their own vectors.
#if defined(__x86_64__) || defined(__i386__)
#define WEDDING_VECTOR_CLONES __attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#else
#define WEDDING_VECTOR_CLONES
#endif

WEDDING_VECTOR_CLONES void blendPairs(uint8_t* target, const uint8_t* source, const int16_t* shares,
                                      size_t pairs) {
    blendBody<false>(target, source, shares, pairs);
}

WEDDING_VECTOR_CLONES void blendPairs(uint8_t* target, const uint8_t* source, const int32_t* shares,
                                      size_t pairs) {
    blendBody<false>(target, source, shares, pairs);
}

WEDDING_VECTOR_CLONES void blendPairsClamped(uint8_t* target, const uint8_t* source, const int16_t* shares,
                                             size_t pairs) {
    blendBody<true>(target, source, shares, pairs);
}

WEDDING_VECTOR_CLONES void blendPairsClamped(uint8_t* target, const uint8_t* source, const int32_t* shares,
                                             size_t pairs) {
    blendBody<true>(target, source, shares, pairs);
}

WEDDING_VECTOR_CLONES void blendCircle(uint8_t* target, const uint8_t* source, int64_t rowBytes,
                                       const CircleRow* rows, size_t rowCount, const int16_t* shares) {
    blendCircleBody(target, source, rowBytes, rows, rowCount, shares);
}

WEDDING_VECTOR_CLONES void blendCircle(uint8_t* target, const uint8_t* source, int64_t rowBytes,
                                       const CircleRow* rows, size_t rowCount, const int32_t* shares) {
    blendCircleBody(target, source, rowBytes, rows, rowCount, shares);
}

#undef WEDDING_VECTOR_CLONES

}  // namespace coverblend

}  // namespace game
