#pragma once
// The cover blend's span loops, vectorised by the compiler. They take the
// bytes two at a time as 16-bit words, each word with its own fixed share
// (pixelblend::fixedCover; a pixel's share appears twice, once per word).
// Each loop comes for 16-bit shares (the usual brushes, twice the lanes) and
// for 32-bit ones (large brushes, which need the finer steps).
// Both bytes of a word get the same share, so the machine's byte order does
// not matter and the loops need no byte shuffles: masks, shifts and 16-bit
// multiplies only.

#include <cstddef>
#include <cstdint>

namespace game {

namespace coverblend {

// The widest vectors take this many words at a time (AVX-512); a count that is a multiple runs no
// remainder loop.
constexpr size_t kBlockPairs = 32;

// Blends `pairs` words of `target` toward `source`; for shares that are not negative (inside the rim).
void blendPairs(uint8_t* target, const uint8_t* source, const int16_t* shares, size_t pairs);
void blendPairs(uint8_t* target, const uint8_t* source, const int32_t* shares, size_t pairs);
// The same for any fixed shares, clamping to the byte range (pixels beyond the rim).
void blendPairsClamped(uint8_t* target, const uint8_t* source, const int16_t* shares, size_t pairs);
void blendPairsClamped(uint8_t* target, const uint8_t* source, const int32_t* shares, size_t pairs);

// One row of a circle stamp for blendCircle: `pairs` words from pixel (dx, dy) off the centre, with
// the shares from `start` on.
struct CircleRow {
    int32_t dx, dy;
    size_t start;
    size_t pairs;
};
// Blends every row of a circle stamp around the pixel at `target`/`source` (y up: a row higher lies
// `rowBytes` lower in memory), in one call, for shares that are not negative. The rows go upward
// (down in memory); each row's bytes are asked for a few rows before they are blended.
void blendCircle(uint8_t* target, const uint8_t* source, int64_t rowBytes, const CircleRow* rows,
                 size_t rowCount, const int16_t* shares);
void blendCircle(uint8_t* target, const uint8_t* source, int64_t rowBytes, const CircleRow* rows,
                 size_t rowCount, const int32_t* shares);

}  // namespace coverblend

}  // namespace game
