#pragma once
// Does nothing for a while: the pause inside a sequence.

#include "platform/actions/IntervalAction.h"

namespace platform {

class DelayTime : public IntervalAction {
public:
    static DelayTime* create(float duration);

    void update(float) override {}

private:
    explicit DelayTime(float duration) : IntervalAction(duration) {}
};

}  // namespace platform
