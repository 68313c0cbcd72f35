#pragma once
// Turns the bytes of a picture file into pixels: straight-alpha RGBA8, rows from
// the top of the picture down. Only PNG and JPEG are read, recognised by their
// signatures whatever the file is called; anything else is refused. Sizes are
// checked from the header before any pixel memory is taken, so a hostile or
// broken file costs at most one picture of the largest allowed size.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width × height × 4 bytes
};

class ImageDecoder {
public:
    static constexpr int kLargestSide = 8192;                           // pixels, either way
    static constexpr uint64_t kMostPixels = 64ull * 1024ull * 1024ull;  // width × height

    enum class Format { Png, Jpeg, Unknown };

    // What the first bytes say the data is.
    static Format sniff(const uint8_t* data, std::size_t length);
    // Decodes `length` bytes into `out`. False, `out` emptied and `reason` set (a short phrase for
    // the caller's log line) when the data is no PNG or JPEG, is broken or cut short, or declares a
    // picture of no pixels or beyond the limits.
    static bool decode(const uint8_t* data, std::size_t length, DecodedImage& out, std::string& reason);
    // Whether a picture of width × height may be decoded; `reason` says why not.
    static bool isAllowedSize(uint64_t width, uint64_t height, std::string& reason);
};

}  // namespace platform
