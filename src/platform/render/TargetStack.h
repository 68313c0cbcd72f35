#pragma once
// The stack of targets a renderer backend draws into: the window at the bottom,
// then the render textures being drawn into, innermost on top. Each backend keeps
// its own frame type (with `texture`, `width` and `height`) and shares these rules:
// a target is pushed once at a time, unbalanced pops are logged, and whatever is
// left pushed at the start or end of a frame is dropped with a log line.

#include <cstddef>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Log.h"
#include "platform/image/Texture.h"

namespace platform {

template <typename Frame>
class TargetStack {
public:
    // Starts over with only the window.
    void reset(Frame window) { frames_.assign(1, std::move(window)); }
    Frame& window() { return frames_.front(); }
    const Frame& window() const { return frames_.front(); }
    Frame& top() { return frames_.back(); }
    const Frame& top() const { return frames_.back(); }
    bool isWindowOnTop() const { return frames_.size() == 1; }
    Size topSize() const { return Size(static_cast<float>(top().width), static_cast<float>(top().height)); }

    // Whether `target` can be drawn into: a render target not being drawn into already. Logs why not.
    bool canPush(const Texture* target) const {
        bool pushed = false;
        for (const Frame& frame : frames_) pushed = pushed || (target && frame.texture == target);
        if (target && target->isRenderTarget() && !pushed) return true;
        log("RENDER: cannot draw into %s",
            pushed ? "a target that is already being drawn" : "a texture that is not a render target");
        return false;
    }
    void push(Frame frame) { frames_.push_back(std::move(frame)); }
    // False (and a log line) when only the window is left.
    bool pop() {
        if (frames_.size() <= 1) {
            log("RENDER: popTarget without a matching pushTarget");
            return false;
        }
        frames_.pop_back();
        return true;
    }
    // Back to the window alone; `when` names the moment for the log line ("the start of a frame").
    void popAll(const char* when) {
        if (frames_.size() > 1)
            log("RENDER: %zu render targets still pushed at %s", frames_.size() - 1, when);
        frames_.resize(1);
    }

private:
    std::vector<Frame> frames_;
};

}  // namespace platform
