/*
 * Runs the game on a virtual clock by installing its own renderer, audio player, Java side and log
 * sink in process-wide places. start() must succeed before anything is driven or captured, and the
 * destructor takes the installed objects out again. Time moves through frame(), from which waits,
 * holds and drags are built. Audio and Java calls go to both the event list and the trace, log
 * lines to a list of their own and the trace. Pixels come from one offscreen renderer that is read
 * back on request.
 */
#include "host/headless/HeadlessHost.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

#include "game/app/GameMain.h"
#include "game/core/GameCoreLayer.h"
#include "game/core/GameReset.h"
#include "host/headless/SceneDump.h"
#include "platform/app/Application.h"
#include "platform/app/Director.h"
#include "platform/app/WindowView.h"
#include "platform/base/Random48.h"
#include "platform/files/AssetPath.h"
#include "platform/image/Image.h"
#include "platform/image/TextureCache.h"
#include "platform/input/KeyCode.h"
#include "platform/java/JavaBridge.h"
#include "platform/render/PixmanRenderer.h"
#include "platform/scene/Scene.h"

namespace host {

namespace {

constexpr int kTouchId = 0;
constexpr double kFrameSeconds = 1.0 / HeadlessHost::kFramesPerSecond;

// The headless "window": just a title and the size the run was given.
class HeadlessWindowView : public platform::WindowView {
public:
    HeadlessWindowView(const std::string& title, platform::Size size) : WindowView(title), size_(size) {}
    platform::Size getFrameSize() const override { return size_; }

private:
    platform::Size size_;
};

platform::Director& director() { return platform::Director::getInstance(); }

}  // namespace

// The curtain suffix is added even without a stage, which gives "none+curtain".
std::string HeadlessHost::stageOnScreen() {
    platform::Node* stage = game::GameCoreLayer::getInstance()->getUINode();
    std::string name = stage ? SceneDump::className(*stage) : "none";
    return game::GameMain::isChangingStage() ? name + "+curtain" : name;
}

// Reads the directory from settings_, not from the parameter, which has been moved from by then.
// This relies on settings_ being declared before java_.
HeadlessHost::HeadlessHost(Settings settings)
    : settings_(std::move(settings)),
      java_(std::make_unique<HeadlessJavaSide>(
          (std::filesystem::path(settings_.outDirectory) / "pictures").string())) {}

// The director is reset while the renderer, audio player and Java side are still installed, so
// whatever the teardown calls still exists. The global pointers are cleared before the members
// they point to are destroyed, and the log sink is replaced because it captures this host.
HeadlessHost::~HeadlessHost() {
    director().reset();
    director().setRenderer(nullptr);
    director().setWindowView(nullptr);
    platform::WindowView::setFactory(nullptr);
    platform::AudioPlayer::setInstance(nullptr);
    platform::JavaBridge::setInstance(nullptr);
    platform::setLogSink(previousSink_);
    game::GameMain::clearSeedOverride();
    // A later host in this process (tests start many) finds the game as a fresh process would.
    game::GameReset::resetAll();
}

bool HeadlessHost::start(platform::Application& app) {
    app_ = &app;
    // Installed first, so that the failure messages below reach the log lines as well.
    previousSink_ = platform::setLogSink([this](const std::string& line) {
        logLines_.push_back(line);
        traceEvent("log " + line);
    });
    if (!settings_.traceFile.empty() && !trace_.open(settings_.traceFile)) {
        platform::log("HEADLESS: cannot write the trace %s", settings_.traceFile.c_str());
        return false;
    }
    if (isTimingFrames() && !frameTimes_.open(settings_.frameTimesFile)) {
        platform::log("HEADLESS: cannot write the frame times %s", settings_.frameTimesFile.c_str());
        return false;
    }
    trace_.setClock([this] { return getTime(); });
    audio_.setLineListener([this](const std::string& line) { recordEvent(line); });
    java_->setLineListener([this](const std::string& line) { recordEvent(line); });

    auto renderer = platform::PixmanRenderer::createOffscreen(settings_.width, settings_.height);
    if (!renderer) return false;
    // Set while the pointer still has the pixman type; renderer_ holds just the general Renderer.
    renderer->setDamageCheck(settings_.checkDamage);
    renderer_ = std::move(renderer);
    if (!settings_.assetDirectory.empty()) platform::AssetPath::setRoot(settings_.assetDirectory);
    // Seeds both the shared generator and the game's override before launch, so the app's first
    // random choices already follow the seed.
    if (settings_.seed) {
        platform::Random48::shared().setSeed(*settings_.seed);
        game::GameMain::setSeedOverride(*settings_.seed);
    }

    platform::Size size(static_cast<float>(settings_.width), static_cast<float>(settings_.height));
    director().reset();
    director().setWinSize(size);
    director().setRenderer(renderer_.get());
    director().setWindowView(nullptr);
    platform::WindowView::setFactory([size](const std::string& title) -> platform::WindowView* {
        return new HeadlessWindowView(title, size);
    });
    platform::AudioPlayer::setInstance(&audio_);
    platform::JavaBridge::setInstance(java_.get());

    // Comes last because the launch may use anything installed above.
    app.applicationDidFinishLaunching();
    return true;
}

void HeadlessHost::advance(double seconds) {
    // The target keeps its fraction of a frame: three advances of 0.02 s, 1.2 frames each, run 1,
    // 1 and 2 frames, where rounding each alone would run 3 in all. Taking the later of target and
    // clock makes a wait start from now when frames were run outside advance(), as tap() does.
    targetTime_ = std::max(targetTime_, getTime()) + seconds;
    auto target = static_cast<long long>(std::llround(targetTime_ * kFramesPerSecond));
    while (frames_ < target) {
        if (!frame()) break;  // at the time limit
    }
}

bool HeadlessHost::isOver() const { return isAtTimeLimit() || java_->screens().wantsQuit(); }

bool HeadlessHost::frame() {
    if (isOver()) return false;
    // The Java side moves first, so its callbacks reach the game before this frame's tick. The
    // frame is counted after them: what they record carries the previous frame's time, and what
    // the tick records carries the new one.
    java_->screens().update(static_cast<float>(kFrameSeconds));
    java_->deliverPendingCallbacks();
    ++frames_;
    ++steps_;
    if (isTimingFrames())
        timedFrame();
    else
        director().tick(static_cast<float>(kFrameSeconds), settings_.checkDamage);
    return true;
}

void HeadlessHost::timedFrame() {
    // A window's frames come at most 60 a second; the virtual clock runs them back to back. That
    // matters only to work off the main thread, the picture decode worker: while it has pictures in
    // hand, frames keep a display's pace, so it gets the wall time a player's device would give it
    // (the curtain's 0.8 s rather than the few milliseconds its frames take here).
    if (platform::TextureCache::getInstance().getPrefetchPending() > 0)
        std::this_thread::sleep_until(lastFrameStart_ +
                                      std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                          std::chrono::duration<double>(kFrameSeconds)));
    // Taken after the pause above, so waiting is not measured. On the first frame the time waited
    // for is long past and there is no pause.
    auto start = std::chrono::steady_clock::now();
    lastFrameStart_ = start;
    // Draws on each call, so the measured time covers update and draw. The time is taken before
    // the stage lookup and the file write, which stay out of it.
    director().tick(static_cast<float>(kFrameSeconds), true);
    std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    frameTimes_.add(frames_, getTime(), took.count(), stageOnScreen());
}

