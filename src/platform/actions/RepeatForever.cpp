#include "platform/actions/RepeatForever.h"

namespace platform {

namespace {
// A long frame can hold many short rounds; past this many we drop the rest of the frame.
constexpr int kMaxRoundsPerStep = 100;
}  // namespace

RepeatForever* RepeatForever::create(IntervalAction* action) {
    return action ? autoreleased(new RepeatForever(action)) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    inner_->step(dt);
    for (int round = 0; round < kMaxRoundsPerStep && target_ && inner_->isDone(); ++round) {
        double over = inner_->getElapsed() - inner_->getDuration();
        inner_->stop();
        inner_->startWithTarget(target_);
        // An instant action runs once per frame; otherwise the leftover goes to the new round.
        if (inner_->getDuration() <= 0 || over <= 0) break;
        inner_->step(static_cast<float>(over));
    }
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

}  // namespace platform
