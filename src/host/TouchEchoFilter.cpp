/*
 * Compares times only: exactly kEchoWindow after the finger is no longer an echo.
 */
#include "host/TouchEchoFilter.h"

namespace host {

bool TouchEchoFilter::isEcho(double now) const {
    return now >= lastFinger_ && now - lastFinger_ < kEchoWindow;
}

}  // namespace host
