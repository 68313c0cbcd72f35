#pragma once
// printf-style logging. Lines go to an optional sink (the headless trace and
// tests listen there) and are echoed to standard error. `log` is for warnings
// and errors, echoed always; `logInfo` is for what a developer follows (calls
// to the Java side, the app going to the background), echoed only when verbose.
// Subsystems prefix their lines ("TEXTURE: cannot load dress7.png"). Bytes a
// terminal would act on (control bytes, escape sequences, broken UTF-8) are
// written as \xNN; printable UTF-8 stays as it is.

#include <functional>
#include <string>

namespace platform {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logInfo(const char* format, ...) __attribute__((format(printf, 1, 2)));

using LogSink = std::function<void(const std::string& line)>;
// Replaces the sink (empty function: none). Returns the previous one.
LogSink setLogSink(LogSink sink);
// Whether lines are also echoed to standard error (on by default).
void setLogEcho(bool echo);
// Whether `logInfo` lines are echoed too (off by default); the sink hears them either way.
void setLogVerbose(bool verbose);

}  // namespace platform
