/*
 * Stamps events with the clock's reading, or 0.000 while no clock is set, and adds them to the
 * file that open emptied; without an open file they are dropped.
 */
#include "host/headless/Trace.h"

#include <cstdio>

namespace host {

std::string Trace::formatLine(double seconds, const std::string& event) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%.3f ", seconds);
    return stamp + event;
}

bool Trace::open(const std::string& path) {
    out_.open(path, std::ios::out | std::ios::trunc);
    return out_.is_open();
}

void Trace::write(const std::string& event) {
    if (!out_.is_open()) return;
    out_ << formatLine(clock_ ? clock_() : 0.0, event) << '\n';
    out_.flush();
}

}  // namespace host
