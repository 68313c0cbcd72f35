/*
 * Sends the game's drawing into an off-screen frame of fixed size, then paints that frame into the
 * window at the largest scale that keeps its shape. beginFrame() and endFrame() must come in
 * pairs, since the first pushes the frame as target and the second pops it before painting. Both
 * point conversions use the same fitted rectangle as the painting, so touches and picture agree.
 */
#include "host/desktop/FittedRenderer.h"

#include <algorithm>

namespace host {

namespace {
constexpr platform::Color4B kLetterbox{0, 0, 0, 255};
}

FittedRenderer::FittedRenderer(platform::Renderer& window, platform::Size gameSize, Overlay overlay)
    : window_(window),
      gameSize_(gameSize),
      overlay_(std::move(overlay)),
      frame_(platform::Texture::createRenderTarget(static_cast<int>(gameSize.width),
                                                   static_cast<int>(gameSize.height))),
      windowSize_(window.getTargetSize()) {}

platform::Rect FittedRenderer::fittedRect() const {
    if (gameSize_.width <= 0 || gameSize_.height <= 0) return {};
    // The smaller ratio wins: a 600 by 800 game in a 1000 by 800 window gets scale 1 and a 200
    // pixel bar on each side.
    float scale = std::min(windowSize_.width / gameSize_.width, windowSize_.height / gameSize_.height);
    platform::Size shown = gameSize_ * scale;
    return {(windowSize_.width - shown.width) / 2, (windowSize_.height - shown.height) / 2, shown.width,
            shown.height};
}

platform::Vec2 FittedRenderer::windowToGame(float x, float y) const {
    platform::Rect fitted = fittedRect();
    if (fitted.size.width <= 0) return {x, y};
    float scale = fitted.size.width / gameSize_.width;
    // Window y runs down and game y up, hence the flip. In that example window point (300, 100)
    // becomes (100, 700).
    return {(x - fitted.getMinX()) / scale, (windowSize_.height - y - fitted.getMinY()) / scale};
}

platform::Vec2 FittedRenderer::gameToWindow(platform::Vec2 world) const {
    platform::Rect fitted = fittedRect();
    float scale = fitted.size.width > 0 ? fitted.size.width / gameSize_.width : 1;
    return {fitted.getMinX() + world.x * scale, windowSize_.height - (fitted.getMinY() + world.y * scale)};
}

platform::Size FittedRenderer::getTargetSize() const {
    // The game's frame during a frame, a render texture while one is pushed; else the game's own size,
    // never the window's, which the game knows nothing of.
    return inFrame_ || pushedTargets_ > 0 ? window_.getTargetSize() : gameSize_;
}

void FittedRenderer::pushTarget(const platform::Texture* target, bool clear, const platform::Color4B& color) {
    // Counts the game's own targets; the frame itself is pushed straight on window_ and is tracked
    // by inFrame_.
    ++pushedTargets_;
    window_.pushTarget(target, clear, color);
}

void FittedRenderer::popTarget() {
    if (pushedTargets_ > 0) --pushedTargets_;
    window_.popTarget();
}

void FittedRenderer::beginFrame(const platform::Color4B& clear) {
    window_.beginFrame(kLetterbox);
    // Must be read before the frame is pushed, as the target size would then be the frame's.
    windowSize_ = window_.getTargetSize();
    if (frame_) window_.pushTarget(frame_.get(), true, clear);
    inFrame_ = true;
}

void FittedRenderer::endFrame() {
    inFrame_ = false;
    if (frame_) {
        window_.popTarget();
        platform::Rect fitted = fittedRect();
        platform::DrawCommand command;
        command.texture = frame_.get();
        // Corners go lower-left, lower-right, upper-left, upper-right, with y up.
        command.corners[0] = {fitted.getMinX(), fitted.getMinY()};
        command.corners[1] = {fitted.getMaxX(), fitted.getMinY()};
        command.corners[2] = {fitted.getMinX(), fitted.getMaxY()};
        command.corners[3] = {fitted.getMaxX(), fitted.getMaxY()};
        command.textureRect = platform::Rect(0, 0, gameSize_.width, gameSize_.height);
        window_.draw(command);
    }
    // Runs after the picture is painted, so overlays lie on top and may cover the bars.
    if (overlay_) overlay_(window_, windowSize_);
    window_.endFrame();
}

}  // namespace host
