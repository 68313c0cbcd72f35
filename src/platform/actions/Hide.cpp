/*
 * An instant action that clears the node's visible flag and leaves it cleared.
 */
#include "platform/actions/Hide.h"

#include "platform/scene/Node.h"

namespace platform {

Hide* Hide::create() { return autoreleased(new Hide()); }

void Hide::execute() { target_->setVisible(false); }

}  // namespace platform
