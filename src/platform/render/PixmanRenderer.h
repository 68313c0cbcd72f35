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
//  - the window's frame in memory (x8r8g8b8), which hosts show or read back;
//  - damage tracking: a frame's draws into the window are kept until its end and compared with
//    the last frame's; only the pixels where they differ (the old place and the new of whatever
//    moved, changed look or content, came or went) are cleared and drawn again, clipped to that
//    region, so a frame in which nothing changed composites nothing. Whatever changes pixels
//    without a setter (particles, render texture and paint contents, scrolling) is caught the
//    same way, since the comparison is of the draws themselves and of picture content stamps.
// Missing features:
//  - quads that are not parallelograms are drawn as the parallelogram of three of their corners
//    (the scene graph makes none).

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/DamageRegion.h"
#include "platform/render/PixelBox.h"
#include "platform/render/RecordedDraw.h"
#include "platform/render/Renderer.h"
#include "platform/render/TargetStack.h"

// pixman's picture type, as pixman.h declares it (only the backend's sources include that).
typedef union pixman_image pixman_image_t;

namespace platform {

class PixmanPicture;

class PixmanRenderer : public Renderer {
public:
    // Integer pixel box, y down, [x1, x2) × [y1, y2) (laid out as pixman's box).
    using Box = PixelBox;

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
    void prepare(const Texture* texture) override;

    // A new window size takes effect at the next beginFrame. False when it cannot be had.
    bool resizeWindow(int width, int height);
    // The window's frame as drawn (x8r8g8b8 rows, `getWindowStride()` bytes apart, of
    // `getWindowSize()` pixels), for a host that shows it.
    Size getWindowSize() const;
    const uint32_t* getWindowPixels() const;
    int getWindowStride() const;

    // On by default; off, every frame clears and draws the whole window.
    void setDamageTracking(bool on);
    // Checking: every frame drawn with damage is drawn again in full beside it and compared; a
    // difference is logged and counted. For tests and the headless runner's --check-damage.
    void setDamageCheck(bool on) { checking_ = on; }
    long long getDamageMismatches() const { return mismatches_; }
    // On by default: upright pictures drawn steadily at another size than their own are drawn from
    // copies resampled once to that size (ScaledCopies); off, always through the transform path.
    void setScaledCopies(bool on) { scaledCopies_ = on; }
    // Pixels composited again by the last frame (0 when nothing changed; the window's area when all).
    int64_t getLastDamageArea() const { return lastDamageArea_; }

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

    // Draws `command` into `into` (of `height` rows) within `limit`; a picture's turned quads are
    // painted only inside `within` (pixman clips the rest to the image's clip region itself).
    // `picture` is the command's texture's, as it was when the draw was asked for (null if flat).
    // `scaled`, when not null, is the picture's copy at the size it is drawn at (ScaledCopies).
    void paint(const DrawCommand& command, PixmanPicture* picture, pixman_image_t* scaled,
               pixman_image_t* into, int height, const Box& limit, const DamageRegion* within);
    void drawFlat(const DrawCommand& command, pixman_image_t* into, int height, const Box& limit);
    void drawPicture(const DrawCommand& command, PixmanPicture* picture, pixman_image_t* scaled,
                     pixman_image_t* into, int height, const Box& limit, const DamageRegion* within);
    // Turned, untinted, smooth: TurnedPicturePainter rather than pixman's general path.
    void paintTurned(const DrawCommand& command, const PixmanPicture& picture, const Placement& placement,
                     pixman_image_t* into, const Box& box, const DamageRegion* within);
    void fill(pixman_image_t* into, const Color4B& clear, const Box* boxes, int count);

    // A new reference to the picture's copy at the size this upright draw shows it at, when it has
    // one (or now makes one); null for the transform path.
    pixman_image_t* scaledCopyFor(const Texture& texture, PixmanPicture& picture, const Placement& placement);
    pixman_image_t* scaledCopyFor(const DrawCommand& command, PixmanPicture& picture, int height);

    // --- damage tracking
    // Drops the frame's references to pictures and their copies.
    void forgetPictures();
    // Keeps a window draw for the end of the frame; false when it can change no pixel.
    bool record(const DrawCommand& command, const Box& limit);
    // From the frame's draws against the last frame's, into damage_.
    void findDamage();
    // Clears and draws the damaged pixels of the window.
    void redrawDamage();
    // The frame so far, drawn in full at once: its later draws go straight to the window.
    void drawAsItComes();
    // Whether a draw of this frame shows the picture that is about to change.
    bool isShownThisFrame(const PixmanPicture* picture) const;
    void checkAgainstFullRedraw();
    // Solid images for masks and flat colours, made once per colour (until there are many).
    pixman_image_t* solid(uint32_t argb, bool componentAlpha);
    void forgetSolids();

    pixman_image_t* window_ = nullptr;  // owned, x8r8g8b8
    int pendingWidth_ = 0;
    int pendingHeight_ = 0;
    TargetStack<Frame> frames_;
    std::unordered_map<uint64_t, pixman_image_t*> solids_;

    bool tracking_ = true;
    bool scaledCopies_ = true;
    bool checking_ = false;
    bool recording_ = false;    // between beginFrame and endFrame, window draws are kept
    bool asItComes_ = false;    // this frame's window draws are drawn at once (drawAsItComes)
    bool lastIsValid_ = false;  // the window shows lastDraws_ over lastClear_
    Color4B clear_, lastClear_;
    std::vector<RecordedDraw> draws_, lastDraws_;
    DamageRegion damage_;
    int64_t lastDamageArea_ = 0;
    long long mismatches_ = 0;
    pixman_image_t* fullRedraw_ = nullptr;  // owned, for the check
};

}  // namespace platform
