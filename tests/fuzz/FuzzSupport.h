#pragma once
// What every fuzz target shares: a quiet log (lines are counted, not printed, so
// that runs are fast), a renderer that draws nothing but insists on finite
// corners (a NaN or infinite corner would reach a real backend's float-to-int
// conversions), and the end of each run (the autorelease pool drained, cached
// textures forgotten, so one input cannot leak into the next).

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/base/AutoreleasePool.h"
#include "platform/base/Log.h"
#include "platform/image/TextureCache.h"
#include "platform/render/Renderer.h"

namespace fuzzsupport {

inline void quietLog() {
    platform::setLogEcho(false);
    platform::setLogSink([](const std::string&) {});
}

class CheckingRenderer : public platform::Renderer {
public:
    platform::Size getTargetSize() const override { return {768, 1024}; }
    void beginFrame(const platform::Color4B&) override {}
    void draw(const platform::DrawCommand& command) override {
        for (const platform::Vec2& corner : command.corners) {
            if (!std::isfinite(corner.x) || !std::isfinite(corner.y)) std::abort();
        }
    }
    void endFrame() override {}
    void pushClip(const platform::Rect&) override {}
    void popClip() override {}
    void pushTarget(const platform::Texture*, bool, const platform::Color4B&) override {}
    void popTarget() override {}
    bool readTarget(const platform::Texture*, platform::Image*) override { return false; }
    bool readWindow(platform::Image*) override { return false; }
};

inline void endRun() {
    platform::AutoreleasePool::getInstance().drain();
    platform::TextureCache::getInstance().purge();
}

inline std::string text(const uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzzsupport
