/*
 * Holds a picture as a width, a height and four bytes per pixel, filled from a file, encoded bytes
 * or raw pixels, and saves it as PNG or JPEG. The decoding loaders ask for straight RGBA and pass
 * the result to setPixels. The remembered file name is what reload works from; the other ways of
 * filling the image clear it, so nothing is left to reload. loadFileQuietly leaves the logging of
 * a failure to its caller.
 */
#include "platform/image/Image.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <utility>

#include "platform/base/Log.h"
#include "platform/files/AssetPath.h"
#include "platform/files/FileWriter.h"
#include "platform/image/ImageDecoder.h"
#include "platform/image/ImageEncoder.h"

namespace platform {

namespace {

enum class FileKind { Png, Jpeg, Unknown };

FileKind kindOf(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    // The unsigned char parameter matters: tolower is undefined for negative values, which bytes
    // above 0x7F can become as plain char. "A.PNG" gives ".png".
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".png") return FileKind::Png;
    if (extension == ".jpg" || extension == ".jpeg") return FileKind::Jpeg;
    return FileKind::Unknown;
}

}  // namespace

// The pool holds the only reference, so a caller who keeps the image past the frame must retain
// it.
Image* Image::create() {
    Image* image = new Image();
    image->autorelease();
    return image;
}

void Image::clear() {
    width_ = 0;
    height_ = 0;
    pixels_.clear();
}

// The size is not compared with the buffer, so callers must pass width * height * 4 bytes.
bool Image::setPixels(int width, int height, std::vector<uint8_t> pixels) {
    if (pixels.empty()) {
        clear();
        return false;
    }
    width_ = width;
    height_ = height;
    pixels_ = std::move(pixels);
    return true;
}

bool Image::loadFileQuietly(const std::string& file, std::string& reason) {
    // Stored before decoding, so after a failed load reload() can try the same file again.
    fileName_ = file;
    if (file.empty()) {
        clear();
        reason = "no file name";
        return false;
    }
    DecodedImage decoded;
    if (!ImageDecoder::decodeFile(AssetPath::fullPath(file), PixelFormat::StraightRgba8, decoded, reason)) {
        clear();
        return false;
    }
    return setPixels(decoded.width, decoded.height, std::move(decoded.pixels));
}

bool Image::initWithImageFile(const std::string& file) {
    std::string reason;
    if (loadFileQuietly(file, reason)) return true;
    log("IMAGE: cannot load %s: %s", file.c_str(), reason.c_str());
    return false;
}

bool Image::reload() {
    if (fileName_.empty()) return false;
    // The copy keeps the argument from aliasing fileName_, which loadFileQuietly assigns.
    std::string file = fileName_;
    return initWithImageFile(file);
}

bool Image::initWithRawData(const uint8_t* data, std::size_t length, int width, int height) {
    clear();
    fileName_.clear();
    // Negative sizes count as 0 here, as they would turn huge in size_t. A 2 x 3 picture needs 24
    // bytes; bytes beyond that are ignored.
    std::size_t needed =
        static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0)) * 4;
    if (!data || width <= 0 || height <= 0 || length < needed) {
        log("IMAGE: cannot take raw pixels: %zu bytes for %d x %d", length, width, height);
        return false;
    }
    return setPixels(width, height, std::vector<uint8_t>(data, data + needed));
}

uint8_t* Image::pixelsToWrite(int width, int height) {
    fileName_.clear();
    if (width <= 0 || height <= 0) {
        log("IMAGE: cannot make %d x %d pixels", width, height);
        clear();
        return nullptr;
    }
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    // A buffer of the right length keeps its old pixels, and only a new one is zeroed. 4 x 2 and 2
    // x 4 both take 32 bytes, so that change of shape clears nothing.
    if (pixels_.size() != bytes) pixels_.assign(bytes, 0);
    width_ = width;
    height_ = height;
    return pixels_.data();
}

bool Image::initWithEncodedData(const uint8_t* data, std::size_t length, const std::string& nameForLog) {
    fileName_.clear();
    std::string reason;
    DecodedImage decoded;
    if (ImageDecoder::decode(data, length, PixelFormat::StraightRgba8, decoded, reason))
        return setPixels(decoded.width, decoded.height, std::move(decoded.pixels));
    clear();
    log("IMAGE: cannot load %s: %s", nameForLog.c_str(), reason.c_str());
    return false;
}

bool Image::hasSavableExtension(const std::string& path) { return kindOf(path) != FileKind::Unknown; }

// The checks, the encoder and the writer each put their reason in the same string, and every
// failure falls through to the one log line at the end.
bool Image::saveToFile(const std::string& path) const {
    FileKind kind = kindOf(path);
    std::string reason;
    std::vector<uint8_t> encoded;
    if (isEmpty()) {
        reason = "the image is empty";
    } else if (kind == FileKind::Unknown) {
        reason = "not a .png or .jpg name";
    } else if (kind == FileKind::Png
                   ? ImageEncoder::encodePng(getData(), width_, height_, encoded, reason)
                   : ImageEncoder::encodeJpeg(getData(), width_, height_, encoded, reason)) {
        if (FileWriter::writeWhole(path, encoded.data(), encoded.size(), reason)) return true;
    }
    log("IMAGE: cannot save %s: %s", path.c_str(), reason.c_str());
    return false;
}

}  // namespace platform
