/*
 * Detaches the target from its parent; that clean-up can stop this very action.
 */
#include "platform/actions/RemoveSelf.h"

#include "platform/scene/Node.h"

namespace platform {

RemoveSelf* RemoveSelf::create() { return autoreleased(new RemoveSelf()); }

void RemoveSelf::execute() { target_->removeFromParentSafely(); }

}  // namespace platform
