#include "platform/image/PictureSize.h"

#include <zlib.h>

#include <cstring>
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

// --- PNG: the signature (8 bytes), then the IHDR chunk, which libpng insists comes first: length
// (4, always 13), "IHDR" (4), width (4), height (4), bit depth, colour type, compression, filter,
// interlace (1 each), and the CRC (4) of the type and data. libpng refuses a header whose CRC or
// fields are wrong, so such a header declares no size the decoder would agree with.

constexpr std::size_t kIhdrData = 13;
constexpr std::size_t kIhdrEnd = 8 + 4 + 4 + kIhdrData + 4;

bool validDepthForColourType(unsigned depth, unsigned colourType) {
    switch (colourType) {
        case 0:  // grey
            return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        case 3:  // palette
            return depth == 1 || depth == 2 || depth == 4 || depth == 8;
        case 2:  // RGB
        case 4:  // grey and alpha
        case 6:  // RGBA
            return depth == 8 || depth == 16;
        default:
            return false;
    }
}

std::optional<PictureSize> readPng(const uint8_t* data, std::size_t length) {
    if (length < kIhdrEnd || bigEndian32(data + 8) != kIhdrData || std::memcmp(data + 12, "IHDR", 4) != 0)
        return std::nullopt;
    const uint8_t* fields = data + 16;
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), data + 12, 4 + kIhdrData);
    if (crc != bigEndian32(fields + kIhdrData)) return std::nullopt;
    if (!validDepthForColourType(fields[8], fields[9]) || fields[10] != 0 || fields[11] != 0 ||
        fields[12] > 1)
        return std::nullopt;
    return sized(bigEndian32(fields), bigEndian32(fields + 4));
}

// --- JPEG, walked as libjpeg walks it to its start of frame.

constexpr uint8_t kTemporary = 0x01;

bool isStandalone(uint8_t marker) {  // no length, no body: TEM and the restart markers RST0-RST7
    return marker == kTemporary || (marker >= 0xD0 && marker <= 0xD7);
}

// Start-of-frame markers SOF0-SOF15 carry the frame's size; C4 (Huffman tables), C8 (reserved) and
// CC (arithmetic conditioning) share the range but do not.
bool isStartOfFrame(uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Segments libjpeg steps over by their length: tables (DHT, DAC, DQT), the restart interval (DRI),
// the number of lines (DNL), application data (APP0-APP15) and comments. Any other marker before
// the frame makes it give up.
bool isSkippedSegment(uint8_t marker) {
    return marker == 0xC4 || marker == 0xCC || (marker >= 0xDB && marker <= 0xDD) ||
           (marker >= 0xE0 && marker <= 0xEF) || marker == 0xFE;
}

// The next marker at or after `at`, and `at` just past it; none when the bytes end first. As in
// libjpeg, bytes before an FF are skipped (a damaged file), an FF may be followed by any number of
// fill bytes FF, and FF 00 is a stuffed zero, not a marker.
std::optional<uint8_t> nextMarker(const uint8_t* data, std::size_t length, std::size_t& at) {
    for (;;) {
        while (at < length && data[at] != 0xFF) ++at;
        while (at < length && data[at] == 0xFF) ++at;
        if (at >= length) return std::nullopt;
        const uint8_t marker = data[at++];
        if (marker != 0x00) return marker;
    }
}

// A start of frame's body: precision (1), height (2), width (2), components (1), then 3 bytes per
// component; its length (which counts itself) must say exactly that, as libjpeg checks.
std::optional<PictureSize> readFrame(const uint8_t* segment, std::size_t available) {
    if (available < 8) return std::nullopt;
    const std::size_t declared = bigEndian16(segment);
    const unsigned components = segment[7];
    if (components == 0 || declared != 8 + 3 * std::size_t(components) || declared > available)
        return std::nullopt;
    return sized(bigEndian16(segment + 5), bigEndian16(segment + 3));
}

// The file starts FF D8 (sniffed). Anything cut short, out of place or inconsistent before the
// frame gives none: a guess would mislead the texture cache's budget.
std::optional<PictureSize> readJpeg(const uint8_t* data, std::size_t length) {
    std::size_t at = 2;
    while (std::optional<uint8_t> marker = nextMarker(data, length, at)) {
        if (isStandalone(*marker)) continue;
        if (isStartOfFrame(*marker)) return readFrame(data + at, length - at);
        if (!isSkippedSegment(*marker)) return std::nullopt;  // SOI again, SOS or EOI first, unknown
        if (length - at < 2) return std::nullopt;
        const std::size_t segment = bigEndian16(data + at);
        if (segment < 2 || segment > length - at) return std::nullopt;
        at += segment;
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
