#pragma once
// Runs actions one after the other; each starts (takes its start state) when the one
// before it ends, and time left over at the end of one goes to the next.

#include <initializer_list>
#include <vector>

#include "platform/actions/IntervalAction.h"
#include "platform/base/RefPtr.h"

namespace platform {

class Sequence : public IntervalAction {
public:
    // Null entries are skipped.
    static Sequence* create(std::initializer_list<IntervalAction*> actions);
    static Sequence* create(const std::vector<IntervalAction*>& actions);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;

private:
    Sequence(std::vector<RefPtr<IntervalAction>> actions, float duration);
    void updateCurrent(double now);

    std::vector<RefPtr<IntervalAction>> actions_;
    std::vector<double> ends_;  // when each part ends, in seconds from the start
    std::size_t current_ = 0;
    bool currentStarted_ = false;
};

}  // namespace platform
