#include "platform/actions/IntervalAction.h"

#include <algorithm>

namespace platform {

IntervalAction::IntervalAction(float duration) : duration_(std::max(0.0f, duration)) {}

void IntervalAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
}

void IntervalAction::step(float dt) {
    elapsed_ += dt;
    float progress = isDone() ? 1.0f : static_cast<float>(elapsed_ / duration_);
    update(progress);
}

bool IntervalAction::isDone() const { return elapsed_ + kTimeSlack >= duration_; }

}  // namespace platform
