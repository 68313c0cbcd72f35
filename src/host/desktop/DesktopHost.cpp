/*
 * Runs the game in an SDL window: it opens the window, installs the platform services, launches
 * the app and loops until quit_ is set. A pass of the loop hands the waiting events to handle and
 * then lets advance run one frame. New touches and presses of Back and Enter are offered to the
 * Java side first, and the game hears of them only if they are not taken there. Positions travel
 * from window points to pixels and then through the fitted renderer to game coordinates. The
 * services are installed in process-wide singletons as plain pointers, so the destructor has to
 * withdraw them before it deletes the objects.
 */
#include "host/desktop/DesktopHost.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <string>

#include "game/app/AppDelegate.h"
#include "game/app/GameMain.h"
#include "host/PhotoFolder.h"
#include "host/desktop/DesktopJavaSide.h"
#include "host/desktop/FittedRenderer.h"
#include "host/desktop/SoftwareWindow.h"
#include "platform/app/Application.h"
#include "platform/app/Director.h"
#include "platform/app/WindowView.h"
#include "platform/audio/SdlMixerAudioPlayer.h"
#include "platform/base/Log.h"
#include "platform/base/Random48.h"
#include "platform/files/AssetPath.h"
#include "platform/image/TextureCache.h"
#include "platform/input/KeyCode.h"
#include "platform/java/JavaBridge.h"
#include "platform/render/SdlRenderer.h"

namespace host {

namespace {

// The mouse's key in touches_, where fingers are stored under their SDL finger ids.
constexpr long long kMouseKey = -1;

constexpr float kLongestStep = 0.25f;  // seconds; a stalled frame must not fling everything forward

platform::Director& director() { return platform::Director::getInstance(); }

double secondsNow() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// The game names its window through this view.
class DesktopWindowView : public platform::WindowView {
public:
    DesktopWindowView(const std::string& title, SDL_Window* window) : WindowView(title), window_(window) {
        SDL_SetWindowTitle(window_, title.c_str());
    }
    void setTitle(const std::string& title) override {
        WindowView::setTitle(title);
        SDL_SetWindowTitle(window_, title.c_str());
    }
    // Answers with the Director's size, which installPlatform sets, and does not ask the window.
    platform::Size getFrameSize() const override { return director().getWinSize(); }

private:
    SDL_Window* window_;
};

// The video drivers that show a window to someone, in SDL's own order: left to itself SDL falls
// back to an offscreen window nobody sees. Wayland only where its socket can be (without
// XDG_RUNTIME_DIR its library prints an error line of its own).
std::string displayDrivers() {
#ifdef __EMSCRIPTEN__
    return "emscripten";
#else
    return SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,KMSDRM" : "x11,KMSDRM";
#endif
}

// 0 to 9 for a number key of the main rows or the keypad, else -1.
int digitOfKey(int key) {
    if (key >= SDLK_0 && key <= SDLK_9) return key - SDLK_0;
    // SDL's keypad codes run from 1 to 9 with 0 after them, so zero needs a case of its own below.
    // SDLK_KP_3 gives 2 + 1 = 3.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return key - SDLK_KP_1 + 1;
    return key == SDLK_KP_0 ? 0 : -1;
}

// SDL keeps these values for GL windows and contexts created later, and needs its video part
// running to accept them. The call therefore belongs after SDL_Init and before SDL_CreateWindow.
void requestWindowAttributes(const platform::WindowAttributes& wanted) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, wanted.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, wanted.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, wanted.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, wanted.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, wanted.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, wanted.stencilBits);
}

}  // namespace

DesktopHost::DesktopHost(const HostOptions& options) : DesktopHost(options, DesktopJavaSide::realDesktop()) {}

DesktopHost::DesktopHost(const HostOptions& options, DesktopJavaSide::Desktop outside)
    : options_(options), outside_(std::move(outside)) {}

