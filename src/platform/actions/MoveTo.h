#pragma once
// Moves the node in a straight line to a position in its parent's space.

#include "platform/actions/MoveBy.h"

namespace platform {

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);

    void startWithTarget(Node* target) override;

private:
    MoveTo(float duration, const Vec2& position) : MoveBy(duration, Vec2()), end_(position) {}

    Vec2 end_;
};

}  // namespace platform
