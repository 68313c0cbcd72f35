/*
 * Recognises PNG and JPEG by their first bytes and hands the data to the matching decoder.
 * Decoding a file first reads it whole into memory, then takes the same path as bytes already
 * there. Failures return false with a reason, and the output picture is then empty.
 */
#include "platform/image/ImageDecoder.h"

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/image/JpegDecoder.h"
#include "platform/image/PngDecoder.h"

namespace platform {

namespace {
constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr uint8_t kJpegSignature[3] = {0xff, 0xd8, 0xff};  // start of image, then the first marker

// No picture we decode comes from a file larger than this (the largest allowed picture, stored).
constexpr std::uintmax_t kLargestFile = ImageDecoder::kMostPixels * 4 + 64 * 1024 * 1024;

// Uses the error_code overloads, so file system errors come back as a reason and are not thrown.
// Directories are refused as "no such file".
bool readWholeFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& reason) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        reason = "no such file";
        return false;
    }
    std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        reason = error.message();
        return false;
    }
    // Checked before the buffer is sized, so an oversized file costs no memory.
    if (size > kLargestFile) {
        reason = "the file is too large (" + std::to_string(size) + " bytes)";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    bytes.resize(static_cast<std::size_t>(size));
    // A file that ends before the measured size makes the read fail. An empty one passes, and
    // decode then reports it as empty.
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        reason = "cannot read the file";
        return false;
    }
    return true;
}

}  // namespace

// The length is compared first, so memcmp does not read past short data; 2 bytes match neither
// format.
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
    // The sides are tested first and the product is computed only when both are within the limit,
    // so huge values are not multiplied. A picture can pass on both sides and still have too many
    // pixels.
    if (width > kLargestSide || height > kLargestSide || width * height > kMostPixels) {
        reason = "the picture is too large (" + std::to_string(width) + " x " + std::to_string(height) +
                 ", at most " + std::to_string(kLargestSide) + " on a side)";
        return false;
    }
    return true;
}

bool ImageDecoder::decode(const uint8_t* data, std::size_t length, PixelFormat format, DecodedImage& out,
                          std::string& reason) {
    // Clears what an earlier call left, before the reason for a failure is known.
    out = DecodedImage();
    bool decoded = false;
    switch (sniff(data, length)) {
        case Format::Png:
            decoded = PngDecoder::decode(data, length, format, out, reason);
            break;
        case Format::Jpeg:
            decoded = JpegDecoder::decode(data, length, format, out, reason);
            break;
        case Format::Unknown:
            reason = length == 0 ? "the file is empty" : "not a PNG or JPEG picture";
            break;
    }
    // The format is filled in here for both decoders. On failure the reset drops whatever a
    // decoder wrote before it gave up.
    if (decoded)
        out.format = format;
    else
        out = DecodedImage();
    return decoded;
}

bool ImageDecoder::decodeFile(const std::string& path, PixelFormat format, DecodedImage& out,
                              std::string& reason) {
    out = DecodedImage();
    std::vector<uint8_t> bytes;
    // The short circuit keeps the reason from reading; decode would otherwise replace it with one
    // about empty data.
    return readWholeFile(path, bytes, reason) && decode(bytes.data(), bytes.size(), format, out, reason);
}

}  // namespace platform
