#pragma once
// The software renderer backend on pixman: headless runs, tests, render
// textures drawn without a GPU and desktop windows without an accelerated
// renderer. Every picture is premultiplied once per version (PixmanPicture),
// so a frame is only compositing. World y-up pixels become pixman's y-down
// ones here and nowhere else.
//
// Implemented features:
//  - textured quads through an inverse affine transform on the picture: position, rotation,
//    scale, flips and skew; bilinear filtering, or nearest when the texture asks for it;
//  - quads that are only moved (scale 1, upright) land on whole pixels and are copied exactly;
//    axis-aligned quads cover the pixels whose centres they contain and clamp the picture at its
//    edges (as a GPU does); turned quads get soft, antialiased edges;
//  - SRC for opaque pictures drawn upright at full opacity, OVER for alpha blending, ADD for
//    additive; opacity through a solid mask, a colour tint through a component-alpha one;
//  - flat quads as filled boxes, or as clipped antialiased triangles when turned;
//  - nested clip rectangles, intersected, one stack per target; the composite area is the quad's
//    bounding box within the clip;
//  - nested render targets, premultiplied, read back with straight alpha;
//  - the window's frame in memory (x8r8g8b8), which hosts show or read back.
// Missing features:
//  - quads that are not parallelograms are drawn as the parallelogram of three of their corners
//    (the scene graph makes none).

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/render/TargetStack.h"

// pixman's picture type, as pixman.h declares it (only the backend's sources include that).
typedef union pixman_image pixman_image_t;

namespace platform {

class PixmanPicture;

class PixmanRenderer : public Renderer {
public:
    // Integer pixel box, y down, [x1, x2) × [y1, y2) (laid out as pixman's box).
    struct Box {
        int32_t x1, y1, x2, y2;
    };

    // A window frame of width × height pixels in memory. Null and a log line when it cannot be made.
    static std::unique_ptr<PixmanRenderer> createOffscreen(int width, int height);
    ~PixmanRenderer() override;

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

    // A new window size takes effect at the next beginFrame. False when it cannot be had.
    bool resizeWindow(int width, int height);
    // The window's frame as drawn (x8r8g8b8 rows, `getWindowStride()` bytes apart, of
    // `getWindowSize()` pixels), for a host that shows it.
    Size getWindowSize() const;
    const uint32_t* getWindowPixels() const;
    int getWindowStride() const;

private:
    // One level of the target stack; the bottom one is the window.
    struct Frame {
        const Texture* texture = nullptr;  // null for the window
        pixman_image_t* image = nullptr;   // not owned
        int width = 0;
        int height = 0;
        std::vector<Box> clips;  // already intersected
        bool discard = false;    // a target that could not be drawn into: its draws go nowhere
    };

    // What one textured draw samples and where.
    struct Placement;

    PixmanRenderer() = default;
    bool makeWindow(int width, int height);
    // The part of the current target that may be painted.
    Box paintable(const Frame& frame) const;

    void drawFlat(const DrawCommand& command, const Frame& frame, const Box& limit);
    void drawPicture(const DrawCommand& command, const Frame& frame, const Box& limit);
    // Turned, untinted, smooth: TurnedPicturePainter rather than pixman's general path.
    void paintTurned(const DrawCommand& command, const PixmanPicture& picture, const Placement& placement,
                     const Frame& frame, const Box& box);
    // Solid images for masks and flat colours, made once per colour (until there are many).
    pixman_image_t* solid(uint32_t argb, bool componentAlpha);
    void forgetSolids();

    pixman_image_t* window_ = nullptr;  // owned, x8r8g8b8
    int pendingWidth_ = 0;
    int pendingHeight_ = 0;
    TargetStack<Frame> frames_;
    std::unordered_map<uint64_t, pixman_image_t*> solids_;
};

}  // namespace platform
