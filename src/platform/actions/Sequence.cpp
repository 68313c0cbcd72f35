/*
 * Plays its parts in turn by turning overall progress into seconds and walking a cursor over their
 * end times. Each part is started only when the cursor reaches it, so it reads the state the
 * previous one left. One update may finish several parts: with lengths 1 and 3, progress 0.5 means
 * second 2, so the first gets 1 and stops, and the second gets (2 - 1) / 3.
 */
#include "platform/actions/Sequence.h"

#include <algorithm>

namespace platform {

Sequence* Sequence::create(std::initializer_list<IntervalAction*> actions) {
    return create(std::vector<IntervalAction*>(actions));
}

Sequence* Sequence::create(const std::vector<IntervalAction*>& actions) {
    std::vector<RefPtr<IntervalAction>> parts;
    float duration = 0;
    for (IntervalAction* action : actions) {
        if (!action) continue;
        parts.emplace_back(action);
        duration += action->getDuration();
    }
    return autoreleased(new Sequence(std::move(parts), duration));
}

Sequence::Sequence(std::vector<RefPtr<IntervalAction>> actions, float duration)
    : IntervalAction(duration), actions_(std::move(actions)) {
    double end = 0;
    for (const auto& action : actions_) {
        end += action->getDuration();
        ends_.push_back(end);
    }
}

void Sequence::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::update(float progress) {
    bool finished = progress >= 1.0f;
    // The last stored end is used at the finish, so float rounding in duration_ cannot leave the
    // final part short.
    double now = finished ? ends_.empty() ? 0 : ends_.back() : progress * static_cast<double>(duration_);
    while (current_ < actions_.size()) {
        IntervalAction* action = actions_[current_].get();
        if (!currentStarted_) {
            action->startWithTarget(target_);
            currentStarted_ = true;
        }
        // A zero-length part is already due here, so updateCurrent never divides by zero.
        if (!finished && now + kTimeSlack < ends_[current_]) {
            updateCurrent(now);
            return;
        }
        action->update(1.0f);
        if (!target_) return;  // the part removed the node and so stopped us
        action->stop();
        currentStarted_ = false;
        ++current_;
    }
}

void Sequence::updateCurrent(double now) {
    IntervalAction* action = actions_[current_].get();
    double begin = ends_[current_] - action->getDuration();
    // The slack can start a part slightly before its begin time; the clamp keeps its progress from
    // going negative.
    double local = std::max(0.0, (now - begin) / action->getDuration());
    action->update(static_cast<float>(local));
}

void Sequence::stop() {
    if (currentStarted_ && current_ < actions_.size()) actions_[current_]->stop();
    currentStarted_ = false;
    IntervalAction::stop();
}

}  // namespace platform
