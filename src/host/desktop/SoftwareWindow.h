#pragma once
// A desktop window without an accelerated renderer (or with SDL_RENDER_DRIVER=software):
// the pixman renderer draws the window's frame in memory and every finished frame is
// put on the window surface as it is, rows copied without blending (converted only
// when the surface has another pixel layout). No SDL_Renderer exists for the window.

#include <memory>

#include "platform/render/PixmanRenderer.h"

struct SDL_Window;

namespace host {

class SoftwareWindow {
public:
    // Null and a log line when the window has no surface to show frames on.
    static std::unique_ptr<SoftwareWindow> create(SDL_Window* window);

    platform::PixmanRenderer& getRenderer() { return *renderer_; }
    // The next frame is drawn at the window's size in pixels as it is now.
    void followWindowSize();
    // Shows the last frame drawn. False (and one log line for the first failure) when it cannot.
    bool present();

private:
    SoftwareWindow(SDL_Window* window, std::unique_ptr<platform::PixmanRenderer> renderer);

    SDL_Window* window_;  // not owned
    std::unique_ptr<platform::PixmanRenderer> renderer_;
    bool failed_ = false;
};

}  // namespace host
