#pragma once
// The PNG half of ImageDecoder, through libpng reading from memory. libpng's
// errors come back here (never abort or loop): a read past the end of the data
// is an error, warnings are dropped, and every colour type and depth comes out
// as RGBA8 (16-bit channels keep their high byte), premultiplied row by row
// while the row is still in the cache when that format is asked for.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/image/ImageDecoder.h"

namespace platform {

class PngDecoder {
public:
    // As ImageDecoder::decode, for data that starts with the PNG signature.
    static bool decode(const uint8_t* data, std::size_t length, PixelFormat format, DecodedImage& out,
                       std::string& reason);
};

}  // namespace platform
