/*
 * Splits one overall progress into rounds: update closes each round whose end has passed, restarts
 * the inner action from the node's new state, then applies the fraction of the open round. When
 * completed_ equals times_, no round is open.
 */
#include "platform/actions/Repeat.h"

#include <algorithm>

namespace platform {

Repeat* Repeat::create(IntervalAction* action, unsigned times) {
    return action ? autoreleased(new Repeat(action, times)) : nullptr;
}

Repeat::Repeat(IntervalAction* action, unsigned times)
    : IntervalAction(action->getDuration() * static_cast<float>(times)), inner_(action), times_(times) {}

void Repeat::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    completed_ = 0;
    if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::update(float progress) {
    bool finished = progress >= 1.0f;
    double length = inner_->getDuration();
    double now = progress * static_cast<double>(duration_);
    // With length 2 and 3 times, progress 0.5 makes now 3: one round closes and the next gets 0.5.
    // A zero length closes all rounds here, so the division below is not reached.
    while (completed_ < times_ && (finished || now + kTimeSlack >= (completed_ + 1) * length)) {
        inner_->update(1.0f);
        if (!target_) return;  // the action removed the node and so stopped us
        inner_->stop();
        if (++completed_ < times_) inner_->startWithTarget(target_);
    }
    if (completed_ < times_) inner_->update(static_cast<float>(std::max(0.0, now / length - completed_)));
}

void Repeat::stop() {
    // After the last round the loop has already stopped the inner action, so it is stopped here
    // only if a round is open.
    if (completed_ < times_) inner_->stop();
    completed_ = times_;
    IntervalAction::stop();
}

}  // namespace platform
