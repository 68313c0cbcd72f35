/*
 * Turns a fixed end position into the offset that the inherited update follows.
 */
#include "platform/actions/MoveTo.h"

#include "platform/scene/Node.h"

namespace platform {

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return autoreleased(new MoveTo(duration, position));
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Needs the start_ that the base call has just read.
    offset_ = end_ - start_;
}

}  // namespace platform
