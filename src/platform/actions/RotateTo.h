#pragma once
// Turns the node to an angle (degrees, clockwise) the short way. The start is the
// current angle taken modulo 360, and a half turn keeps the direction the target
// names, so "to -180, then to -360, forever" spins on without turning back.

#include "platform/actions/IntervalAction.h"

namespace platform {

class RotateTo : public IntervalAction {
public:
    static RotateTo* create(float duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    RotateTo(float duration, float degrees) : IntervalAction(duration), end_(degrees) {}

    float start_ = 0;
    float turn_ = 0;
    float end_;
};

}  // namespace platform
