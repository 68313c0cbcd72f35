#include "platform/render/PixmanPicture.h"

#include <pixman.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/base/Log.h"
#include "platform/image/Image.h"

namespace platform {

namespace {

// value × alpha / 255, rounded to nearest (exact for all bytes).
inline uint32_t multiply(uint32_t value, uint32_t alpha) {
    uint32_t t = value * alpha + 128;
    return (t + (t >> 8)) >> 8;
}

inline uint32_t packPremultiplied(const uint8_t* p) {
    uint32_t a = p[3];
    if (a == 255) return 0xff000000u | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
    if (a == 0) return 0;
    return (a << 24) | (multiply(p[0], a) << 16) | (multiply(p[1], a) << 8) | multiply(p[2], a);
}

// Back to straight alpha, as every Image holds it.
inline uint8_t unpremultiply(uint32_t value, uint32_t alpha) {
    return static_cast<uint8_t>(std::min(255u, (value * 255u + alpha / 2) / alpha));
}

int strideOf(pixman_image_t* image) { return pixman_image_get_stride(image); }

uint32_t* rowOf(pixman_image_t* image, int row) {
    return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(pixman_image_get_data(image)) +
                                       static_cast<std::ptrdiff_t>(strideOf(image)) * row);
}

}  // namespace

bool PixmanPicture::premultiplyRows(const uint8_t* rgba, int width, int rows, uint32_t* out, int outStride,
                                    int inStride) {
    if (inStride == 0) inStride = width * 4;
    uint32_t opaque = 0xff;
    for (int row = 0; row < rows; ++row) {
        const uint8_t* from = rgba + static_cast<std::ptrdiff_t>(row) * inStride;
        uint32_t* to = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(out) +
                                                   static_cast<std::ptrdiff_t>(outStride) * row);
        for (int x = 0; x < width; ++x) {
            opaque &= from[x * 4 + 3];
            to[x] = packPremultiplied(from + x * 4);
        }
    }
    return opaque == 0xff;
}

PixmanPicture* PixmanPicture::of(const Texture& texture) {
    auto* picture = dynamic_cast<PixmanPicture*>(texture.getBackendHandle());
    if (!picture) {
        // Made here, or taken over from another backend (whose copy is dropped).
        std::unique_ptr<PixmanPicture> made(new PixmanPicture());
        if (!made->allocate(texture.getPixelsWide(), texture.getPixelsHigh())) {
            log("RENDER: no memory for a %d x %d picture of %s", texture.getPixelsWide(),
                texture.getPixelsHigh(),
                texture.getFileName().empty() ? "a texture" : texture.getFileName().c_str());
            return nullptr;
        }
        picture = made.get();
        texture.setBackendHandle(std::move(made));
    }
    if (!texture.isRenderTarget() && picture->version_ != texture.getVersion()) picture->refresh(texture);
    return picture;
}

PixmanPicture::~PixmanPicture() {
    if (opaqueView_) pixman_image_unref(opaqueView_);
    if (pixels_) pixman_image_unref(pixels_);
}

bool PixmanPicture::allocate(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    width_ = width;
    height_ = height;
    // Cleared: a new render target starts transparent.
    pixels_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, nullptr, 0);
    if (!pixels_) return false;
    opaqueView_ = pixman_image_create_bits(PIXMAN_x8r8g8b8, width, height, pixman_image_get_data(pixels_),
                                           strideOf(pixels_));
    return opaqueView_ != nullptr;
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
    bool opaqueRows = premultiplyRows(rgba.data() + first, right - left, end - begin,
                                      rowOf(pixels_, begin) + left, strideOf(pixels_), width_ * 4);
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
}

pixman_image_t* PixmanPicture::sourcePart(int x, int y, int width, int height) const {
    pixman_image_t* whole = source();
    if (x == 0 && y == 0 && width == width_ && height == height_) return pixman_image_ref(whole);
    auto* start = reinterpret_cast<uint8_t*>(pixman_image_get_data(whole)) +
                  static_cast<std::ptrdiff_t>(strideOf(whole)) * y + static_cast<std::ptrdiff_t>(x) * 4;
    return pixman_image_create_bits(pixman_image_get_format(whole), width, height,
                                    reinterpret_cast<uint32_t*>(start), strideOf(whole));
}

void PixmanPicture::clear(const Color4B& color) {
    auto wide = [&](uint8_t c) { return static_cast<uint16_t>(multiply(c, color.a) * 257); };
    pixman_color_t fill{wide(color.r), wide(color.g), wide(color.b), static_cast<uint16_t>(color.a * 257)};
    pixman_box32_t all{0, 0, width_, height_};
    pixman_image_fill_boxes(PIXMAN_OP_SRC, pixels_, &fill, 1, &all);
    opaque_ = color.a == 255;
}

bool PixmanPicture::read(pixman_image_t* image, Image* out, bool opaque) {
    if (!image || !out) return false;
    const int width = pixman_image_get_width(image), height = pixman_image_get_height(image);
    std::vector<uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    uint8_t* to = rgba.data();
    for (int row = 0; row < height; ++row) {
        const uint32_t* from = rowOf(image, row);
        for (int x = 0; x < width; ++x, to += 4) {
            uint32_t p = from[x];
            uint32_t a = opaque ? 255 : p >> 24;
            uint32_t r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            if (a != 255 && a != 0) r = unpremultiply(r, a), g = unpremultiply(g, a), b = unpremultiply(b, a);
            if (a == 0) r = g = b = 0;
            to[0] = static_cast<uint8_t>(r), to[1] = static_cast<uint8_t>(g), to[2] = static_cast<uint8_t>(b);
            to[3] = static_cast<uint8_t>(a);
        }
    }
    return out->initWithRawData(rgba.data(), rgba.size(), width, height);
}

}  // namespace platform
