#pragma once
// Starts slowly, rushes through the middle, ends slowly (powers of two).

#include "platform/actions/EaseAction.h"

namespace platform {

class EaseExponentialInOut : public EaseAction {
public:
    static EaseExponentialInOut* create(IntervalAction* action) { return wrap<EaseExponentialInOut>(action); }

    float ease(float progress) const override;

private:
    friend class EaseAction;
    explicit EaseExponentialInOut(IntervalAction* action) : EaseAction(action) {}
};

}  // namespace platform
