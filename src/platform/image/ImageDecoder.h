#pragma once
// Turns the bytes of a picture file into pixels, rows from the top of the
// picture down, in the layout the caller will use: straight-alpha RGBA8 for
// images that game code reads and paints, or the premultiplied words the
// renderer draws, so a picture that is only drawn is converted while it is
// decoded and never again. Only PNG and JPEG are read, recognised by their
// signatures whatever the file is called; anything else is refused. Sizes are
// checked from the header before any pixel memory is taken, so a hostile or
// broken file costs at most one picture of the largest allowed size.
// Decoding touches no global state: any thread may decode (into its own result).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class PixelFormat {
    StraightRgba8,        // bytes R, G, B, A; colours not multiplied by alpha (Image, the paint engine)
    PremultipliedArgb32,  // 32-bit words in the machine's byte order, A in the top byte, colours
                          // multiplied by alpha (PixelConversion): what both renderer backends draw
};

struct DecodedImage {
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::StraightRgba8;
    bool opaque = false;          // every pixel has alpha 255
    std::vector<uint8_t> pixels;  // width × height × 4 bytes, rows back to back
};

class ImageDecoder {
public:
    static constexpr int kLargestSide = 8192;                           // pixels, either way
    static constexpr uint64_t kMostPixels = 64ull * 1024ull * 1024ull;  // width × height

    enum class Format { Png, Jpeg, Unknown };

    // What the first bytes say the data is.
    static Format sniff(const uint8_t* data, std::size_t length);
    // Decodes `length` bytes into `out` in `format`. False, `out` emptied and `reason` set (a short
    // phrase for the caller's log line) when the data is no PNG or JPEG, is broken or cut short, or
    // declares a picture of no pixels or beyond the limits.
    static bool decode(const uint8_t* data, std::size_t length, PixelFormat format, DecodedImage& out,
                       std::string& reason);
    // Reads the file at `path` (a full path: the asset root is the caller's business) and decodes
    // it as decode() does; also false when the file cannot be read or is larger than any allowed
    // picture could be.
    static bool decodeFile(const std::string& path, PixelFormat format, DecodedImage& out,
                           std::string& reason);
    // Whether a picture of width × height may be decoded; `reason` says why not.
    static bool isAllowedSize(uint64_t width, uint64_t height, std::string& reason);
};

}  // namespace platform
