#include "platform/actions/FadeTo.h"

#include <algorithm>
#include <cmath>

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
    float value = start_ + (end_ - start_) * progress;
    target_->setOpacity(static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L)));
}

}  // namespace platform
