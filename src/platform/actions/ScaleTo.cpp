/*
 * Moves each axis in a straight line from the scale the target has at the start to its end scale:
 * from 1 to 3, progress 0.5 gives 2.
 */
#include "platform/actions/ScaleTo.h"

#include "platform/scene/Node.h"

namespace platform {

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return autoreleased(new ScaleTo(duration, scaleX, scaleY));
}

void ScaleTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float progress) {
    if (!target_) return;
    target_->setScale(startX_ + (endX_ - startX_) * progress, startY_ + (endY_ - startY_) * progress);
}

}  // namespace platform
