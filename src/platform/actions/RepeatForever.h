#pragma once
// Runs an action again and again until stopped; time left over at the end of one
// round goes to the next, so endless motions do not drift.

#include "platform/actions/Action.h"
#include "platform/actions/IntervalAction.h"
#include "platform/base/RefPtr.h"

namespace platform {

class RepeatForever : public Action {
public:
    // Null when `action` is null.
    static RepeatForever* create(IntervalAction* action);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void stop() override;

private:
    explicit RepeatForever(IntervalAction* action) : inner_(action) {}

    RefPtr<IntervalAction> inner_;
};

}  // namespace platform
