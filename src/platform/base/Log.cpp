#include "platform/base/Log.h"

#include <algorithm>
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

// The length of the well-formed UTF-8 sequence at `at` (no overlong forms, surrogates or code
// points past U+10FFFF), 0 when the bytes there are none.
std::size_t sequenceLength(const std::string& text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    }
    if (length == 0 || at + length > text.size()) return 0;
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    }
    return length;
}

void appendEscaped(std::string& out, unsigned char byte) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
}

// The line as a terminal may safely show it: printable ASCII and well-formed UTF-8 as they are,
// every other byte (control bytes, the C1 controls U+0080 to U+009F, broken sequences) as \xNN.
// Asset names reach the log from files, and an escape sequence in one must not drive the terminal.
std::string printable(const std::string& line) {
    std::string out;
    out.reserve(line.size());
    for (std::size_t at = 0; at < line.size();) {
        const auto lead = static_cast<unsigned char>(line[at]);
        std::size_t length = 1;
        bool shown = lead >= 0x20 && lead != 0x7F;
        if (lead >= 0x80) {
            length = sequenceLength(line, at);
            // U+0080 to U+009F, the C1 controls, are C2 80 to C2 9F.
            const bool control =
                lead == 0xC2 && length == 2 && static_cast<unsigned char>(line[at + 1]) <= 0x9F;
            shown = length > 0 && !control;
            length = std::max<std::size_t>(length, 1);  // a broken sequence: its first byte alone
        }
        for (std::size_t i = at; i < at + length; ++i) {
            if (shown) {
                out += line[i];
            } else {
                appendEscaped(out, static_cast<unsigned char>(line[i]));
            }
        }
        at += length;
    }
    return out;
}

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
    line = printable(line);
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
