/*
 * Joins two exponential halves that meet at 0.5 when t = 0.5.
 */
#include "platform/actions/EaseExponentialInOut.h"

#include <cmath>

namespace platform {

float EaseExponentialInOut::ease(float t) const {
    // The power alone would give about 0.0005 at t = 0, so the ends are pinned.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (t < 0.5f) return std::pow(2.0f, 20 * t - 10) / 2;
    return 1 - std::pow(2.0f, 10 - 20 * t) / 2;
}

}  // namespace platform
