#pragma once
// Hops to a position: `jumps` parabolic arcs of `height` units while moving there.

#include "platform/actions/IntervalAction.h"
#include "platform/base/Geometry.h"

namespace platform {

class JumpTo : public IntervalAction {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    JumpTo(float duration, const Vec2& position, float height, int jumps)
        : IntervalAction(duration), end_(position), height_(height), jumps_(jumps < 1 ? 1 : jumps) {}

    Vec2 start_;
    Vec2 end_;
    float height_;
    int jumps_;
};

}  // namespace platform
