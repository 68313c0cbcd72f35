#pragma once
// A picture ready to draw, in one of three kinds:
//  - drawn only (CpuCopy::Release, and every picture of the cache): premultiplied
//    pixels that the renderer backend takes over at the first draw (pixman wraps
//    the very buffer, SDL uploads it and frees it), so the texture then holds none;
//  - painted on or read back (CpuCopy::Keep): straight RGBA8 pixels on the CPU side
//    with a version number; the backend converts them (and again, in place, the
//    part that changed after updatePixels) into its own handle;
//  - render targets: no CPU pixels, their content lives in the backend.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/image/ImageDecoder.h"

namespace platform {

class Image;

// How a picture is sampled when it is drawn turned or scaled.
enum class TextureFilter {
    Linear,   // bilinear: smooth (the default)
    Nearest,  // the nearest pixel: crisp blocks (pixel fonts)
};

class Texture : public Ref {
public:
    // The backend's per-texture data (an SDL_Texture, say); owned by the texture.
    struct BackendHandle {
        virtual ~BackendHandle() = default;
        // Hands back the premultiplied pixels of a drawn-only texture when this backend holds them
        // in memory of its own, so that another backend can take the texture over; the handle is
        // replaced at once. False when it cannot (an SDL texture lives on the GPU).
        virtual bool givePixelsBack(DecodedImage& /*out*/) { return false; }
        // Bytes the backend holds beyond the texture's own pixels (copies made for drawing).
        virtual std::size_t extraBytes() const { return 0; }
    };

    // Whether a texture keeps a CPU copy of its pixels beside the backend's.
    enum class CpuCopy {
        Release,  // drawn only: the backend's copy is the one copy
        Keep,     // painted on (updatePixels) or read back (getPixels): straight RGBA8 kept as well
    };

    // Copies the image's pixels (premultiplied for Release, as they are for Keep); null for an
    // empty image.
    static Texture* createWithImage(const Image* image, CpuCopy cpuCopy, const std::string& fileName = {});
    // Takes decoded pixels over without copying them (straight ones are premultiplied in place), as
    // a drawn-only texture; null when there are none. `fileName` is where they can be decoded again.
    static Texture* createWithDecoded(DecodedImage&& decoded, const std::string& fileName);
    // A texture the renderer draws into (RenderTexture); pixels live in the backend.
    static Texture* createRenderTarget(int width, int height);
    bool init() { return true; }

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }
    bool isRenderTarget() const { return renderTarget_; }
    // The picture file it came from ("dress7.png"), empty when made from memory.
    const std::string& getFileName() const { return fileName_; }

    // Replaces the pixels in place (same size); the backend re-uploads them before the next draw.
    // False when the size differs or the texture keeps no CPU copy (drawn only, render target).
    bool updatePixels(const uint8_t* rgba, std::size_t length);
    // The same for a picture changed only inside the rectangle of columns [x, x + width) and rows
    // [y, y + height) (top row 0): only those bytes are copied. `rgba` is the whole picture.
    // False when the size differs, the rectangle is not inside, or there is no CPU copy.
    bool updatePixelsInRect(const uint8_t* rgba, std::size_t length, int x, int y, int width, int height);
    bool keepsCpuCopy() const { return cpuCopy_ == CpuCopy::Keep && !renderTarget_; }
    // The CPU copy, straight RGBA8, top row first; empty unless keepsCpuCopy().
    const std::vector<uint8_t>& getPixels() const { return pixels_; }
    // Bytes of pixels held for this texture, wherever they are (here before the first draw, in the
    // backend after it): width × height × 4 for the drawn copy, twice that with a CPU copy.
    std::size_t getHeldBytes() const;
    // What the backend holds for it beyond that (copies at the size it is drawn at), which comes
    // and goes with drawing.
    std::size_t getBackendExtraBytes() const { return backend_ ? backend_->extraBytes() : 0; }

    // For backends, at the first draw of a drawn-only texture: its premultiplied pixels, moved out
    // (the texture keeps none). Asked again (another backend takes the texture over) they come back
    // from the current backend or are decoded again from the file. False, and one log line, when
    // neither can be.
    bool takeDrawnPixels(DecodedImage& out) const;
    // Bumped by every change of the pixels, so the backend knows when to upload.
    uint64_t getVersion() const { return version_; }
    // The rows [first, end) that the last change touched (top row 0), so a backend one version
    // behind converts only those.
    int getChangedRowsBegin() const { return changedBegin_; }
    int getChangedRowsEnd() const { return changedEnd_; }
    // The columns [first, end) of those rows that changed (the whole width unless a rectangle did).
    int getChangedColumnsBegin() const { return changedColumnsBegin_; }
    int getChangedColumnsEnd() const { return changedColumnsEnd_; }

    TextureFilter getFilter() const { return filter_; }
    void setFilter(TextureFilter filter) { filter_ = filter; }

    BackendHandle* getBackendHandle() const { return backend_.get(); }
    void setBackendHandle(std::unique_ptr<BackendHandle> handle) const { backend_ = std::move(handle); }

private:
    Texture() = default;

    int width_ = 0;
    int height_ = 0;
    bool renderTarget_ = false;
    CpuCopy cpuCopy_ = CpuCopy::Release;
    std::string fileName_;
    std::vector<uint8_t> pixels_;       // the CPU copy (Keep)
    mutable DecodedImage drawnPixels_;  // premultiplied, until the backend takes them (Release)
    uint64_t version_ = 1;
    int changedBegin_ = 0;
    int changedEnd_ = 0;
    int changedColumnsBegin_ = 0;
    int changedColumnsEnd_ = 0;
    TextureFilter filter_ = TextureFilter::Linear;
    mutable std::unique_ptr<BackendHandle> backend_;
};

}  // namespace platform
