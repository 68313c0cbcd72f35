#include "platform/image/PictureSize.h"

#include <fstream>
#include <vector>

#include "platform/image/ImageDecoder.h"

namespace platform {

namespace {

unsigned bigEndian16(const uint8_t* at) { return (unsigned(at[0]) << 8) | unsigned(at[1]); }

uint32_t bigEndian32(const uint8_t* at) { return (uint32_t(bigEndian16(at)) << 16) | bigEndian16(at + 2); }

std::optional<PictureSize> sized(uint64_t width, uint64_t height) {
    if (width == 0 || height == 0 || width > uint64_t(ImageDecoder::kLargestSide) ||
        height > uint64_t(ImageDecoder::kLargestSide))
        return std::nullopt;
    return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

// The signature (8 bytes), then the IHDR chunk: length (4), "IHDR" (4), width (4), height (4).
std::optional<PictureSize> readPng(const uint8_t* data, std::size_t length) {
    if (length < 24 || bigEndian32(data + 8) != 13 || std::string(data + 12, data + 16) != "IHDR")
        return std::nullopt;
    return sized(bigEndian32(data + 16), bigEndian32(data + 20));
}

// Start-of-frame markers carry the size; C4 (Huffman tables), C8 (reserved) and CC (arithmetic
// conditioning) share the range but do not.
bool isStartOfFrame(uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Segments after the start of image: FF, a marker, a 16-bit length that counts itself, the body.
// A start of frame's body is precision (1), height (2), width (2).
std::optional<PictureSize> readJpeg(const uint8_t* data, std::size_t length) {
    std::size_t at = 2;
    while (at + 4 <= length) {
        if (data[at] != 0xFF) return std::nullopt;
        const uint8_t marker = data[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length, no body
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // image end or scan before any frame
        const std::size_t segment = bigEndian16(data + at + 2);
        if (segment < 2) return std::nullopt;
        if (isStartOfFrame(marker)) {
            if (segment < 7 || at + 9 > length) return std::nullopt;
            return sized(bigEndian16(data + at + 7), bigEndian16(data + at + 5));
        }
        at += 2 + segment;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PictureSize> PictureSize::read(const uint8_t* data, std::size_t length) {
    switch (ImageDecoder::sniff(data, length)) {
        case ImageDecoder::Format::Png:
            return readPng(data, length);
        case ImageDecoder::Format::Jpeg:
            return readJpeg(data, length);
        case ImageDecoder::Format::Unknown:
            break;
    }
    return std::nullopt;
}

std::optional<PictureSize> PictureSize::readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> head(kHeaderBytes);
    in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    return read(head.data(), static_cast<std::size_t>(in.gcount()));
}

}  // namespace platform
