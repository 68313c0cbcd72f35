#pragma once
// The JPEG half of ImageDecoder, through libjpeg reading from memory. Its errors
// come back here instead of ending the process; data that ends before the last
// row is an error (libjpeg alone would fill the rest with grey); grey and colour
// pictures come out as opaque RGBA8.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/image/ImageDecoder.h"

namespace platform {

class JpegDecoder {
public:
    // As ImageDecoder::decode, for data that starts with the JPEG signature.
    static bool decode(const uint8_t* data, std::size_t length, PixelFormat format, DecodedImage& out,
                       std::string& reason);
};

}  // namespace platform
