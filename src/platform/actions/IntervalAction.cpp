/*
 * Turns frame time into progress: step adds dt, then passes elapsed over duration to update.
 */
#include "platform/actions/IntervalAction.h"

#include <algorithm>
#include <cmath>

namespace platform {

IntervalAction::IntervalAction(float duration) : duration_(std::max(0.0f, duration)) {}

void IntervalAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
}

void IntervalAction::step(float dt) {
    elapsed_ += dt;
    // Once done, progress is exactly 1, which also keeps a zero duration out of the division.
    float progress = isDone() ? 1.0f : static_cast<float>(elapsed_ / duration_);
    update(progress);
}

bool IntervalAction::isDone() const { return elapsed_ + kTimeSlack >= duration_; }

uint8_t IntervalAction::interpolate(uint8_t from, uint8_t to, float progress) {
    // From 0 to 255 at progress 1.1 gives 280.5, which is clamped to 255 instead of wrapping in
    // the byte.
    return static_cast<uint8_t>(std::clamp(std::lround(from + (to - from) * progress), 0L, 255L));
}

}  // namespace platform
