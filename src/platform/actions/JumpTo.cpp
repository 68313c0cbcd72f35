/*
 * Moves along the straight line from start to end and adds the current hop's lift to y.
 */
#include "platform/actions/JumpTo.h"

#include <cmath>

#include "platform/scene/Node.h"

namespace platform {

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return autoreleased(new JumpTo(duration, position, height, jumps));
}

void JumpTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getPosition();
}

void JumpTo::update(float progress) {
    if (!target_) return;
    // Each hop is a parabola 0 → height → 0 over its share of the time.
    float hop = progress * static_cast<float>(jumps_);
    // With 2 jumps, progress 0.25 gives a hop of 0.5, so the lift is 4 * height * 0.25, the full
    // height.
    float within = hop - std::floor(hop);
    // An ease can push progress past 1, where the fraction would begin another hop.
    if (progress >= 1.0f) within = 0;
    float lift = 4 * height_ * within * (1 - within);
    Vec2 along = start_ + (end_ - start_) * progress;
    target_->setPosition(along.x, along.y + lift);
}

}  // namespace platform
