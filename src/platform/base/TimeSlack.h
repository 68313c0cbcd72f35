#pragma once
// How close to a deadline counts as reaching it, in seconds. Frame times arrive as floats:
// without this slack twelve frames of 1/60 s could miss 0.2 s. Actions and timers share it.

namespace platform {

inline constexpr double kTimeSlack = 1e-4;

}  // namespace platform
