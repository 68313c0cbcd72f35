#pragma once
// Changes the node's colour to a value, each channel in a straight line.

#include "platform/actions/IntervalAction.h"
#include "platform/base/Color.h"

namespace platform {

class TintTo : public IntervalAction {
public:
    static TintTo* create(float duration, const Color3B& color);
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    TintTo(float duration, const Color3B& color) : IntervalAction(duration), end_(color) {}

    Color3B start_;
    Color3B end_;
};

}  // namespace platform
