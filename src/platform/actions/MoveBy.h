#pragma once
// Moves the node by a fixed offset from where it stands when the action starts.

#include "platform/actions/IntervalAction.h"
#include "platform/base/Geometry.h"

namespace platform {

class MoveBy : public IntervalAction {
public:
    static MoveBy* create(float duration, const Vec2& offset);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    MoveBy(float duration, const Vec2& offset) : IntervalAction(duration), offset_(offset) {}

    Vec2 start_;
    Vec2 offset_;
};

}  // namespace platform
