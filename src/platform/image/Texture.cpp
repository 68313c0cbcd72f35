/*
 * Builds textures from pictures or blank render targets and tracks which copy of the pixels exists
 * at a time. A drawn-only texture holds premultiplied pixels until takeDrawnPixels moves them out;
 * a texture with a CPU copy keeps straight pixels that the two update methods overwrite. Both
 * update methods bump the version and record the changed rows and columns, which is what a backend
 * compares and reads to refresh its own copy. The factories return autoreleased objects, so a
 * caller that wants to keep one must retain it.
 */
#include "platform/image/Texture.h"

#include <cstring>
#include <utility>

#include "platform/base/Log.h"
#include "platform/files/AssetPath.h"
#include "platform/image/Image.h"
#include "platform/image/PixelConversion.h"

namespace platform {

namespace {

// The format tag guards against a second pass, which would darken translucent pixels: red 200 at
// alpha 128 becomes about 100, and again about 50. The rows lie back to back, so the whole picture
// is handled as one row of width * height pixels, and opaque is worked out along the way.
void premultiplyInPlace(DecodedImage& decoded) {
    if (decoded.format == PixelFormat::PremultipliedArgb32) return;
    decoded.opaque = PixelConversion::premultiplyRow(decoded.pixels.data(), decoded.width * decoded.height,
                                                     reinterpret_cast<uint32_t*>(decoded.pixels.data()));
    decoded.format = PixelFormat::PremultipliedArgb32;
}

}  // namespace

Texture* Texture::createWithImage(const Image* image, CpuCopy cpuCopy, const std::string& fileName) {
    if (!image || image->isEmpty()) return nullptr;
    const std::string& name = fileName.empty() ? image->getFileName() : fileName;
    if (cpuCopy == CpuCopy::Release) {
        DecodedImage decoded;
        decoded.width = image->getWidth();
        decoded.height = image->getHeight();
        decoded.pixels.assign(image->getData(), image->getData() + image->getDataLen());
        // The image is const, so premultiplying has to happen on this private copy of its bytes.
        return createWithDecoded(std::move(decoded), name);  // premultiplied in place there
    }
    auto* texture = new Texture();
    texture->width_ = image->getWidth();
    texture->height_ = image->getHeight();
    texture->cpuCopy_ = CpuCopy::Keep;
    texture->fileName_ = name;
    texture->pixels_.assign(image->getData(), image->getData() + image->getDataLen());
    // The changed area starts as the whole picture, since a backend has converted nothing yet.
    texture->changedEnd_ = texture->height_;
    texture->changedColumnsEnd_ = texture->width_;
    texture->autorelease();
    return texture;
}

// The length check comes before premultiplying, which trusts width * height to stay inside the
// buffer.
Texture* Texture::createWithDecoded(DecodedImage&& decoded, const std::string& fileName) {
    if (decoded.width <= 0 || decoded.height <= 0 ||
        decoded.pixels.size() != static_cast<std::size_t>(decoded.width) * decoded.height * 4)
        return nullptr;
    premultiplyInPlace(decoded);
    auto* texture = new Texture();
    texture->width_ = decoded.width;
    texture->height_ = decoded.height;
    texture->fileName_ = fileName;
    texture->drawnPixels_ = std::move(decoded);
    texture->changedEnd_ = texture->height_;
    texture->changedColumnsEnd_ = texture->width_;
    texture->autorelease();
    return texture;
}

// Computed from the dimensions rather than the buffers, so the answer is the same before and after
// the backend takes the pixels. TextureCache relies on that when it subtracts what it once added.
// A 100 x 50 picture counts 20000 bytes, or 40000 with a CPU copy.
std::size_t Texture::getHeldBytes() const {
    const std::size_t drawn = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4;
    return keepsCpuCopy() ? drawn * 2 : drawn;
}

// Tries the cheapest source first: the pixels still here, then the current backend's, then a fresh
// decode of the file.
bool Texture::takeDrawnPixels(DecodedImage& out) const {
    if (renderTarget_ || keepsCpuCopy()) return false;
    if (!drawnPixels_.pixels.empty()) {
        out = std::move(drawnPixels_);
        // Resetting leaves the buffer certainly empty, so the next request goes on to the other
        // sources.
        drawnPixels_ = DecodedImage();
        return true;
    }
    if (backend_ && backend_->givePixelsBack(out)) return true;
    std::string reason = "made from memory";
    if (!fileName_.empty() && ImageDecoder::decodeFile(AssetPath::fullPath(fileName_),
                                                       PixelFormat::PremultipliedArgb32, out, reason)) {
        // A file of another size cannot stand in, because width_ and height_ stay as they were.
        if (out.width == width_ && out.height == height_) return true;
        reason = "the file changed size";
    }
    out = DecodedImage();
    log("TEXTURE: cannot hand %s to another renderer: %s",
        fileName_.empty() ? "a texture" : fileName_.c_str(), reason.c_str());
    return false;
}

Texture* Texture::createRenderTarget(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    auto* texture = new Texture();
    texture->width_ = width;
    texture->height_ = height;
    texture->renderTarget_ = true;
    texture->autorelease();
    return texture;
}

bool Texture::updatePixels(const uint8_t* rgba, std::size_t length) {
    if (!keepsCpuCopy() || !rgba || length != pixels_.size()) return false;
    // Only the rows that differ are copied, and remembered for the backend.
    const std::size_t rowBytes = static_cast<std::size_t>(width_) * 4;
    // These start values mean that no row differs. If rows 1 and 3 of 4 differ, the range becomes
    // [1, 4), with the equal row 2 inside it; if none does, it ends as [0, 0), though the version
    // still goes up.
    int first = height_, end = 0;
    for (int row = 0; row < height_; ++row) {
        uint8_t* mine = pixels_.data() + rowBytes * static_cast<std::size_t>(row);
        const uint8_t* theirs = rgba + rowBytes * static_cast<std::size_t>(row);
        if (std::memcmp(mine, theirs, rowBytes) == 0) continue;
        std::memcpy(mine, theirs, rowBytes);
        if (first == height_) first = row;
        end = row + 1;
    }
    changedBegin_ = first < end ? first : 0;
    changedEnd_ = end;
    changedColumnsBegin_ = 0;
    changedColumnsEnd_ = width_;
    ++version_;
    return true;
}

bool Texture::updatePixelsInRect(const uint8_t* rgba, std::size_t length, int x, int y, int width,
                                 int height) {
    if (!keepsCpuCopy() || !rgba || length != pixels_.size()) return false;
    if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > width_ || y + height > height_) return false;
    const std::size_t rowBytes = static_cast<std::size_t>(width_) * 4;
    const std::size_t start = static_cast<std::size_t>(x) * 4;
    for (int row = y; row < y + height; ++row) {
        // Source and destination share one offset because both are whole pictures. With 10 pixels
        // a row and x = 2, row 3 starts at 40 * 3 + 8 = 128.
        const std::size_t at = rowBytes * static_cast<std::size_t>(row) + start;
        std::memcpy(pixels_.data() + at, rgba + at, static_cast<std::size_t>(width) * 4);
    }
    // An empty rectangle is accepted as a change of nothing: the ranges become [0, 0) and the
    // version still rises.
    const bool empty = width == 0 || height == 0;
    changedBegin_ = empty ? 0 : y;
    changedEnd_ = empty ? 0 : y + height;
    changedColumnsBegin_ = empty ? 0 : x;
    changedColumnsEnd_ = empty ? 0 : x + width;
    ++version_;
    return true;
}

}  // namespace platform
