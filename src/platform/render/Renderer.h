#pragma once
// What the scene graph asks of a renderer: textured quads with a colour and a
// blend mode, clipped to a rectangle, drawn into the window or into a render
// target. Backends consume these commands and keep no scene knowledge.

#include <cstdint>
#include <memory>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

namespace platform {

class Image;
class Texture;

enum class BlendMode {
    Alpha,     // source over (straight alpha)
    Additive,  // source added to the destination (particles whose destination factor is one)
};

struct DrawCommand {
    const Texture* texture = nullptr;  // null draws a flat quad of `color`
    // Corners in the current target's pixels (origin lower-left, y up):
    // bottom-left, bottom-right, top-left, top-right.
    Vec2 corners[4];
    // The part of the texture shown, in texture pixels, origin at the picture's top-left.
    Rect textureRect;
    Color4B color;  // multiplies the texture; alpha is the opacity
    BlendMode blend = BlendMode::Alpha;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // Size of the current target in pixels (the window, or a render texture being drawn into).
    virtual Size getTargetSize() const = 0;

    virtual void beginFrame(const Color4B& clear) = 0;
    virtual void draw(const DrawCommand& command) = 0;
    virtual void endFrame() = 0;

    // Clipping in the current target's pixels (y up); nested clips intersect.
    virtual void pushClip(const Rect& rect) = 0;
    virtual void popClip() = 0;

    // Draws into `target` until the matching popTarget; clear it first when asked.
    virtual void pushTarget(const Texture* target, bool clear, const Color4B& clearColor) = 0;
    virtual void popTarget() = 0;
    // Copies a render target's pixels into `out` (RGBA8, top row first), or a picture's CPU copy
    // (a backend may also read back a drawn-only picture). False if it cannot.
    virtual bool readTarget(const Texture* target, Image* out) = 0;
    // Copies what the window shows (after endFrame) into `out`.
    virtual bool readWindow(Image* out) = 0;
    // Makes the backend's copy of a picture now (for a GPU backend, the texture and its upload)
    // instead of at its first draw, so that a frame with time to spare takes that cost.
    virtual void prepare(const Texture* /*texture*/) {}
};

}  // namespace platform
