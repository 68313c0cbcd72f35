/*
 * A flag lets execute() run on the first update after a start and blocks later ones until the next
 * start.
 */
#include "platform/actions/InstantAction.h"

namespace platform {

void InstantAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    executed_ = false;
}

void InstantAction::update(float) {
    if (executed_ || !target_) return;
    // Set before the call, so an update reached from inside execute() cannot run it again.
    executed_ = true;
    execute();
}

}  // namespace platform
