#include "platform/image/ImageDecoder.h"

#include <cstring>

#include "platform/image/JpegDecoder.h"
#include "platform/image/PngDecoder.h"

namespace platform {

namespace {
constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr uint8_t kJpegSignature[3] = {0xff, 0xd8, 0xff};  // start of image, then the first marker
}  // namespace

ImageDecoder::Format ImageDecoder::sniff(const uint8_t* data, std::size_t length) {
    if (!data) return Format::Unknown;
    if (length >= sizeof kPngSignature && std::memcmp(data, kPngSignature, sizeof kPngSignature) == 0)
        return Format::Png;
    if (length >= sizeof kJpegSignature && std::memcmp(data, kJpegSignature, sizeof kJpegSignature) == 0)
        return Format::Jpeg;
    return Format::Unknown;
}

bool ImageDecoder::isAllowedSize(uint64_t width, uint64_t height, std::string& reason) {
    if (width == 0 || height == 0) {
        reason = "the picture has no pixels (" + std::to_string(width) + " x " + std::to_string(height) + ")";
        return false;
    }
    if (width > kLargestSide || height > kLargestSide || width * height > kMostPixels) {
        reason = "the picture is too large (" + std::to_string(width) + " x " + std::to_string(height) +
                 ", at most " + std::to_string(kLargestSide) + " on a side)";
        return false;
    }
    return true;
}

bool ImageDecoder::decode(const uint8_t* data, std::size_t length, DecodedImage& out, std::string& reason) {
    out = DecodedImage();
    bool decoded = false;
    switch (sniff(data, length)) {
        case Format::Png:
            decoded = PngDecoder::decode(data, length, out, reason);
            break;
        case Format::Jpeg:
            decoded = JpegDecoder::decode(data, length, out, reason);
            break;
        case Format::Unknown:
            reason = length == 0 ? "the file is empty" : "not a PNG or JPEG picture";
            break;
    }
    if (!decoded) out = DecodedImage();
    return decoded;
}

}  // namespace platform
