/*
 * Collects one timing per frame and reports them as a summary line or a text file. Frames hold an
 * index into a list of stage names, which stageOf turns back into text. The longest frame and the
 * slow count are worked out from the stored frames at each call, so a report can be made at any
 * point of a run.
 */
#include "host/headless/FrameTimes.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace host {

namespace {
// `value` with `decimals` digits after the point.
std::string fixed(double value, int decimals) {
    // snprintf cuts longer text to 31 characters instead of overrunning the buffer.
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}
}  // namespace

void FrameTimes::add(long long number, double seconds, double milliseconds, const std::string& stage) {
    auto found = std::find(stages_.begin(), stages_.end(), stage);
    // Taken before push_back, which may invalidate `found`. For a new name it equals the old size,
    // the place the name is about to get: stages A, B, A give 0, 1, 0.
    std::size_t index = static_cast<std::size_t>(found - stages_.begin());
    if (found == stages_.end()) stages_.push_back(stage);
    frames_.push_back(Frame{number, seconds, milliseconds, index});
}

const FrameTimes::Frame* FrameTimes::longest() const {
    // Of equally long frames the earliest is returned.
    auto found = std::max_element(frames_.begin(), frames_.end(), [](const Frame& a, const Frame& b) {
        return a.milliseconds < b.milliseconds;
    });
    return found == frames_.end() ? nullptr : &*found;
}

std::size_t FrameTimes::countSlow() const {
    return static_cast<std::size_t>(std::count_if(frames_.begin(), frames_.end(), [](const Frame& frame) {
        // A frame of exactly kSlowFrameMs does not count.
        return frame.milliseconds > kSlowFrameMs;
    }));
}

std::string FrameTimes::summary() const {
    std::string text = "frames " + std::to_string(frames_.size());
    if (const Frame* frame = longest())
        text += ", longest " + fixed(frame->milliseconds, 2) + " ms at frame " +
                std::to_string(frame->number) + " (" + fixed(frame->seconds, 3) + " s, " + stageOf(*frame) +
                ")";
    return text + ", " + std::to_string(countSlow()) + " over " + fixed(kSlowFrameMs, 0) + " ms";
}

bool FrameTimes::write(const std::string& path) const {
    std::ofstream out(path);
    out << "# frame seconds ms stage (wall time of each frame's update and draw)\n";
    for (const Frame& frame : frames_)
        out << frame.number << ' ' << fixed(frame.seconds, 3) << ' ' << fixed(frame.milliseconds, 3) << ' '
            << stageOf(frame) << '\n';
    out << "# " << summary() << '\n';
    // Closing flushes the buffered rest, so a failure in that last write still shows in the
    // result.
    out.close();
    return !out.fail();
}

}  // namespace host
