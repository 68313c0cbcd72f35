#include "platform/render/PixmanPicture.h"

#include <pixman.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/base/Log.h"
#include "platform/image/Image.h"
#include "platform/image/PixelConversion.h"

namespace platform {

namespace {

int strideOf(pixman_image_t* image) { return pixman_image_get_stride(image); }

// The stride counts bytes, not words, so the row offset is added to a byte pointer.
uint32_t* rowOf(pixman_image_t* image, int row) {
    return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(pixman_image_get_data(image)) +
                                       static_cast<std::ptrdiff_t>(strideOf(image)) * row);
}

}  // namespace

// The cast gives null both for a texture without a handle and for one whose handle belongs to
// another backend, so both cases build a new picture.
PixmanPicture* PixmanPicture::of(const Texture& texture) {
    auto* picture = dynamic_cast<PixmanPicture*>(texture.getBackendHandle());
    if (!picture) {
        // Made here, or taken over from another backend (whose copy is dropped).
        std::unique_ptr<PixmanPicture> made(new PixmanPicture());
        // Only such a texture hands over its decoded pixels; a render target or a texture with a
        // CPU copy gets zeroed memory instead.
        const bool drawnOnly = !texture.isRenderTarget() && !texture.keepsCpuCopy();
        DecodedImage decoded;
        if (drawnOnly && !texture.takeDrawnPixels(decoded)) return nullptr;  // logged by the texture
        if (drawnOnly ? !made->adopt(std::move(decoded))
                      : !made->allocate(texture.getPixelsWide(), texture.getPixelsHigh())) {
            log("RENDER: no memory for a %d x %d picture of %s", texture.getPixelsWide(),
                texture.getPixelsHigh(),
                texture.getFileName().empty() ? "a texture" : texture.getFileName().c_str());
            return nullptr;
        }
        picture = made.get();
        texture.setBackendHandle(std::move(made));
    }
    // A new picture has version 0, so its first conversion happens here too. Render targets
    // without a CPU copy skip this and keep what was drawn.
    if (texture.keepsCpuCopy() && picture->version_ != texture.getVersion()) picture->refresh(texture);
    return picture;
}

PixmanPicture::~PixmanPicture() { unwrap(); }

uint64_t PixmanPicture::nextStamp() {
    static uint64_t last = 0;  // the main thread's alone, as every picture is
    return ++last;
}

bool PixmanPicture::givePixelsBack(DecodedImage& out) {
    if (!adopted_) return false;
    // The views go first because the move below takes away the memory they point into.
    unwrap();
    out = DecodedImage();
    out.width = width_;
    out.height = height_;
    out.format = PixelFormat::PremultipliedArgb32;
    out.opaque = opaque_;
    out.pixels = std::move(memory_);
    adopted_ = false;
    return true;
}

bool PixmanPicture::allocate(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    width_ = width;
    height_ = height;
    memory_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    return wrap();
}

// Refuses any size but width × height × 4 bytes, since wrap() assumes rows without padding: 10 x 5
// pixels need exactly 200 bytes.
bool PixmanPicture::adopt(DecodedImage&& decoded) {
    if (decoded.format != PixelFormat::PremultipliedArgb32 || decoded.width <= 0 || decoded.height <= 0 ||
        decoded.pixels.size() != static_cast<std::size_t>(decoded.width) * decoded.height * 4)
        return false;
    width_ = decoded.width;
    height_ = decoded.height;
    opaque_ = decoded.opaque;
    memory_ = std::move(decoded.pixels);
    adopted_ = true;
    return wrap();
}

bool PixmanPicture::wrap() {
    // The vector's memory is aligned for any word; pixman reads it in place and never frees it.
    auto* words = reinterpret_cast<uint32_t*>(memory_.data());
    pixels_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, width_, height_, words, width_ * 4);
    opaqueView_ = pixman_image_create_bits(PIXMAN_x8r8g8b8, width_, height_, words, width_ * 4);
    // If only one view could be made, this fails and the destructor's unwrap() releases the other.
    return pixels_ && opaqueView_;
}

void PixmanPicture::unwrap() {
    if (opaqueView_) pixman_image_unref(opaqueView_);
    if (pixels_) pixman_image_unref(pixels_);
    opaqueView_ = pixels_ = nullptr;
}

void PixmanPicture::refresh(const Texture& texture) {
    const std::vector<uint8_t>& rgba = texture.getPixels();
    if (rgba.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4) return;
    int begin = 0, end = height_, left = 0, right = width_;
    if (version_ != 0 && version_ + 1 == texture.getVersion()) {
        begin = std::clamp(texture.getChangedRowsBegin(), 0, height_);
        end = std::clamp(texture.getChangedRowsEnd(), begin, height_);
        left = std::clamp(texture.getChangedColumnsBegin(), 0, width_);
        right = std::clamp(texture.getChangedColumnsEnd(), left, width_);
    }
    const std::size_t first = (static_cast<std::size_t>(begin) * width_ + left) * 4;
    bool opaqueRows =
        PixelConversion::premultiplyRows(rgba.data() + first, right - left, end - begin, width_ * 4,
                                         rowOf(pixels_, begin) + left, strideOf(pixels_));
    if (begin == 0 && end == height_ && left == 0 && right == width_) {
        opaque_ = opaqueRows;
    } else if (!opaqueRows) {
        opaque_ = false;
    } else if (!opaque_) {
        // Changed rows became opaque: the picture is opaque only if no other row is transparent.
        bool all = true;
        for (std::size_t i = 3; all && i < rgba.size(); i += 4) all = rgba[i] == 255;
        opaque_ = all;
    }
    version_ = texture.getVersion();
    stamp_ = nextStamp();
}

// A part shares this picture's memory and stride, so it must not outlive the picture. With a
// stride of 400, the part at (3, 2) starts 812 bytes in.
pixman_image_t* PixmanPicture::sourcePart(int x, int y, int width, int height) const {
    pixman_image_t* whole = source();
    if (x == 0 && y == 0 && width == width_ && height == height_) return pixman_image_ref(whole);
    auto* start = reinterpret_cast<uint8_t*>(pixman_image_get_data(whole)) +
                  static_cast<std::ptrdiff_t>(strideOf(whole)) * y + static_cast<std::ptrdiff_t>(x) * 4;
    return pixman_image_create_bits(pixman_image_get_format(whole), width, height,
                                    reinterpret_cast<uint32_t*>(start), strideOf(whole));
}

void PixmanPicture::clear(const Color4B& color) {
    auto wide = [&](uint8_t c) { return static_cast<uint16_t>(PixelConversion::multiply(c, color.a) * 257); };
    pixman_color_t fill{wide(color.r), wide(color.g), wide(color.b), static_cast<uint16_t>(color.a * 257)};
    pixman_box32_t all{0, 0, width_, height_};
    pixman_image_fill_boxes(PIXMAN_OP_SRC, pixels_, &fill, 1, &all);
    opaque_ = color.a == 255;
    stamp_ = nextStamp();
}

bool PixmanPicture::read(pixman_image_t* image, Image* out, bool opaque) {
    if (!image || !out) return false;
    const int width = pixman_image_get_width(image), height = pixman_image_get_height(image);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    uint8_t* rgba = out->pixelsToWrite(width, height);  // the same buffer when read again
    if (!rgba) return false;
    for (int row = 0; row < height; ++row)
        PixelConversion::unpremultiplyRow(rowOf(image, row), width, rgba + rowBytes * row, opaque);
    return true;
}

}  // namespace platform
