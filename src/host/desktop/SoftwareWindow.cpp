#include "host/desktop/SoftwareWindow.h"

#include <SDL.h>

#include <algorithm>

#include "platform/base/Log.h"

namespace host {

namespace {

// pixman's x8r8g8b8 in memory, as SDL names it.
constexpr Uint32 kFrameFormat = SDL_PIXELFORMAT_RGB888;

SDL_Point pixelSize(SDL_Window* window) {
    SDL_Point size{0, 0};
    SDL_GetWindowSizeInPixels(window, &size.x, &size.y);
    return size;
}

}  // namespace

std::unique_ptr<SoftwareWindow> SoftwareWindow::create(SDL_Window* window) {
    SDL_Point size = pixelSize(window);
    // A plain surface in memory: otherwise SDL backs it with a GL texture of its own renderer, which
    // costs some 90 MB and 130 ms before the first frame and draws nothing faster here.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!SDL_GetWindowSurface(window)) {
        platform::log("DESKTOP: the window has no surface to draw on in software: %s", SDL_GetError());
        return nullptr;
    }
    auto renderer = platform::PixmanRenderer::createOffscreen(std::max(size.x, 1), std::max(size.y, 1));
    if (!renderer) return nullptr;
    return std::unique_ptr<SoftwareWindow>(new SoftwareWindow(window, std::move(renderer)));
}

SoftwareWindow::SoftwareWindow(SDL_Window* window, std::unique_ptr<platform::PixmanRenderer> renderer)
    : window_(window), renderer_(std::move(renderer)) {}

void SoftwareWindow::followWindowSize() {
    SDL_Point size = pixelSize(window_);
    // While the window reports no area, the renderer keeps its last size.
    if (size.x > 0 && size.y > 0) renderer_->resizeWindow(size.x, size.y);
}

bool SoftwareWindow::present() {
    // Asked for again every frame: SDL makes a new surface after the window was resized.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    platform::Size frame = renderer_->getWindowSize();
    bool shown = surface != nullptr;
    if (shown) {
        // The surface and the frame can differ in size if the window changed after
        // followWindowSize. Only the shared part is copied, so neither buffer is overrun: a frame
        // of 800 × 600 on a surface of 640 × 700 copies 640 × 600.
        int width = std::min(surface->w, static_cast<int>(frame.width));
        int height = std::min(surface->h, static_cast<int>(frame.height));
        if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
        shown = SDL_ConvertPixels(width, height, kFrameFormat, renderer_->getWindowPixels(),
                                  renderer_->getWindowStride(), surface->format->format, surface->pixels,
                                  surface->pitch) == 0;
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
        shown = shown && SDL_UpdateWindowSurface(window_) == 0;
    }
    if (!shown && !failed_) platform::log("DESKTOP: cannot show the frame on the window: %s", SDL_GetError());
    // Stays true once set, so a failure after a good frame is not logged again, though the result
    // still tells of it.
    failed_ = failed_ || !shown;
    return shown;
}

}  // namespace host
