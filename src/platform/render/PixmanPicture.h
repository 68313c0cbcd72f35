#pragma once
// A texture's pixels as the pixman backend draws them: premultiplied 32-bit
// ARGB in the machine's byte order (pixman's a8r8g8b8), kept with the texture.
// A drawn-only texture's decoded pixels are wrapped as they are, never copied;
// a texture with a CPU copy is converted once per version of its pixels, and
// again only for the part that changed; a picture with no transparent pixel is
// shown through an x8r8g8b8 view so that pixman and the renderer know it is
// opaque. A render target's pixels live here alone.

#include <cstdint>
#include <vector>

#include "platform/base/Color.h"
#include "platform/image/Texture.h"
#include "platform/render/ScaledCopies.h"

// pixman's picture type, as pixman.h declares it (only the backend's sources include that).
typedef union pixman_image pixman_image_t;

namespace platform {

class Image;

class PixmanPicture : public Texture::BackendHandle {
public:
    // The picture of `texture`, made or brought up to date with its pixels; null (and one log
    // line) when the memory cannot be had.
    static PixmanPicture* of(const Texture& texture);
    ~PixmanPicture() override;
    // A drawn-only texture's pixels, for another backend taking the texture over.
    bool givePixelsBack(DecodedImage& out) override;
    std::size_t extraBytes() const override { return scaled_.heldBytes(); }
    PixmanPicture(const PixmanPicture&) = delete;
    PixmanPicture& operator=(const PixmanPicture&) = delete;

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    // True when every pixel is opaque: a picture without transparency, or a target cleared to an
    // opaque colour (drawing over or adding into it keeps it so).
    bool isOpaque() const { return opaque_; }
    // What to sample: the x8r8g8b8 view when opaque.
    pixman_image_t* source() const { return opaque_ ? opaqueView_ : pixels_; }
    // The same for the part from (x, y), width × height pixels (inside the picture); the caller
    // unrefs it. The whole picture gives a new reference to source().
    pixman_image_t* sourcePart(int x, int y, int width, int height) const;
    // The words pixman reads: for a drawn-only texture, the very buffer it was decoded into.
    const uint8_t* getMemory() const { return memory_.data(); }
    // A new reference to a copy of the part resampled to `width` × `height`, once the picture has
    // been drawn at that size steadily (ScaledCopies); null until then.
    pixman_image_t* scaledCopy(const ScaledCopies::Key& key) {
        return scaled_.copyFor(key, source(), stamp_);
    }
    // What to draw into (render targets).
    pixman_image_t* pixels() const { return pixels_; }
    // Changes whenever the pixels may have, and is never the same for two pictures or two
    // contents over the whole run: a frame compares stamps to know what still looks the same.
    uint64_t getStamp() const { return stamp_; }
    // Whether `texture`'s CPU copy changed since it was last converted here.
    bool isBehind(const Texture& texture) const {
        return texture.keepsCpuCopy() && version_ != texture.getVersion();
    }
    // Render targets: about to be drawn into.
    void markDrawnInto() { stamp_ = nextStamp(); }

    // Render targets: fills with `color` (straight alpha) and notes whether it is now opaque.
    void clear(const Color4B& color);
    // Straight-alpha RGBA8, top row first.
    bool readInto(Image* out) const { return read(pixels_, out, false); }
    // The same for any a8r8g8b8 or x8r8g8b8 image; `opaque` reads every alpha as 255.
    static bool read(pixman_image_t* image, Image* out, bool opaque);

private:
    PixmanPicture() = default;
    static uint64_t nextStamp();
    // Memory of its own, cleared (a new render target starts transparent).
    bool allocate(int width, int height);
    // The decoded pixels themselves.
    bool adopt(DecodedImage&& decoded);
    // The two views over memory_.
    bool wrap();
    void unwrap();
    // Converts the part of `texture`'s CPU copy that changed since `version_`.
    void refresh(const Texture& texture);

    int width_ = 0;
    int height_ = 0;
    bool opaque_ = false;
    uint64_t version_ = 0;  // of the CPU pixels converted last; 0 before the first
    uint64_t stamp_ = nextStamp();
    ScaledCopies scaled_;
    bool adopted_ = false;                  // memory_ is a drawn-only texture's decoded pixels
    std::vector<uint8_t> memory_;           // width × height words, rows back to back
    pixman_image_t* pixels_ = nullptr;      // a8r8g8b8 over memory_
    pixman_image_t* opaqueView_ = nullptr;  // x8r8g8b8 over the same memory
};

}  // namespace platform
