#pragma once
// Shoots a little past the end and settles back.

#include "platform/actions/EaseAction.h"

namespace platform {

class EaseBackOut : public EaseAction {
public:
    static EaseBackOut* create(IntervalAction* action) { return wrap<EaseBackOut>(action); }

    float ease(float progress) const override;

private:
    friend class EaseAction;
    explicit EaseBackOut(IntervalAction* action) : EaseAction(action) {}
};

}  // namespace platform
