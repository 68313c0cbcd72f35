#pragma once
// Runs the game without a window: the pixman renderer on a frame in memory,
// virtual clock in frames of 1/60 s, the recording audio player and the headless
// Java side. It draws only when pixels are asked for (a shot), so minutes of game
// time pass in moments. The script runner and the test harness both drive it.
// Points are window pixels with the origin at the top-left, as in a screenshot.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/headless/FrameTimes.h"
#include "host/headless/HeadlessJavaSide.h"
#include "host/headless/Trace.h"
#include "platform/audio/RecordingAudioPlayer.h"
#include "platform/base/Geometry.h"
#include "platform/base/Log.h"
#include "platform/base/RefPtr.h"
#include "platform/image/Image.h"

namespace platform {
class Application;
class Renderer;
}  // namespace platform

namespace host {

class HeadlessHost {
public:
    static constexpr int kFramesPerSecond = 60;

    struct Settings {
        int width = 768;
        int height = 1024;
        std::optional<uint64_t> seed;      // none: the game seeds from the clock
        std::string outDirectory = "out";  // photos go to OUT/pictures
        std::string traceFile;             // empty: no trace
        std::string assetDirectory;        // empty: leave the asset root as it is
        // Not empty: every frame drawn, as a window draws it, its update and draw timed and its line
        // written to this file as it goes (FrameTimes); while pictures are decoded ahead, frames keep
        // a 60 Hz display's pace in wall time.
        std::string frameTimesFile;
        // Every frame drawn, and each also drawn in full and compared with the one drawn only where
        // it changed; a difference is a log line.
        bool checkDamage = false;
    };

    explicit HeadlessHost(Settings settings);
    // Puts the platform back as it was (no scene, renderer, audio player, Java side or log sink) and
    // the game as a fresh process finds it (GameReset).
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    // Prepares the platform and launches `app` (kept by the caller). False when the renderer, the
    // trace or the frame-time file cannot be made.
    bool start(platform::Application& app);

    // --- time
    // Advances virtual time by `seconds`, frame by frame (rounded to whole frames overall).
    void advance(double seconds);
    // One frame; false (and no frame) once the time limit is reached.
    bool frame();
    double getTime() const { return static_cast<double>(frames_) / kFramesPerSecond; }
    // Virtual time never passes `seconds` from now on (--quit-after): waits, holds and drags stop there.
    void setTimeLimit(double seconds);
    bool isAtTimeLimit() const { return limitFrames_ && frames_ >= *limitFrames_; }
    // At the time limit, or the player said yes to the exit question (the window would close).
    bool isOver() const;

    // --- the player's hands (top-left window pixels; one finger, id 0)
    bool touchDown(float x, float y);
    void touchMove(float x, float y);
    void touchUp(float x, float y);
    void touchCancel(float x, float y);
    void tap(float x, float y);
    void hold(float x, float y, double seconds);
    void drag(float x1, float y1, float x2, float y2, double seconds);
    void pressBack();
    void enterBackground();
    void enterForeground();
    // The Java side reports its rewarded videos; the game hears it at once, on this thread.
    void reward(bool done, int count);

    // --- what the player sees
    // Draws the running scene and reads it back: the window's pixels, or null when they cannot be read.
    platform::RefPtr<platform::Image> capture();
    // Draws the running scene and writes it as a PNG. False (and a log line) when it cannot. With
    // `pixels`, what was written is also kept there.
    bool shot(const std::string& path, platform::RefPtr<platform::Image>* pixels = nullptr);
    // The running scene's dump (SceneDump) at the current time, and the same written to a file.
    std::string dumpText() const;
    bool dump(const std::string& path) const;

    // The stage controller's class ("StreetMediator"), with "+curtain" while a curtain changes it.
    static std::string stageOnScreen();

    // --- measures
    // The frames timed so far (Settings::frameTimesFile), each with the stage controller's class.
    const FrameTimes& getFrameTimes() const { return frameTimes_; }
    // Ends the frame-time file with its summary; false when any of it could not be written.
    bool finishFrameTimes() { return frameTimes_.close(); }

    // --- recorders
    // Every audio and Java call so far, as in the trace without the time ("audio effect x.mp3 -> 3").
    const std::vector<std::string>& getEvents() const { return events_; }
    // Counts what moves the game on (frames, touches, keys, lifecycle and Java notices), so that a
    // reader of getEvents() can tell whether anything happened since it last looked.
    long long getSteps() const { return steps_; }
    platform::RecordingAudioPlayer& getAudio() { return audio_; }
    HeadlessJavaSide& getJava() { return *java_; }
    const std::vector<std::string>& getLogLines() const { return logLines_; }
    void clearLogLines() { logLines_.clear(); }
    const Settings& getSettings() const { return settings_; }

private:
    bool isTimingFrames() const { return !settings_.frameTimesFile.empty(); }
    platform::Vec2 toWorld(float x, float y) const;
    void traceEvent(const std::string& event);
    void recordEvent(const std::string& event);
    void timedFrame();

    Settings settings_;
    platform::Application* app_ = nullptr;
    std::unique_ptr<platform::Renderer> renderer_;
    platform::RecordingAudioPlayer audio_;
    std::unique_ptr<HeadlessJavaSide> java_;
    Trace trace_;
    FrameTimes frameTimes_;
    std::chrono::steady_clock::time_point lastFrameStart_;
    std::vector<std::string> logLines_;
    std::vector<std::string> events_;
    long long steps_ = 0;
    platform::LogSink previousSink_;
    long long frames_ = 0;
    std::optional<long long> limitFrames_;
    double targetTime_ = 0;  // where advance() should have brought the clock, without rounding drift
};

}  // namespace host
