/*
 * Computes each position from the stored start, so rounding does not add up over frames, but other
 * changes to the node's position during the move are overwritten.
 */
#include "platform/actions/MoveBy.h"

#include "platform/scene/Node.h"

namespace platform {

MoveBy* MoveBy::create(float duration, const Vec2& offset) {
    return autoreleased(new MoveBy(duration, offset));
}

void MoveBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveBy::update(float progress) {
    if (target_) target_->setPosition(start_ + offset_ * progress);
}

}  // namespace platform
