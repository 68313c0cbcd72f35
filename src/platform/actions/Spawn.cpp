/*
 * Drives all its parts from one clock, giving each the progress that fits its own length. A part
 * that ends early is stopped and flagged in finished_, and later updates pass over it. With
 * lengths 1 and 4, progress 0.5 is second 2: the first has finished, the second gets 0.5.
 */
#include "platform/actions/Spawn.h"

#include <algorithm>

namespace platform {

Spawn* Spawn::create(std::initializer_list<IntervalAction*> actions) {
    return create(std::vector<IntervalAction*>(actions));
}

Spawn* Spawn::create(const std::vector<IntervalAction*>& actions) {
    std::vector<RefPtr<IntervalAction>> parts;
    float duration = 0;
    for (IntervalAction* action : actions) {
        if (!action) continue;
        parts.emplace_back(action);
        duration = std::max(duration, action->getDuration());
    }
    return autoreleased(new Spawn(std::move(parts), duration));
}

// finished_ takes its size from the member, which is declared and so filled first; the parameter
// has been moved from by then.
Spawn::Spawn(std::vector<RefPtr<IntervalAction>> actions, float duration)
    : IntervalAction(duration), actions_(std::move(actions)), finished_(actions_.size(), false) {}

void Spawn::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        actions_[i]->startWithTarget(target);
        finished_[i] = false;
    }
}

void Spawn::update(float progress) {
    double now = progress * static_cast<double>(duration_);
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) continue;
        IntervalAction* action = actions_[i].get();
        // Testing this first keeps zero-length parts away from the division below.
        bool done = progress >= 1.0f || now + kTimeSlack >= action->getDuration();
        action->update(done ? 1.0f : static_cast<float>(now / action->getDuration()));
        if (!target_) return;  // a part removed the node and so stopped us
        if (!done) continue;
        action->stop();
        finished_[i] = true;
    }
}

void Spawn::stop() {
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        // Finished parts were already stopped in update.
        if (!finished_[i]) actions_[i]->stop();
        finished_[i] = true;
    }
    IntervalAction::stop();
}

}  // namespace platform
