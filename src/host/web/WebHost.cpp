#include "host/web/WebHost.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "host/PageFit.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/DesktopJavaSide.h"
#include "host/web/WebPage.h"
#include "platform/app/Application.h"
#include "platform/base/Log.h"
#include "platform/files/AssetPackages.h"
#include "platform/files/AssetPath.h"

namespace host {

namespace {

constexpr const char* kMailSubject = "Our wedding picture";

// Without a slash find_last_of gives npos, and adding 1 wraps to 0, so the whole path is returned.
std::string fileName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// The browser keeps files in memory only: a photo is handed to the player as a download.
DesktopJavaSide::Desktop browserOutside() {
    DesktopJavaSide::Desktop outside;
    outside.keepPicture = [](const std::string& path) -> std::string {
        return WebPage::offerDownload(path) ? "Downloaded " + fileName(path) : "Could not save the photo";
    };
    // A mailto: link cannot carry a file: the picture is downloaded and the note says to attach it.
    outside.mailPicture = [](const std::string& path) -> std::string {
        if (!WebPage::offerDownload(path)) return "Could not save the photo";
        WebPage::openMail(kMailSubject, "Please attach the picture " + fileName(path) +
                                            " from your downloads to this mail.");
        return "Attach " + fileName(path) + " to the mail by hand";
    };
    return outside;
}

// The canvas for the page, in CSS pixels.
platform::Size fitToPage() { return PageFit::canvasFor({WebPage::innerWidth(), WebPage::innerHeight()}); }

// Works on its own copy; a window size set in the options is overwritten by the page's.
HostOptions withPageSize(HostOptions options) {
    platform::Size box = fitToPage();
    options.windowWidth = static_cast<int>(box.width);
    options.windowHeight = static_cast<int>(box.height);
    return options;
}

}  // namespace

WebHost::WebHost(const HostOptions& options, platform::Application& app)
    : desktop_(std::make_unique<DesktopHost>(withPageSize(options), browserOutside())), app_(app) {}

WebHost::~WebHost() = default;

bool WebHost::start() {
    // The page fetches the assets in packages while the game runs.
    platform::AssetPackages::setSource({WebPage::packageIn, WebPage::packagesProgress});
    if (!desktop_->start(app_)) return false;
    int width = 0, height = 0;
    SDL_GetWindowSize(desktop_->getWindow(), &width, &height);
    canvas_ = {static_cast<float>(width), static_cast<float>(height)};
    pixelRatio_ = WebPage::devicePixelRatio();
    WebPage::setCanvasCssSize(canvas_.width, canvas_.height);
    platform::logInfo("WEB: canvas %dx%d at %.2f device pixels each", width, height, pixelRatio_);
    lastFrame_ = emscripten_get_now();
    return true;
}

bool WebHost::frame() {
    double now = emscripten_get_now();
    SDL_Event event;
    while (SDL_PollEvent(&event))
        if (!isEchoOfFinger(event, now / 1000)) desktop_->handle(event, app_);
    followPage();
    desktop_->advance(static_cast<float>((now - lastFrame_) / 1000));
    lastFrame_ = now;
    if (!desktop_->wantsQuit()) return true;
    platform::logInfo("WEB: the player left the game");
    app_.applicationDidEnterBackground();
    WebPage::showLeft(platform::AssetPath::fullPath("web_thanks.png"),
                      platform::AssetPath::fullPath("web_play_again.png"));
    return false;
}

// Handled directly rather than queued, so both halves of the press are delivered before this
// returns.
void WebHost::back() {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = SDLK_AC_BACK;
        desktop_->handle(event, app_);
    }
}

// `now` is in seconds. Finger events are noted and let through; mouse events are dropped when the
// filter, knowing those times, calls them echoes.
bool WebHost::isEchoOfFinger(const SDL_Event& event, double now) {
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            echoes_.fingerSeen(now);
            return false;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            return echoes_.isEcho(now);
        default:
            return false;
    }
}

// A resize, a zoom or a move to a screen of another pixel ratio gives the canvas a new size.
void WebHost::followPage() {
    platform::Size box = fitToPage();
    float ratio = WebPage::devicePixelRatio();
    if (box.width == canvas_.width && box.height == canvas_.height && ratio == pixelRatio_) return;
    canvas_ = box;
    pixelRatio_ = ratio;
    // SDL sets the canvas's CSS size only while it believes the page does not: set here, it always
    // follows (a page started at a ratio above 1 kept its first size otherwise).
    WebPage::setCanvasCssSize(box.width, box.height);
    SDL_SetWindowSize(desktop_->getWindow(), static_cast<int>(box.width), static_cast<int>(box.height));
    int pixels = 0, pixelsHigh = 0;
    SDL_GetWindowSizeInPixels(desktop_->getWindow(), &pixels, &pixelsHigh);
    platform::logInfo("WEB: canvas %dx%d (%dx%d device pixels)", static_cast<int>(box.width),
                      static_cast<int>(box.height), pixels, pixelsHigh);
}

}  // namespace host
