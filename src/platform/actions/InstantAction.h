#pragma once
// An action without duration: it does its one thing when reached, once per start.

#include "platform/actions/IntervalAction.h"

namespace platform {

class InstantAction : public IntervalAction {
public:
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    InstantAction() : IntervalAction(0) {}
    // The one thing, done on the target.
    virtual void execute() = 0;

private:
    bool executed_ = false;
};

}  // namespace platform
