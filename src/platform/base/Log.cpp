#include "platform/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <utility>
#include <vector>

namespace platform {

namespace {
LogSink& sink() {
    static LogSink* current = new LogSink();
    return *current;
}
bool echoEnabled = true;
bool verboseEnabled = false;

void write(bool echo, const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line;
    if (length > 0) {
        std::vector<char> buffer(static_cast<size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        line.assign(buffer.data(), static_cast<size_t>(length));
    }
    if (echo && echoEnabled) std::fprintf(stderr, "%s\n", line.c_str());
    if (sink()) sink()(line);
}
}  // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    write(true, format, args);
    va_end(args);
}

void logInfo(const char* format, ...) {
    va_list args;
    va_start(args, format);
    write(verboseEnabled, format, args);
    va_end(args);
}

LogSink setLogSink(LogSink newSink) { return std::exchange(sink(), std::move(newSink)); }

void setLogEcho(bool echo) { echoEnabled = echo; }

void setLogVerbose(bool verbose) { verboseEnabled = verbose; }

}  // namespace platform