// Also runs after a failed start, when some or all of these members are still null.
DesktopHost::~DesktopHost() {
    director().reset();  // the game's scene goes while renderer and audio still exist
    // No decode may be running while the process tears down.
    platform::TextureCache::getInstance().stopPrefetching();
    // The singletons outlive this host, so they must drop their pointers before the objects behind
    // them are deleted below.
    director().setRenderer(nullptr);
    director().setWindowView(nullptr);
    platform::WindowView::setFactory(nullptr);
    platform::AudioPlayer::setInstance(nullptr);
    platform::JavaBridge::setInstance(nullptr);
    audio_.reset();
    // renderer_ was built on *windowRenderer_, which belongs to gpuRenderer_ or software_, so it
    // goes before them. The window goes after both because they draw into it.
    renderer_.reset();
    windowRenderer_ = nullptr;
    gpuRenderer_.reset();
    software_.reset();
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

// The largest 3:4 portrait size within the given share of the screen. With a share of 0.5, 1920 x
// 1080 gives height 540 and width 405. On 600 x 1080 that width exceeds 300, so the width becomes
// 300 and the height 400. The lower bound of 1 keeps the size valid for a window even if the
// screen reports nothing usable.
platform::Size DesktopHost::fitToScreen(platform::Size usable, float share) {
    float height = std::floor(usable.height * share);
    float width = std::floor(height * 3 / 4);
    if (width > usable.width * share) {
        width = std::floor(usable.width * share);
        height = std::floor(width * 4 / 3);
    }
    return {std::max(width, 1.0f), std::max(height, 1.0f)};
}

int DesktopHost::run(platform::Application& app) {
    // Taken before any setup, so the first-frame time logged by advance includes opening the
    // window and launching the app.
    launched_ = std::chrono::steady_clock::now();
    if (!start(app)) return 1;
    loop(app);
    return 0;
}

// The order matters: installPlatform uses the renderer that openWindow leaves in windowRenderer_,
// and the app launches with the services already installed. started_ is set last, so the time
// spent launching does not count towards --quit-after.
bool DesktopHost::start(platform::Application& app) {
    if (!openWindow(app)) return false;
    installPlatform();
    app.applicationDidFinishLaunching();
    started_ = secondsNow();
    return true;
}

bool DesktopHost::openWindow(platform::Application& app) {
    platform::setLogVerbose(options_.verbose);
    const bool driverChosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    // SDL reads the hint during SDL_Init, so it has to be set before. A driver named in the
    // environment is left alone, and a failure is then reported with SDL's own message.
    if (!driverChosen) SDL_SetHint(SDL_HINT_VIDEODRIVER, displayDrivers().c_str());
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        if (driverChosen)
            platform::log("DESKTOP: cannot start SDL (%s)", SDL_GetError());
        else
            platform::log("%s: no display to open a window on (--headless plays without one)",
                          HostOptions::kProgramName);
        return false;
    }
    requestWindowAttributes(app.getWindowAttributes());
    // The size that remains when none was asked for and the display cannot report its usable area.
    platform::Size size(768, 1024);
    SDL_Rect usable;
    if (options_.windowWidth && options_.windowHeight)
        size = {static_cast<float>(*options_.windowWidth), static_cast<float>(*options_.windowHeight)};
    else if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
        size = fitToScreen({static_cast<float>(usable.w), static_cast<float>(usable.h)});
    window_ =
        SDL_CreateWindow(game::AppDelegate::kProductName, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(size.width), static_cast<int>(size.height),
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        platform::log("DESKTOP: cannot open a window (%s)", SDL_GetError());
        return false;
    }
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // A render driver hint of "software" skips the accelerated attempt and leads straight to
    // SoftwareWindow below.
    if (!driver || std::strcmp(driver, "software") != 0)
        gpuRenderer_ = platform::SdlRenderer::createAccelerated(window_);
    if (gpuRenderer_) {
        windowRenderer_ = gpuRenderer_.get();
        return true;
    }
    // SDL's own software renderer crashed on magnified clipped pictures and was slow; pixman draws instead.
    platform::logInfo("DESKTOP: no accelerated renderer, drawing in software");
    software_ = SoftwareWindow::create(window_);
    windowRenderer_ = software_ ? &software_->getRenderer() : nullptr;
    // Exactly one of gpuRenderer_ and software_ is set on success, and windowRenderer_ points into
    // it without owning it. The rest of the class tests software_ to know which way it draws.
    return windowRenderer_ != nullptr;
}

void DesktopHost::installPlatform() {
    // The fitted renderer and the Director get this same size, so the game's layout and the
    // mapping to the window start from the same numbers.
    platform::Size gameSize = windowRenderer_->getTargetSize();
    java_ = std::make_unique<DesktopJavaSide>(options_.ads,
                                              options_.picturesDirectory.empty()
                                                  ? PhotoFolder::userPicturesDirectory()
                                                  : options_.picturesDirectory,
                                              outside_);
    // The callback uses java_ through this, so java_ is created first and must still exist
    // whenever renderer_ draws.
    renderer_ = std::make_unique<FittedRenderer>(
        *windowRenderer_, gameSize, [this](platform::Renderer& window, platform::Size windowSize) {
            java_->drawOverlays(window, windowSize.width, windowSize.height);
        });
    audio_ = std::make_unique<platform::SdlMixerAudioPlayer>();
    audio_->open();

    if (!options_.assetDirectory.empty()) platform::AssetPath::setRoot(options_.assetDirectory);
    if (options_.seed) {
        platform::Random48::shared().setSeed(*options_.seed);
        game::GameMain::setSeedOverride(*options_.seed);
    }
    // The reset comes ahead of the setters so that it cannot undo what they install.
    director().reset();
    director().setWinSize(gameSize);
    director().setRenderer(renderer_.get());
    // The factory captures a copy of the window handle instead of this host. The handle stays
    // valid until the destructor, which removes the factory before destroying the window.
    SDL_Window* window = window_;
    platform::WindowView::setFactory([window](const std::string& title) -> platform::WindowView* {
        return new DesktopWindowView(title, window);
    });
    platform::AudioPlayer::setInstance(audio_.get());
    platform::JavaBridge::setInstance(java_.get());
}

