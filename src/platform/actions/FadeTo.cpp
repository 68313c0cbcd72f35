/*
 * Reads the node's opacity at the start, then sets a rounded value between that and the end on
 * each update.
 */
#include "platform/actions/FadeTo.h"

#include "platform/scene/Node.h"

namespace platform {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return autoreleased(new FadeTo(duration, opacity));
}

void FadeTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float progress) {
    if (!target_) return;
    target_->setOpacity(interpolate(start_, end_, progress));
}

}  // namespace platform