void HeadlessHost::setTimeLimit(double seconds) {
    // Counted from launch, not from this call: 10 s means 600 frames in all, and a limit already
    // passed takes effect at once.
    limitFrames_ = static_cast<long long>(std::llround(seconds * kFramesPerSecond));
}

// Flips y between the top-left origin of window pixels and the bottom-left origin of the world: in
// a window 1024 high, y 24 becomes 1000.
platform::Vec2 HeadlessHost::toWorld(float x, float y) const {
    return {x, static_cast<float>(settings_.height) - y};
}

bool HeadlessHost::touchDown(float x, float y) {
    // Counted even when nothing takes the touch, so the next sound or Java expectation starts a
    // new group of events.
    ++steps_;
    // A screen of the Java side takes it first: the game never hears of that touch.
    if (java_->screens().takeTouch(x, y, static_cast<float>(settings_.width),
                                   static_cast<float>(settings_.height)))
        return true;
    return director().getEventDispatcher().dispatchTouchBegan(kTouchId, toWorld(x, y));
}

void HeadlessHost::touchMove(float x, float y) {
    ++steps_;
    director().getEventDispatcher().dispatchTouchMoved(kTouchId, toWorld(x, y));
}

void HeadlessHost::touchUp(float x, float y) {
    ++steps_;
    director().getEventDispatcher().dispatchTouchEnded(kTouchId, toWorld(x, y));
}

