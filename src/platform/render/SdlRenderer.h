#pragma once
// The renderer backend on SDL_Renderer: a GPU renderer in a window (software
// when no GPU renderer can be made), or a software renderer on an offscreen
// surface for headless runs and tests. World y-up pixels become SDL's y-down
// ones here (y_sdl = target height − y) and nowhere else.
//
// Implemented features:
//  - textured and flat quads through SDL_RenderGeometry, so rotated and skewed quads are exact;
//    colour and opacity per vertex;
//  - straight-alpha ("source over") and additive blending;
//  - nested clip rectangles, intersected, one stack per target;
//  - nested render targets (pushTarget/popTarget restore the previous target and its clip);
//  - drawn-only pictures uploaded once, at their first draw, and their CPU pixels freed; pictures
//    with a CPU copy uploaded then and re-uploaded in place (streaming texture, lock/copy/unlock,
//    only the part that changed) whenever Texture::getVersion() changes; linear or nearest
//    filtering as the texture asks;
//  - where custom blend modes exist (GPU renderers) pictures are held premultiplied, the decoder's
//    very words, and drawn with premultiplied blends; elsewhere (the software renderer) they are
//    held with straight alpha, drawn-only ones converted back from premultiplied on upload (a
//    colour of a nearly transparent pixel may then differ by one step from its file);
//  - render targets hold premultiplied pixels (what blending into a transparent picture
//    gives); they are shown with a premultiplied blend (through a straight-alpha copy made after
//    each change on renderers without custom blend modes, such as the software one) and read
//    back with straight alpha;
//  - reading back a render target or the window's last frame as an Image.
// Missing features:
//  - textures larger than the GPU allows are logged once and not drawn;
//  - no recovery when the GPU loses its render targets (not seen on desktop Linux).

#include <memory>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/render/TargetStack.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace platform {

class SdlRenderer : public Renderer {
public:
    // Draws into the window: GPU where available, else software. Null and a log line on failure.
    static std::unique_ptr<SdlRenderer> createForWindow(SDL_Window* window);
    // Draws into the window with the GPU; null (no log line) when there is none.
    static std::unique_ptr<SdlRenderer> createAccelerated(SDL_Window* window);
    // Draws into an offscreen surface of width × height pixels with the software renderer.
    static std::unique_ptr<SdlRenderer> createOffscreen(int width, int height);
    ~SdlRenderer() override;

    Size getTargetSize() const override;
    void beginFrame(const Color4B& clear) override;
    void draw(const DrawCommand& command) override;
    void endFrame() override;
    void pushClip(const Rect& rect) override;
    void popClip() override;
    void pushTarget(const Texture* target, bool clear, const Color4B& clearColor) override;
    void popTarget() override;
    bool readTarget(const Texture* target, Image* out) override;
    bool readWindow(Image* out) override;
    void prepare(const Texture* texture) override;

    // False for the software renderer.
    bool isAccelerated() const { return accelerated_; }
    // For hosts that draw their own overlays with SDL between frames.
    SDL_Renderer* getSdlRenderer() const { return renderer_; }

private:
    // One level of the target stack; the bottom one is the window (or the offscreen surface).
    struct Frame {
        const Texture* texture = nullptr;  // null for the window
        SDL_Texture* sdlTarget = nullptr;  // null draws straight into the window or surface
        int width = 0;
        int height = 0;
        std::vector<Rect> clips;  // already intersected, in the frame's y-up pixels
        bool discard = false;     // a target that could not be made: its draws go nowhere
    };

    SdlRenderer(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* surface);

    void resizeWindowFrame();
    // Makes `frame` SDL's current target and applies its clip.
    void activate(const Frame& frame);
    bool clipIsEmpty(const Frame& frame) const;
    static Rect textureCoordinates(const DrawCommand& command);
    static bool isUpright(const DrawCommand& command);
    // The backend texture of `texture`, made or refreshed as needed; null when it cannot be made.
    SDL_Texture* textureFor(const Texture* texture);
    SDL_Texture* makeTexture(const Texture* texture, bool premultiplied);
    SDL_Texture* straightCopyOf(const Texture* target);
    void clearCurrent(const Color4B& color);
    // Targets hold premultiplied pixels; the window is opaque.
    enum class Readback { Target, Window };
    bool readFrame(const Frame& frame, Image* out, Readback kind);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Window* window_ = nullptr;        // not owned
    SDL_Surface* surface_ = nullptr;      // owned (offscreen only)
    SDL_Texture* windowFrame_ = nullptr;  // the window's picture, kept so it can be read back
    bool windowFrameFailed_ = false;
    bool accelerated_ = false;
    bool premultipliedBlend_ = false;  // whether premultiplied pixels can be blended as they are
    TargetStack<Frame> frames_;
    // Textures' backend handles hold a weak copy: once the renderer is gone they know
    // that SDL has already freed their SDL textures.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace platform
