#pragma once
// `confetti-lane` in a browser page: the desktop host's window, game and Java side,
// driven by the browser's frame callback instead of a loop of its own. The canvas
// takes a portrait page whole and the largest 3:4 box of a landscape one (PageFit;
// the page's background shows as bars), and follows resizes, turns and the device
// pixel ratio; mouse events that only echo a
// finger are dropped; the browser's back gesture is the Back key; hiding the tab
// sends the game to the background. Photos are offered as PNG downloads and mail
// goes through a mailto: link, with a note that the picture is attached by hand.

#include <memory>

#include "host/HostOptions.h"
#include "host/TouchEchoFilter.h"
#include "platform/base/Geometry.h"

union SDL_Event;

namespace platform {
class Application;
}

namespace host {

class DesktopHost;

class WebHost {
public:
    WebHost(const HostOptions& options, platform::Application& app);
    ~WebHost();
    WebHost(const WebHost&) = delete;
    WebHost& operator=(const WebHost&) = delete;

    // Opens the canvas and launches the game. False when there is nothing to draw in.
    bool start();
    // One frame of the browser: events, the canvas size, the game's step. False once the player
    // has left (the frame callback should stop).
    bool frame();
    // The browser's back gesture: the game's Back key, pressed and released.
    void back();

private:
    void followPage();
    bool isEchoOfFinger(const SDL_Event& event, double now);

    std::unique_ptr<DesktopHost> desktop_;
    platform::Application& app_;
    TouchEchoFilter echoes_;
    platform::Size canvas_;  // CSS pixels, as last set
    float pixelRatio_ = 1;
    double lastFrame_ = 0;  // milliseconds
};

}  // namespace host
