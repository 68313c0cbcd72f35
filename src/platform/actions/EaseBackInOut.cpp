/*
 * Joins two half-size cubics that meet at 0.5 when t = 0.5; the first dips below 0, the second
 * rises above 1.
 */
#include "platform/actions/EaseBackInOut.h"

namespace platform {

float EaseBackInOut::ease(float t) const {
    if (t >= 1) return 1;
    constexpr float s = kBackOvershoot * 1.525f;
    t *= 2;
    if (t < 1) return t * t * ((s + 1) * t - s) / 2;
    t -= 2;
    return (t * t * ((s + 1) * t + s) + 2) / 2;
}

}  // namespace platform
