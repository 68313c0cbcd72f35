/*
 * Creates an action whose update is empty, so only its duration matters.
 */
#include "platform/actions/DelayTime.h"

namespace platform {

DelayTime* DelayTime::create(float duration) { return autoreleased(new DelayTime(duration)); }

}  // namespace platform
