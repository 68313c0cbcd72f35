#pragma once
// The wall time of every frame of a timed headless run (--frame-times): update and
// draw, as a window runs them, each with the stage on screen. Each frame's line is
// written to the file as it comes, so a run that is killed leaves the lines so far
// and a long one keeps no more than the figures of its summary: the longest frame
// and the count of frames over kSlowFrameMs, the longest a frame may take before a
// player sees the game stutter.

#include <cstddef>
#include <fstream>
#include <string>

namespace host {

class FrameTimes {
public:
    static constexpr double kSlowFrameMs = 50;

    struct Frame {
        long long number = 0;     // frames since launch, this one included
        double seconds = 0;       // virtual time at its end
        double milliseconds = 0;  // wall time it took
        std::string stage;        // what was on screen ("StreetMediator", "MakeUpMediator+curtain")
    };

    // Starts the file with its header line. False when it cannot be written.
    bool open(const std::string& path);
    // Counts the frame, and writes its line "FRAME SECONDS MS STAGE" when a file is open.
    void add(long long number, double seconds, double milliseconds, const std::string& stage);
    // Ends the file with the summary line. False when any line could not be written.
    bool close();

    std::size_t count() const { return count_; }
    // The longest frame; null when none was timed.
    const Frame* longest() const { return count_ > 0 ? &longest_ : nullptr; }
    std::size_t countSlow() const { return slow_; }
    // "frames 36000, longest 23.41 ms at frame 1234 (20.567 s, StreetMediator), 0 over 50 ms"
    std::string summary() const;

private:
    std::ofstream out_;
    std::size_t count_ = 0;
    std::size_t slow_ = 0;
    Frame longest_;
};

}  // namespace host
