#pragma once
// The size a picture file declares in its header (PNG's IHDR chunk, JPEG's start of
// frame), read without decoding a pixel: the texture cache makes room for pictures
// before they are decoded. Only the first kHeaderBytes of a file are read. Touches no
// global state, so any thread may ask.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

struct PictureSize {
    // Bytes read from a file: a PNG's size is in its first 24, a JPEG's start of frame follows
    // its other header segments (tables, a thumbnail), well inside this.
    static constexpr std::size_t kHeaderBytes = 64 * 1024;

    int width = 0;   // pixels
    int height = 0;  // pixels

    // None when the bytes are no PNG or JPEG, or their header is cut short, broken, inconsistent
    // or declares no pixels: a size given is the one the decoder finds, never a guess.
    static std::optional<PictureSize> read(const uint8_t* data, std::size_t length);
    // The same for the file at `path` (a full path); also none when it cannot be read.
    static std::optional<PictureSize> readFile(const std::string& path);
};

}  // namespace platform
