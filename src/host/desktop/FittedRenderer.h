#pragma once
// The desktop's renderer as the game sees it: the game draws into a frame of the
// size it was launched at, and this frame is shown scaled to fit the window
// (letterboxed, centred), so resizing the window never breaks the game's layout.
// The host's overlays are drawn on top in window pixels. Everything else goes
// straight to the window's SdlRenderer.

#include <functional>

#include "platform/base/RefPtr.h"
#include "platform/image/Texture.h"
#include "platform/render/Renderer.h"

namespace host {

class FittedRenderer : public platform::Renderer {
public:
    // Draws over the fitted game, in the window's pixels (`window` is their size).
    using Overlay = std::function<void(platform::Renderer& window, platform::Size windowSize)>;

    FittedRenderer(platform::Renderer& window, platform::Size gameSize, Overlay overlay);

    // Where the game's frame lies in the window: window pixels, origin lower-left.
    platform::Rect fittedRect() const;
    // A window point (pixels, top-left origin) in game world space (y up); may fall outside the game.
    platform::Vec2 windowToGame(float x, float y) const;
    // The same in reverse: game world point to window pixels, top-left origin.
    platform::Vec2 gameToWindow(platform::Vec2 world) const;

    platform::Size getTargetSize() const override;
    void beginFrame(const platform::Color4B& clear) override;
    void draw(const platform::DrawCommand& command) override { window_.draw(command); }
    void endFrame() override;
    void pushClip(const platform::Rect& rect) override { window_.pushClip(rect); }
    void popClip() override { window_.popClip(); }
    void pushTarget(const platform::Texture* target, bool clear, const platform::Color4B& color) override;
    void popTarget() override;
    bool readTarget(const platform::Texture* target, platform::Image* out) override {
        return window_.readTarget(target, out);
    }
    bool readWindow(platform::Image* out) override { return window_.readWindow(out); }
    void prepare(const platform::Texture* texture) override { window_.prepare(texture); }

private:
    platform::Renderer& window_;
    platform::Size gameSize_;
    Overlay overlay_;
    platform::RefPtr<platform::Texture> frame_;  // the game's picture, gameSize_ pixels
    platform::Size windowSize_;                  // as of the last frame
    bool inFrame_ = false;
    int pushedTargets_ = 0;  // render textures the game is drawing into
};

}  // namespace host
