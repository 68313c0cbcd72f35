#pragma once
// printf-style logging. Lines go to standard error and to an optional sink
// (the headless trace and tests listen there). Subsystems prefix their lines
// ("TEXTURE: cannot load dress7.png"). Bytes a terminal would act on (control
// bytes, escape sequences, broken UTF-8) are written as \xNN; printable UTF-8
// stays as it is.

#include <functional>
#include <string>

namespace platform {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

using LogSink = std::function<void(const std::string& line)>;
// Replaces the sink (empty function: none). Returns the previous one.
LogSink setLogSink(LogSink sink);
// Whether lines are also echoed to standard error (on by default).
void setLogEcho(bool echo);

}  // namespace platform
