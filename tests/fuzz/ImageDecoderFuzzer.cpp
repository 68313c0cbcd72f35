// Picture files from outside: any bytes through the PNG/JPEG decoder, in both pixel formats. A
// decoded picture must hold exactly its pixels and stay within the size limits, and the
// premultiplied decode must be the straight one premultiplied; where the header's size can be read
// without decoding (PictureSize), it is the decoded size.
#include <cstdlib>
#include <cstring>

#include "fuzz/FuzzSupport.h"
#include "platform/image/ImageDecoder.h"
#include "platform/image/PictureSize.h"
#include "platform/image/PixelConversion.h"

namespace {

bool sound(const platform::DecodedImage& image) {
    return image.width > 0 && image.height > 0 && image.width <= platform::ImageDecoder::kLargestSide &&
           image.height <= platform::ImageDecoder::kLargestSide &&
           image.pixels.size() == static_cast<std::size_t>(image.width) * image.height * 4;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    platform::DecodedImage straight, premultiplied;
    std::string reason, premultipliedReason;
    bool decoded =
        platform::ImageDecoder::decode(data, size, platform::PixelFormat::StraightRgba8, straight, reason);
    bool decodedToo = platform::ImageDecoder::decode(data, size, platform::PixelFormat::PremultipliedArgb32,
                                                     premultiplied, premultipliedReason);
    if (decoded != decodedToo) std::abort();
    if (!decoded) {
        // A failure always says why and keeps no pixels.
        if (reason.empty() || !straight.pixels.empty() || !premultiplied.pixels.empty()) std::abort();
        return 0;
    }
    if (!sound(straight) || !sound(premultiplied) || straight.opaque != premultiplied.opaque) std::abort();
    auto header = platform::PictureSize::read(data, size);
    if (header && (header->width != straight.width || header->height != straight.height)) std::abort();
    std::vector<uint8_t> expected(straight.pixels.size());
    platform::PixelConversion::premultiplyRow(straight.pixels.data(), straight.width * straight.height,
                                              reinterpret_cast<uint32_t*>(expected.data()));
    if (expected != premultiplied.pixels) std::abort();
    return 0;
}
