#pragma once
// Scales the node to a uniform scale or to separate x and y scales.

#include "platform/actions/IntervalAction.h"

namespace platform {

class ScaleTo : public IntervalAction {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    ScaleTo(float duration, float scaleX, float scaleY)
        : IntervalAction(duration), endX_(scaleX), endY_(scaleY) {}

    float startX_ = 1, startY_ = 1;
    float endX_, endY_;
};

}  // namespace platform
