/*
 * A cubic that dips below zero first: t = 0.5 gives about -0.088.
 */
#include "platform/actions/EaseBackIn.h"

namespace platform {

float EaseBackIn::ease(float t) const {
    if (t >= 1) return 1;
    return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}

}  // namespace platform
