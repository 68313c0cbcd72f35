// Picture files from outside: any bytes through the PNG/JPEG decoder. A decoded
// picture must hold exactly its pixels and stay within the size limits.
#include <cstdlib>

#include "fuzz/FuzzSupport.h"
#include "platform/image/ImageDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    platform::DecodedImage image;
    std::string reason;
    if (platform::ImageDecoder::decode(data, size, image, reason)) {
        bool sound = image.width > 0 && image.height > 0 &&
                     image.width <= platform::ImageDecoder::kLargestSide &&
                     image.height <= platform::ImageDecoder::kLargestSide &&
                     image.pixels.size() == static_cast<std::size_t>(image.width) * image.height * 4;
        if (!sound) std::abort();
    } else if (reason.empty() || !image.pixels.empty()) {
        std::abort();  // a failure always says why and keeps no pixels
    }
    return 0;
}
