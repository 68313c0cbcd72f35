/*
 * Fixes the signed turn at the start and then follows it in proportion to progress.
 */
#include "platform/actions/RotateTo.h"

#include <cmath>

#include "platform/scene/Node.h"

namespace platform {

RotateTo* RotateTo::create(float duration, float degrees) {
    return autoreleased(new RotateTo(duration, degrees));
}

void RotateTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // fmod keeps the sign: 730 becomes 10 and -370 becomes -10.
    start_ = std::fmod(target->getRotation(), 360.0f);
    turn_ = end_ - start_;
    // From 350 to 10 the difference is -340, which becomes a turn of 20 through 360.
    if (turn_ > 180) turn_ -= 360;
    if (turn_ < -180) turn_ += 360;
}

void RotateTo::update(float progress) {
    if (target_) target_->setRotation(start_ + turn_ * progress);
}

}  // namespace platform
