#pragma once
// Runs an action a number of times in a row, restarting it from the node's state each time.

#include "platform/actions/IntervalAction.h"
#include "platform/base/RefPtr.h"

namespace platform {

class Repeat : public IntervalAction {
public:
    // Null when `action` is null.
    static Repeat* create(IntervalAction* action, unsigned times);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;

private:
    Repeat(IntervalAction* action, unsigned times);

    RefPtr<IntervalAction> inner_;
    unsigned times_;
    unsigned completed_ = 0;
};

}  // namespace platform