void DesktopHost::loop(platform::Application& app) {
    double last = secondsNow();
    while (!quit_) {
        // The wait ends after 100 ms even without an event, so advance still runs about ten times
        // a second in the background and the quit checks keep working.
        SDL_Event event;
        // While minimised the game is stopped: sleep on the event queue instead of spinning.
        if (minimised_ && SDL_WaitEventTimeout(&event, 100)) handle(event, app);
        while (SDL_PollEvent(&event)) handle(event, app);

        double now = secondsNow();
        // The step is measured from the previous pass, so it includes the delay at the end of that
        // pass.
        advance(static_cast<float>(now - last));
        last = now;
        double spare = director().getAnimationInterval() - (secondsNow() - now);
        // With an interval of 1/60 s and 5 ms of work, about 11.7 ms are spare and the delay is 11
        // ms. A late frame makes the value negative, which must not reach the unsigned cast; the
        // threshold keeps it out.
        if (spare > 0.001) SDL_Delay(static_cast<Uint32>(spare * 1000));
    }
}

// One frame. The Java side's callbacks are delivered before the tick, so the game sees their
// results in the same frame. The software surface follows the window's size before anything is
// drawn and is presented afterwards.
void DesktopHost::advance(float dt) {
    // After a stall of 2 s the game moves on by 0.25 s and the rest is dropped.
    dt = std::min(dt, kLongestStep);
    java_->update(dt);
    java_->deliverPendingCallbacks();
    if (software_) software_->followWindowSize();
    director().tick(dt, !minimised_);
    if (software_ && !minimised_) software_->present();
    if (!firstFrameShown_ && !minimised_) {
        firstFrameShown_ = true;
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - launched_;
        platform::logInfo("DESKTOP: first frame shown %.0f ms after start", took.count());
    }
    if (java_->wantsQuit()) quit_ = true;
    // Measured on the real clock, not by adding up the capped steps, so stalls count in full. A
    // value of 0 still lets one frame run, because the check comes at its end.
    if (options_.quitAfter && secondsNow() - started_ >= *options_.quitAfter) quit_ = true;
}

void DesktopHost::handle(const SDL_Event& event, platform::Application& app) {
    switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event, app);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Holding a key makes SDL send repeated key-down events; dropping them leaves one
            // press and one release.
            if (event.key.repeat == 0) handleKey(event.key.keysym.sym, event.type == SDL_KEYDOWN);
            break;
        // Touch screens also send mouse events marked SDL_TOUCH_MOUSEID: the finger events carry them.
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
                touchBegan(kMouseKey, static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            break;
        case SDL_MOUSEMOTION:
            // Movement without the left button held is no drag. If the press was never recorded,
            // touchMoved ignores the motion as well.
            if ((event.motion.state & SDL_BUTTON_LMASK) && event.motion.which != SDL_TOUCH_MOUSEID)
                touchMoved(kMouseKey, static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
                touchEnded(kMouseKey, static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int width = 0, height = 0;
            SDL_GetWindowSize(window_, &width, &height);
            // SDL gives finger positions as fractions of the window. Scaling them to window points
            // lets them take the same path as the mouse: 0.5 in a window 800 wide becomes 400.
            float x = event.tfinger.x * static_cast<float>(width),
                  y = event.tfinger.y * static_cast<float>(height);
            long long key = static_cast<long long>(event.tfinger.fingerId);
            if (event.type == SDL_FINGERDOWN) touchBegan(key, x, y);
            if (event.type == SDL_FINGERMOTION) touchMoved(key, x, y);
            if (event.type == SDL_FINGERUP) touchEnded(key, x, y);
            break;
        }
        default:
            break;
    }
}

