#pragma once
// Pulls back at the start and overshoots at the end.

#include "platform/actions/EaseAction.h"

namespace platform {

class EaseBackInOut : public EaseAction {
public:
    static EaseBackInOut* create(IntervalAction* action) { return wrap<EaseBackInOut>(action); }

    float ease(float progress) const override;

private:
    friend class EaseAction;
    explicit EaseBackInOut(IntervalAction* action) : EaseAction(action) {}
};

}  // namespace platform
