#pragma once
// The wall time of every frame of a timed headless run (--frame-times): update and
// draw, as a window runs them, each with the stage on screen. Read first for the
// longest frame and the count of frames over kSlowFrameMs, the longest a frame may
// take before a player sees the game stutter.

#include <cstddef>
#include <string>
#include <vector>

namespace host {

class FrameTimes {
public:
    static constexpr double kSlowFrameMs = 50;

    struct Frame {
        long long number = 0;     // frames since launch, this one included
        double seconds = 0;       // virtual time at its end
        double milliseconds = 0;  // wall time it took
        std::size_t stage = 0;    // index into getStages()
    };

    // `stage` names what was on screen ("StreetMediator", "MakeUpMediator+curtain").
    void add(long long number, double seconds, double milliseconds, const std::string& stage);
    const std::vector<Frame>& getFrames() const { return frames_; }
    const std::string& stageOf(const Frame& frame) const { return stages_[frame.stage]; }
    // The longest frame; null when none was timed.
    const Frame* longest() const;
    std::size_t countSlow() const;
    // "frames 36000, longest 23.41 ms at frame 1234 (20.567 s, StreetMediator), 0 over 50 ms"
    std::string summary() const;
    // A header line, one line per frame "FRAME SECONDS MS STAGE", and the summary, the comment
    // lines starting with '#'. False when the file cannot be written.
    bool write(const std::string& path) const;

private:
    std::vector<Frame> frames_;
    std::vector<std::string> stages_;  // each name once: a long run has tens of thousands of frames
};

}  // namespace host
