/*
 * A cubic that passes 1 before settling: t = 0.5 gives about 1.088.
 */
#include "platform/actions/EaseBackOut.h"

namespace platform {

float EaseBackOut::ease(float t) const {
    if (t >= 1) return 1;
    t -= 1;
    return t * t * ((kBackOvershoot + 1) * t + kBackOvershoot) + 1;
}

}  // namespace platform
