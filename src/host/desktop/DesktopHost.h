#pragma once
// `confetti-lane` in a window: a resizable portrait SDL window titled by the game,
// fitted to the screen at 3:4 unless a size is given; a real clock at the game's
// frame interval; mouse and fingers become touches, Escape and the Back key the
// Back key; minimising and restoring send the app to the background and back.
// Audio through SDL_mixer, the Java side drawn by DesktopJavaSide.

#include <chrono>
#include <map>
#include <memory>
#include <optional>

#include "host/HostOptions.h"
#include "host/desktop/DesktopJavaSide.h"
#include "platform/base/Geometry.h"

union SDL_Event;
struct SDL_Window;

namespace platform {
class Application;
class Renderer;
class SdlRenderer;
class SdlMixerAudioPlayer;
}  // namespace platform

namespace host {

class FittedRenderer;
class SoftwareWindow;

class DesktopHost {
public:
    // `outside` is how the Java side reaches the rest of the machine (the real desktop by default).
    explicit DesktopHost(const HostOptions& options);
    DesktopHost(const HostOptions& options, DesktopJavaSide::Desktop outside);
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // Opens the window, launches `app` and runs until the player quits. The exit status.
    int run(platform::Application& app);

    // The pieces of run() for a host whose frames are driven from outside (the browser's):
    // opens the window and launches `app` (false when there is no window to draw in), ...
    bool start(platform::Application& app);
    // ... hands it one input or window event, ...
    void handle(const SDL_Event& event, platform::Application& app);
    // ... and advances the game by `dt` real seconds and shows the frame (nothing is shown while
    // minimised or hidden).
    void advance(float dt);
    // The player said yes to the exit question (or --quit-after ran out).
    bool wantsQuit() const { return quit_; }
    SDL_Window* getWindow() const { return window_; }
    // Ends every touch in progress as cancelled (the touches went somewhere the game cannot follow).
    void cancelAllTouches();

    // The window size for a screen's usable area: the largest 3:4 portrait window filling
    // at most `share` of it in each direction (whole pixels).
    static platform::Size fitToScreen(platform::Size usable, float share = 0.9f);

private:
    bool openWindow(platform::Application& app);
    void installPlatform();
    void loop(platform::Application& app);
    void handleWindowEvent(const SDL_Event& event, platform::Application& app);
    // Escape and the Back key are the game's Back key unless the Java side's question answers to them.
    void handleKey(int key, bool pressed);
    // Touch phases from the mouse (id 0) and fingers (ids from 1), points in window pixels.
    void touchBegan(long long key, float x, float y);
    void touchMoved(long long key, float x, float y);
    void touchEnded(long long key, float x, float y);
    // Mouse and finger positions come in window points; the renderer works in pixels.
    platform::Vec2 pointsToPixels(float x, float y) const;

    HostOptions options_;
    DesktopJavaSide::Desktop outside_;
    double started_ = 0;                              // seconds, for --quit-after
    std::chrono::steady_clock::time_point launched_;  // when run began, for the first frame's log line
    bool firstFrameShown_ = false;
    SDL_Window* window_ = nullptr;
    // The window is drawn by the GPU, or in software when there is none (or it is asked for).
    std::unique_ptr<platform::SdlRenderer> gpuRenderer_;
    std::unique_ptr<SoftwareWindow> software_;
    platform::Renderer* windowRenderer_ = nullptr;  // one of the two
    std::unique_ptr<FittedRenderer> renderer_;
    std::unique_ptr<platform::SdlMixerAudioPlayer> audio_;
    std::unique_ptr<DesktopJavaSide> java_;
    struct ActiveTouch {
        int id;                // the id the game knows it by
        platform::Vec2 world;  // where the game last heard of it
    };
    std::map<long long, ActiveTouch> touches_;  // by input key; only touches whose start the game saw
    int nextTouchId_ = 1;
    bool quit_ = false;
    bool minimised_ = false;
    bool swallowBackRelease_ = false;  // the press went to the exit question
};

}  // namespace host
