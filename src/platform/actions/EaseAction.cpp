/*
 * Drives the inner action through update() with reshaped progress; the inner step() is not called,
 * so only the outer clock runs.
 */
#include "platform/actions/EaseAction.h"

namespace platform {

void EaseAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    inner_->startWithTarget(target);
}

void EaseAction::update(float progress) { inner_->update(ease(progress)); }

void EaseAction::stop() {
    inner_->stop();
    IntervalAction::stop();
}

}  // namespace platform
