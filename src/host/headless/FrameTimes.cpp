/*
 * Writes a line of text for each timed frame and keeps just the running figures that the closing
 * summary needs. The file is opened with a header, grows by a line per frame and ends with the
 * summary; the figures are counted even when no file is open.
 */
#include "host/headless/FrameTimes.h"

#include <cstdio>

namespace host {

namespace {
// `value` with `decimals` digits after the point.
std::string fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}
}  // namespace

bool FrameTimes::open(const std::string& path) {
    out_.open(path);
    out_ << "# frame seconds ms stage (wall time of each frame's update and draw)\n" << std::flush;
    return out_.good();
}

void FrameTimes::add(long long number, double seconds, double milliseconds, const std::string& stage) {
    // The count test lets the first frame in even at 0 ms; on a tie the earlier frame stays.
    if (count_ == 0 || milliseconds > longest_.milliseconds)
        longest_ = Frame{number, seconds, milliseconds, stage};
    ++count_;
    // A frame of exactly the limit is not slow.
    if (milliseconds > kSlowFrameMs) ++slow_;
    // Flushed: what a killed run leaves is every frame up to the last.
    if (out_.is_open())
        out_ << number << ' ' << fixed(seconds, 3) << ' ' << fixed(milliseconds, 3) << ' ' << stage << '\n'
             << std::flush;
}

bool FrameTimes::close() {
    out_ << "# " << summary() << '\n';
    out_.close();
    // The stream's failure state persists, so a write that failed on an earlier line is reported
    // here too.
    return !out_.fail();
}

std::string FrameTimes::summary() const {
    std::string text = "frames " + std::to_string(count_);
    if (const Frame* frame = longest())
        text += ", longest " + fixed(frame->milliseconds, 2) + " ms at frame " +
                std::to_string(frame->number) + " (" + fixed(frame->seconds, 3) + " s, " + frame->stage + ")";
    return text + ", " + std::to_string(slow_) + " over " + fixed(kSlowFrameMs, 0) + " ms";
}

}  // namespace host
