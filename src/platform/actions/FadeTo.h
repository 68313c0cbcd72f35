/*
 * A timed action that takes its start value from the node at every start, so a repeated fade
 * begins from the opacity the node has then.
 */
#pragma once
// Changes the node's opacity (0-255) to a value.

#include <cstdint>

#include "platform/actions/IntervalAction.h"

namespace platform {

class FadeTo : public IntervalAction {
public:
    static FadeTo* create(float duration, uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    FadeTo(float duration, uint8_t opacity) : IntervalAction(duration), end_(opacity) {}

    // A placeholder until startWithTarget reads the node's real opacity.
    uint8_t start_ = 255;
    uint8_t end_;
};

}  // namespace platform
