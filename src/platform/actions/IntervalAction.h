#pragma once
// An action with a duration (seconds). Each step adds the frame's time and calls
// update(progress) with progress from 0 to 1; it is done once the duration has passed.
// Composite actions (sequence, spawn, repeat, eases) drive their parts through update().

#include <cstdint>

#include "platform/actions/Action.h"
#include "platform/base/TimeSlack.h"

namespace platform {

class IntervalAction : public Action {
public:
    float getDuration() const { return duration_; }
    double getElapsed() const { return elapsed_; }

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    // Applies the state at `progress` (0 = start, 1 = end; eases may overshoot a little).
    virtual void update(float progress) = 0;

protected:
    explicit IntervalAction(float duration);

    // The byte `progress` of the way from `from` to `to`, rounded; eases may overshoot, so clamped.
    static uint8_t interpolate(uint8_t from, uint8_t to, float progress);

    float duration_;
    double elapsed_ = 0;
};

}  // namespace platform
