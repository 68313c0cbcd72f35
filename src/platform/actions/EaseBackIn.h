#pragma once
// Pulls back a little before moving (the start overshoots backwards).

#include "platform/actions/EaseAction.h"

namespace platform {

class EaseBackIn : public EaseAction {
public:
    static EaseBackIn* create(IntervalAction* action) { return wrap<EaseBackIn>(action); }

    float ease(float progress) const override;

private:
    friend class EaseAction;
    explicit EaseBackIn(IntervalAction* action) : EaseAction(action) {}
};

}  // namespace platform
