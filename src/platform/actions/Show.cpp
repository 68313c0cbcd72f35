/*
 * Sets its target visible as the step an instant action executes.
 */
#include "platform/actions/Show.h"

#include "platform/scene/Node.h"

namespace platform {

Show* Show::create() { return autoreleased(new Show()); }

void Show::execute() { target_->setVisible(true); }

}  // namespace platform