// Back and Enter presses can answer a question of the Java side. Digits go straight to the game
// with both press and release, and other keys are ignored.
void DesktopHost::handleKey(int key, bool pressed) {
    const bool back = key == SDLK_ESCAPE || key == SDLK_AC_BACK;
    const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
    if (pressed && (back || enter) &&
        java_->takeKey(back ? DesktopJavaSide::Key::Back : DesktopJavaSide::Key::Enter)) {
        // The question took the press, so the game must not hear its release either (it would ask again).
        if (back) swallowBackRelease_ = true;
        return;
    }
    if (const int digit = digitOfKey(key); digit >= 0) {
        director().getEventDispatcher().dispatchKey(platform::digitKey(digit), pressed);
        return;
    }
    // Enter ends here when no question took it: the game is never told of it, which is why its
    // release needs no swallowing.
    if (!back) return;
    // Only the one release that belongs to the swallowed press is dropped; the next Back press and
    // release reach the game again.
    if (!pressed && swallowBackRelease_) {
        swallowBackRelease_ = false;
        return;
    }
    director().getEventDispatcher().dispatchKey(platform::KeyCode::Back, pressed);
}

void DesktopHost::handleWindowEvent(const SDL_Event& event, platform::Application& app) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:  // a browser tab put away
            // Minimising can arrive as more than one of these events. The flag lets the app hear
            // of it once, and the matching test below does the same for the return.
            if (minimised_) break;
            minimised_ = true;
            // Done before the app is told, so the game enters the background with no touch held
            // down. Later moves or releases of those fingers find no entry in touches_ and are
            // ignored.
            cancelAllTouches();
            platform::logInfo("DESKTOP: in the background");
            app.applicationDidEnterBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            if (!minimised_) break;
            minimised_ = false;
            platform::logInfo("DESKTOP: in the foreground");
            app.applicationWillEnterForeground();
            break;
        default:
            break;
    }
}

// On a high-density display a window of 400 points may have 800 pixels, so x = 100 becomes 200. A
// window without a size would mean dividing by zero, so the position is then returned unchanged.
platform::Vec2 DesktopHost::pointsToPixels(float x, float y) const {
    int points = 0, pointsHigh = 0, pixels = 0, pixelsHigh = 0;
    SDL_GetWindowSize(window_, &points, &pointsHigh);
    SDL_GetWindowSizeInPixels(window_, &pixels, &pixelsHigh);
    if (points <= 0 || pointsHigh <= 0) return {x, y};
    return {x * static_cast<float>(pixels) / static_cast<float>(points),
            y * static_cast<float>(pixelsHigh) / static_cast<float>(pointsHigh)};
}

void DesktopHost::touchBegan(long long key, float x, float y) {
    platform::Vec2 pixel = pointsToPixels(x, y);
    platform::Size window = windowRenderer_->getTargetSize();
    // A second press under a key already held is ignored without asking the Java side. A touch
    // that the Java side takes is never stored, so its moves and its release do not reach the game
    // either.
    if (touches_.count(key) || java_->takeTouch(pixel.x, pixel.y, window.width, window.height)) return;
    // The mouse always has id 0, while a finger gets a new number for each touch, whatever id SDL
    // gave it.
    ActiveTouch touch{key == kMouseKey ? 0 : nextTouchId_++, renderer_->windowToGame(pixel.x, pixel.y)};
    touches_[key] = touch;
    director().getEventDispatcher().dispatchTouchBegan(touch.id, touch.world);
}

void DesktopHost::touchMoved(long long key, float x, float y) {
    auto found = touches_.find(key);
    if (found == touches_.end()) return;
    platform::Vec2 pixel = pointsToPixels(x, y);
    // The last position is stored because a cancellation comes with no position of its own;
    // cancelAllTouches sends this one.
    found->second.world = renderer_->windowToGame(pixel.x, pixel.y);
    director().getEventDispatcher().dispatchTouchMoved(found->second.id, found->second.world);
}

void DesktopHost::touchEnded(long long key, float x, float y) {
    auto found = touches_.find(key);
    if (found == touches_.end()) return;
    platform::Vec2 pixel = pointsToPixels(x, y);
    // The id is copied first because erasing invalidates the iterator. The entry is gone before
    // the game is told, so a handler that causes all touches to be cancelled cannot end this one
    // twice.
    int id = found->second.id;
    touches_.erase(found);
    director().getEventDispatcher().dispatchTouchEnded(id, renderer_->windowToGame(pixel.x, pixel.y));
}

void DesktopHost::cancelAllTouches() {
    // The touches are moved to a local map first, so the loop does not depend on touches_ while
    // handlers run. A moved-from map has no guaranteed content, hence the explicit clear.
    auto touches = std::move(touches_);
    touches_.clear();
    for (const auto& [key, touch] : touches)
        director().getEventDispatcher().dispatchTouchCancelled(touch.id, touch.world);
}

}  // namespace host