void HeadlessHost::touchCancel(float x, float y) {
    ++steps_;
    director().getEventDispatcher().dispatchTouchCancelled(kTouchId, toWorld(x, y));
}

// The frame in between lets the game update with the finger down. At the time limit no frame runs,
// but the finger still lifts.
void HeadlessHost::tap(float x, float y) {
    touchDown(x, y);
    frame();
    touchUp(x, y);
}

void HeadlessHost::hold(float x, float y, double seconds) {
    touchDown(x, y);
    advance(seconds);
    touchUp(x, y);
}

void HeadlessHost::drag(float x1, float y1, float x2, float y2, double seconds) {
    touchDown(x1, y1);
    // At least one step, so the end point is reached even in a drag too short for a frame. Half a
    // second gives 30 steps, and step 15 is halfway. With no duration the single move is sent
    // without running a frame.
    auto steps = std::max(1LL, static_cast<long long>(std::llround(seconds * kFramesPerSecond)));
    float x = x1, y = y1;
    // At the time limit the finger stops where it is and lifts there.
    for (long long step = 1; step <= steps && (seconds <= 0 || frame()); ++step) {
        float t = static_cast<float>(step) / static_cast<float>(steps);
        x = x1 + (x2 - x1) * t;
        y = y1 + (y2 - y1) * t;
        touchMove(x, y);
    }
    touchUp(x, y);
}

// A Java screen that takes the key keeps it from the game. Otherwise press and release go out
// together, with no frame between them.
void HeadlessHost::pressBack() {
    ++steps_;
    if (java_->screens().takeKey(HostScreens::Key::Back)) return;  // the question's "no"
    director().getEventDispatcher().dispatchKey(platform::KeyCode::Back, true);
    director().getEventDispatcher().dispatchKey(platform::KeyCode::Back, false);
}

void HeadlessHost::enterBackground() {
    ++steps_;
    // Before start() there is no app to tell, though the step still counts.
    if (app_) app_->applicationDidEnterBackground();
}

void HeadlessHost::enterForeground() {
    ++steps_;
    if (app_) app_->applicationWillEnterForeground();
}

void HeadlessHost::reward(bool done, int count) {
    ++steps_;
    java_->postCacheRewardDone(done, count);
    // Delivered here so that the game hears of it now and not in the next frame().
    java_->deliverPendingCallbacks();
}

// Visits the scene without a tick, so neither the clock nor the step count moves. Java screens are
// drawn after the scene and so lie on top of it; with no scene they lie on black.
platform::RefPtr<platform::Image> HeadlessHost::capture() {
    platform::Scene* scene = director().getRunningScene();
    renderer_->beginFrame(platform::Color4B{0, 0, 0, 255});
    if (scene) scene->visit(*renderer_, platform::VisitState{});
    java_->screens().draw(*renderer_, static_cast<float>(settings_.width),
                          static_cast<float>(settings_.height));
    renderer_->endFrame();
    platform::RefPtr<platform::Image> image = platform::Image::create();
    if (!renderer_->readWindow(image.get())) return {};
    return image;
}

bool HeadlessHost::shot(const std::string& path, platform::RefPtr<platform::Image>* pixels) {
    platform::RefPtr<platform::Image> image = capture();
    if (!image || !image->saveToFile(path)) {
        platform::log("HEADLESS: cannot write the shot %s", path.c_str());
        return false;
    }
    // Filled just when the file was written; on failure the caller's image is left as it was.
    if (pixels) *pixels = image;
    return true;
}

std::string HeadlessHost::dumpText() const {
    return SceneDump::dump(director().getRunningScene(), getTime(), static_cast<float>(settings_.width),
                           static_cast<float>(settings_.height))
        .dump(1);
}

bool HeadlessHost::dump(const std::string& path) const {
    return SceneDump::write(path, director().getRunningScene(), getTime(),
                            static_cast<float>(settings_.width), static_cast<float>(settings_.height));
}

void HeadlessHost::traceEvent(const std::string& event) { trace_.write(event); }

// Log lines do not pass through here, so they appear in the trace but cannot satisfy a sound or
// Java expectation.
void HeadlessHost::recordEvent(const std::string& event) {
    events_.push_back(event);
    traceEvent(event);
}

}  // namespace host
