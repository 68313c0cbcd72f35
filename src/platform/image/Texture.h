#pragma once
// A picture ready to draw. A texture keeps its RGBA8 pixels on the CPU side
// and a version number; the renderer backend uploads them (and re-uploads in
// place after updatePixels) into its own handle. Render-target textures have
// no CPU pixels: their content lives in the backend.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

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
    };

    // Copies the image's pixels; null for an empty image.
    static Texture* createWithImage(const Image* image, const std::string& fileName = {});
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
    // False when the size differs or this is a render target.
    bool updatePixels(const uint8_t* rgba, std::size_t length);
    // The same for a picture changed only inside the rectangle of columns [x, x + width) and rows
    // [y, y + height) (top row 0): only those bytes are copied. `rgba` is the whole picture.
    // False when the size differs, the rectangle is not inside, or this is a render target.
    bool updatePixelsInRect(const uint8_t* rgba, std::size_t length, int x, int y, int width, int height);
    const std::vector<uint8_t>& getPixels() const { return pixels_; }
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
    std::string fileName_;
    std::vector<uint8_t> pixels_;
    uint64_t version_ = 1;
    int changedBegin_ = 0;
    int changedEnd_ = 0;
    int changedColumnsBegin_ = 0;
    int changedColumnsEnd_ = 0;
    TextureFilter filter_ = TextureFilter::Linear;
    mutable std::unique_ptr<BackendHandle> backend_;
};

}  // namespace platform
