// Frames of the real game, as the player sees them, drawn in software at 768 x 1024.
//
// Screens: the game booted headless and brought to each screen by a headless script (see
// README, "Headless scripts"); then one frame is the director's update and draw (timers,
// actions, drawing the scene), timed once with SDL's software renderer and once with the
// pixman renderer, each drawing into a window frame of its own. Adding a screen is one line
// in kScreens.
//
// Snapshots: the curtain's picture of the whole screen (a new window-sized render texture,
// as the curtain makes one at every change of stage) and the photo (the background and stage
// layers into the photo's render texture, then read back as an image), on the street.
//
// Update: timers and actions alone for a busy scene (300 sprites with endless actions and a
// dozen timers) against a plain loop doing the same motion and transform maths.
//
// Stages at every window size: each stage entered as the game enters it (the harness's
// enterStage) in a window of 768 x 1024, 1536 x 2048 and 2560 x 2560 (FRAME_BENCH_SIZES=WxH,...
// picks some), then the pixman renderer draws it three ways: in full (a stage's first frame, or
// the street scrolling: every pixel new), idle (nothing changed since the last frame) and with
// one tool moving (a picture of the stage the size of a tool, moved a pixel each frame).
// Drawing only: the stage's own animations are held still, so each figure is of that one kind.
//
// Reference: one memcpy of a window's worth of pixels, from the cache and from memory, and for
// the moving tool a memcpy of the pixels its frame redrew. The tables printed at the end put the
// backends and the memcpys side by side: CPU milliseconds, the median of the repetitions
// (--benchmark_repetitions=N).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BenchAssets.h"
#include "game/app/SceneType.h"
#include "game/bridge/PrintScreenManager.h"
#include "host/headless/HeadlessRunner.h"
#include "host/headless/Script.h"
#include "platform/actions/Actions.h"
#include "platform/app/Director.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Log.h"
#include "platform/base/RefPtr.h"
#include "platform/image/Image.h"
#include "platform/image/Texture.h"
#include "platform/render/PixmanRenderer.h"
#include "platform/render/SdlRenderer.h"
#include "platform/scene/RenderTexture.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "support/GameHarness.h"

using platform::Director;
using platform::RefPtr;
using platform::Vec2;

namespace {

constexpr int kWidth = 768;
constexpr int kHeight = 1024;
constexpr float kFrame = 1.0f / 60;
constexpr size_t kWindowBytes = size_t{kWidth} * kHeight * 4;

// --- screens -------------------------------------------------------------------------------

const std::string kToTitle = "wait 5\n";
const std::string kToStreet = kToTitle + "tap 384 400\nwait 4\n";
// The stage layer's task timer rings the phone after 240 s; the chat then fills in 16 s.
const std::string kToPhoneChat = kToStreet + "wait 241\ntap 680 904\nwait 16\n";

// The bride's stage from the street's third shop front, with the category button that opens the
// 30-icon page (earrings, necklaces, headwear) pressed.
const std::string kToBridePage =
    kToStreet + "drag 600 500 150 500 0.3\nwait 0.5\ntap 551 919\nwait 4\n" + "tap 95 490\nwait 1.5\n";

// The wedding show from the street's sixth shop front, with the groom beside the bride on the
// cruise ship (its seagulls fly and flap), both pickers closed again.
const std::string kToShow = kToStreet +
                            "drag 700 500 100 500 0.3\nwait 0.5\ndrag 700 500 100 500 0.3\nwait 0.5\n" +
                            "drag 700 500 100 500 0.3\nwait 0.5\ndrag 700 500 100 500 0.3\nwait 0.5\n" +
                            "drag 700 500 100 500 0.3\nwait 1\ntap 458 918\nwait 2\n" +
                            "tap 700 955\nwait 2.2\ntap 474 955\ntap 700 840\nwait 3.2\ntap 370 840\n" +
                            "tap 700 955\ntap 700 840\nwait 3.5\n";

// A finger dragged to and fro between two points (top-left window pixels) during the frames.
struct Swipe {
    platform::Vec2 from, to;
};
const Swipe kAlongStreet{{600, 500}, {150, 500}};
const Swipe kUpAndDownTheList{{673, 880}, {673, 280}};

struct Screen {
    const char* name;
    std::string script;  // from launch to the screen
    std::optional<Swipe> swipe;
};

const Screen kScreens[] = {
    {"title", kToTitle, std::nullopt},
    {"street", kToStreet, std::nullopt},
    {"street_swiping", kToStreet, kAlongStreet},
    {"phone_chat", kToPhoneChat, std::nullopt},
    {"bride_page_scrolling", kToBridePage, kUpAndDownTheList},
    {"show_groom_ship", kToShow, std::nullopt},
};

enum class Backend { SdlSoftware, Pixman };

const char* nameOf(Backend backend) { return backend == Backend::Pixman ? "pixman" : "sdl"; }

std::unique_ptr<platform::Renderer> makeRenderer(Backend backend) {
    if (backend == Backend::Pixman) return platform::PixmanRenderer::createOffscreen(kWidth, kHeight);
    return platform::SdlRenderer::createOffscreen(kWidth, kHeight);
}

// The game at one screen; booted again when the next screen's benchmarks start.
struct ScreenGame {
    const Screen* screen = nullptr;
    std::unique_ptr<testsupport::GameHarness> game;
    int frame = 0;

    static ScreenGame& current() {
        static ScreenGame game;
        return game;
    }
    static ScreenGame& at(const Screen& screen) {
        if (current().screen != &screen) current().reach(screen);
        return current();
    }
    static void drop() {
        current().game.reset();
        current().screen = nullptr;
    }

    void reach(const Screen& wanted) {
        game.reset();
        screen = &wanted;
        testsupport::GameHarness::Options options;
        options.assetDirectory = BenchAssets::directory();
        game = std::make_unique<testsupport::GameHarness>(options);
        host::Script script = host::Script::parse(wanted.script);
        if (!game->boot() || !script.ok() ||
            !host::HeadlessRunner::play(script, game->host(), game->outDirectory(), std::nullopt)) {
            game.reset();
            return;
        }
        if (wanted.swipe) game->touchDown(wanted.swipe->from.x, wanted.swipe->from.y);
    }

    // The finger's next point: from one end to the other and back every 80 frames.
    void swipe() {
        if (!screen->swipe) return;
        const Swipe& line = *screen->swipe;
        float phase = std::fabs(std::fmod(frame / 40.0f, 2.0f) - 1);  // 1 → 0 → 1
        game->touchMove(line.to.x + (line.from.x - line.to.x) * phase,
                        line.to.y + (line.from.y - line.to.y) * phase);
        ++frame;
    }
};

// The director draws with a renderer of `backend` while this lives, then with the host's again.
class DrawnWith {
public:
    explicit DrawnWith(Backend backend)
        : renderer_(makeRenderer(backend)), hosts_(Director::getInstance().getRenderer()) {
        Director::getInstance().setRenderer(renderer_.get());
    }
    ~DrawnWith() { Director::getInstance().setRenderer(hosts_); }
    DrawnWith(const DrawnWith&) = delete;
    DrawnWith& operator=(const DrawnWith&) = delete;

private:
    std::unique_ptr<platform::Renderer> renderer_;
    platform::Renderer* hosts_;
};

void BM_Frame(benchmark::State& state, const Screen* screen, Backend backend) {
    if (!BenchAssets::useBuildAssets()) {
        state.SkipWithError("no generated assets beside the executable");
        return;
    }
    ScreenGame& at = ScreenGame::at(*screen);
    if (!at.game) {
        state.SkipWithError("the game did not reach the screen");
        return;
    }
    DrawnWith drawn(backend);
    for (int warm = 0; warm < 3; ++warm) Director::getInstance().tick(kFrame, true);  // pictures converted
    for (auto _ : state) {
        at.swipe();
        Director::getInstance().tick(kFrame, true);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kWindowBytes));
}

// --- stages at every window size -------------------------------------------------------------

struct WindowSize {
    int width, height;
    std::string name() const { return std::to_string(width) + "x" + std::to_string(height); }
};
const WindowSize kSizes[] = {{768, 1024}, {1536, 2048}, {2560, 2560}};

struct Stage {
    const char* name;
    game::SCENETYPE type;
};
const Stage kStages[] = {
    {"home", game::SCENE_HOME},           {"street", game::SCENE_STREET},
    {"hair_wash", game::SCENE_HAIRMASK1}, {"hair_style", game::SCENE_HAIRMASK2},
    {"facial", game::SCENE_MASK},         {"makeup", game::SCENE_MAKEUP},
    {"bride", game::SCENE_DRESSUP},       {"bridesmaid", game::SCENE_FRIENDDRESSUP},
    {"groom", game::SCENE_MANDRESSUP},    {"show", game::SCENE_SHOW},
};

enum class Redraw { Full, Idle, OneTool };
const char* nameOf(Redraw redraw) {
    return redraw == Redraw::Full ? "full" : redraw == Redraw::Idle ? "idle" : "one_tool";
}

// The window sizes FRAME_BENCH_SIZES names ("1536x2048,768x1024"), or all of them.
std::vector<WindowSize> chosenSizes() {
    const char* wanted = std::getenv("FRAME_BENCH_SIZES");
    std::vector<WindowSize> sizes;
    for (const WindowSize& size : kSizes) {
        if (!wanted || std::strstr(wanted, size.name().c_str())) sizes.push_back(size);
    }
    return sizes;
}

// The game in one stage at one window size; booted again for the next pair.
struct StageGame {
    const Stage* stage = nullptr;
    WindowSize size{0, 0};
    std::unique_ptr<testsupport::GameHarness> game;
    platform::Node* tool = nullptr;  // the picture moved for Redraw::OneTool
    Vec2 toolHome;

    static StageGame& at(const Stage& stage, const WindowSize& size) {
        static StageGame current;
        if (current.stage != &stage || current.size.width != size.width || current.size.height != size.height)
            current.reach(stage, size);
        return current;
    }

    void reach(const Stage& wanted, const WindowSize& windowSize) {
        ScreenGame::drop();
        game.reset();
        stage = &wanted;
        size = windowSize;
        testsupport::GameHarness::Options options;
        options.assetDirectory = BenchAssets::directory();
        options.width = size.width;
        options.height = size.height;
        game = std::make_unique<testsupport::GameHarness>(options);
        if (!game->boot() || !game->enterStage(wanted.type)) {
            game.reset();
            return;
        }
        game->advance(1);  // the stage's entrance over
        tool = pickTool(Director::getInstance().getRunningScene());
        if (tool) toolHome = tool->getPosition();
    }

    // A shown picture covering 0.5–3 % of the window, as a tool in the hand does; the largest.
    platform::Node* pickTool(platform::Node* root) const {
        platform::Node* best = nullptr;
        double bestArea = 0, window = double(size.width) * size.height;
        std::function<void(platform::Node*)> look = [&](platform::Node* node) {
            if (!node->isVisible() || node->getOpacity() == 0) return;
            if (!node->getPictureName().empty()) {
                platform::Rect box = node->getNodeToWorldTransform().applyRect(
                    platform::Rect(0, 0, node->getContentSize().width, node->getContentSize().height));
                double area = double(box.size.width) * box.size.height;
                bool inside = box.getMinX() >= 0 && box.getMinY() >= 0 && box.getMaxX() <= size.width &&
                              box.getMaxY() <= size.height;
                if (inside && area > 0.005 * window && area < 0.03 * window && area > bestArea)
                    best = node, bestArea = area;
            }
            for (platform::Node* child : node->getChildren()) look(child);
        };
        look(root);
        return best;
    }
};

platform::PixmanRenderer* pixmanOfDirector() {
    return dynamic_cast<platform::PixmanRenderer*>(Director::getInstance().getRenderer());
}

void drawOnly(platform::PixmanRenderer& renderer) {
    Director& director = Director::getInstance();
    renderer.beginFrame(director.getClearColor());
    director.getRunningScene()->visit(renderer, platform::VisitState{});
    renderer.endFrame();
    platform::AutoreleasePool::getInstance().drain();
}

// CPU milliseconds of one copy of `bytes` bytes (the median of a few hundred).
double memcpyMilliseconds(std::size_t bytes) {
    if (bytes == 0) return 0;
    std::vector<uint8_t> from(bytes, 1), to(bytes);
    std::vector<double> times;
    for (int i = 0; i < 301; ++i) {
        auto start = std::chrono::steady_clock::now();
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void BM_Stage(benchmark::State& state, const Stage* stage, WindowSize size, Redraw redraw) {
    if (!BenchAssets::useBuildAssets()) {
        state.SkipWithError("no generated assets beside the executable");
        return;
    }
    StageGame& at = StageGame::at(*stage, size);
    platform::PixmanRenderer* renderer = at.game ? pixmanOfDirector() : nullptr;
    if (!renderer) {
        state.SkipWithError("the game did not reach the stage");
        return;
    }
    if (redraw == Redraw::OneTool && !at.tool) {
        state.SkipWithError("no picture the size of a tool on this stage");
        return;
    }
    for (int warm = 0; warm < 3; ++warm) drawOnly(*renderer);  // pictures converted
    int64_t damaged = 0;
    int step = 0;
    for (auto _ : state) {
        if (redraw == Redraw::Full) renderer->setDamageTracking(true);  // forgets the last frame
        if (redraw == Redraw::OneTool) at.tool->setPosition(at.toolHome + Vec2(float(++step % 2), 0));
        drawOnly(*renderer);
        damaged = renderer->getLastDamageArea();
    }
    if (at.tool) at.tool->setPosition(at.toolHome);
    state.counters["damaged_px"] = double(damaged);
    state.counters["memcpy_damaged_ms"] = memcpyMilliseconds(std::size_t(damaged) * 4);
    state.counters["memcpy_window_ms"] = memcpyMilliseconds(std::size_t(size.width) * size.height * 4);
}

// --- snapshots -----------------------------------------------------------------------------

void curtainSnapshot() {
    RefPtr<platform::RenderTexture> frozen(platform::RenderTexture::create(kWidth, kHeight));
    frozen->begin();
    frozen->drawNode(Director::getInstance().getRunningScene());
    frozen->end();
}

void photo() {
    platform::RenderTexture* shot = game::PrintScreenManager::getInstance()->printScreen();
    platform::Image* image = shot ? shot->readImage() : nullptr;  // as the photo is read to be saved
    benchmark::DoNotOptimize(image);
}

void BM_Snapshot(benchmark::State& state, void (*take)(), Backend backend) {
    ScreenGame& at = ScreenGame::at(kScreens[1]);
    if (!at.game) {
        state.SkipWithError("the game did not reach the street");
        return;
    }
    DrawnWith drawn(backend);
    Director::getInstance().tick(kFrame, true);
    take();
    for (auto _ : state) {
        take();
        platform::AutoreleasePool::getInstance().drain();
    }
}

// --- update ----------------------------------------------------------------------------------

constexpr int kSprites = 300;
constexpr int kColumns = 15;
constexpr int kSpriteSize = 48;
constexpr float kTimerIntervals[12] = {0, 0, 0, 1.0f / 60, 0.05f, 0.05f, 0.1f, 0.1f, 0.25f, 0.5f, 1, 2};

platform::Texture* makeDisc() {
    std::vector<uint8_t> pixels(size_t(kSpriteSize) * kSpriteSize * 4, 200);
    platform::Image* image = platform::Image::create();
    image->initWithRawData(pixels.data(), pixels.size(), kSpriteSize, kSpriteSize);
    return platform::Texture::createWithImage(image, platform::Texture::CpuCopy::Release);
}

// Every third sprite moves to and fro, every third spins, every third pulses and fades.
void animate(platform::Sprite* sprite, int index) {
    using namespace platform;
    switch (index % 3) {
        case 0:
            sprite->runAction(RepeatForever::create(
                Sequence::create({MoveBy::create(1.0f, Vec2(30, 0)), MoveBy::create(1.0f, Vec2(-30, 0))})));
            break;
        case 1:
            sprite->runAction(RepeatForever::create(
                Sequence::create({RotateTo::create(0.5f, -180), RotateTo::create(0.5f, -360)})));
            break;
        default:
            sprite->runAction(RepeatForever::create(
                Sequence::create({ScaleTo::create(0.4f, 1.2f), ScaleTo::create(0.4f, 1.0f)})));
            sprite->runAction(RepeatForever::create(
                Sequence::create({FadeTo::create(0.6f, 128), FadeTo::create(0.6f, 255)})));
            break;
    }
}

Vec2 gridPlace(int index) {
    float step = float(kWidth) / kColumns;
    return {step * (float(index % kColumns) + 0.5f), step * (float(index / kColumns) + 0.5f)};
}

void BM_FrameUpdate(benchmark::State& state) {
    ScreenGame::drop();  // the busy scene runs alone in the director
    Director& director = Director::getInstance();
    director.reset();
    RefPtr<platform::Scene> scene(platform::Scene::create());
    platform::Texture* disc = makeDisc();
    double timerSink = 0;
    for (int i = 0; i < kSprites; ++i) {
        platform::Sprite* sprite = platform::Sprite::createWithTexture(disc);
        sprite->setPosition(gridPlace(i));
        scene->addChild(sprite, 1);
        animate(sprite, i);
        if (i < 12)
            sprite->schedule("tick", kTimerIntervals[i], [&](float elapsed) { timerSink += elapsed; });
    }
    director.runWithScene(scene.get());
    platform::AutoreleasePool::getInstance().drain();
    for (auto _ : state) director.tick(kFrame, false);
    benchmark::DoNotOptimize(timerSink);
    state.counters["actions"] = double(director.getActionManager().size());
    state.counters["timers"] = double(director.getScheduler().size());
    director.reset();
}

// What the update would cost with nothing but the arithmetic: each node's motion
// interpolated from its time, then its transform built as the scene graph builds it.
struct PlainNode {
    float x, y, rotation = 0, scale = 1, opacity = 255, time = 0;
    int kind;
};

void BM_PlainTransformLoop(benchmark::State& state) {
    std::vector<PlainNode> nodes;
    for (int i = 0; i < kSprites; ++i) {
        Vec2 at = gridPlace(i);
        nodes.push_back(PlainNode{at.x, at.y, 0, 1, 255, 0, i % 3});
    }
    std::vector<platform::AffineTransform> transforms(nodes.size());
    const float anchor = kSpriteSize / 2.0f;
    for (auto _ : state) {
        for (size_t i = 0; i < nodes.size(); ++i) {
            PlainNode& n = nodes[i];
            n.time = std::fmod(n.time + kFrame, 2.0f);
            float half = n.time < 1 ? n.time : 2 - n.time;  // 0 → 1 → 0 over two seconds
            if (n.kind == 0) n.x = gridPlace(int(i)).x + 30 * half;
            if (n.kind == 1) n.rotation = -360 * half;
            if (n.kind == 2) n.scale = 1 + 0.2f * half, n.opacity = 255 - 127 * half;
            float radians = n.rotation * 3.14159265f / 180, c = std::cos(radians), s = std::sin(radians);
            platform::AffineTransform& t = transforms[i];
            t.a = c * n.scale, t.b = -s * n.scale, t.c = s * n.scale, t.d = c * n.scale;
            t.tx = n.x - (t.a * anchor + t.c * anchor);
            t.ty = n.y - (t.b * anchor + t.d * anchor);
        }
        benchmark::DoNotOptimize(transforms.data());
        benchmark::ClobberMemory();
    }
}

// --- reference -------------------------------------------------------------------------------

void BM_MemcpyWindow(benchmark::State& state) {
    std::vector<uint8_t> from(kWindowBytes, 1), to(kWindowBytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), kWindowBytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kWindowBytes));
}

// The same bytes from and to buffers that take turns, 48 MB in all, so that the copy comes from memory
// rather than the cache, as a frame's pictures mostly do.
void BM_MemcpyWindowUncached(benchmark::State& state) {
    constexpr int kBuffers = 16;
    std::vector<std::vector<uint8_t>> buffers(kBuffers, std::vector<uint8_t>(kWindowBytes, 1));
    int next = 0;
    for (auto _ : state) {
        std::memcpy(buffers[next].data(), buffers[(next + kBuffers / 2) % kBuffers].data(), kWindowBytes);
        next = (next + 1) % kBuffers;
        benchmark::DoNotOptimize(buffers[next].data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kWindowBytes));
}

// The usual console output, then one table: each screen's frame with both backends, and how many
// frame memcpys the pixman frame takes.
class SideBySideReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            // CPU time: on a shared machine the wall clock also counts other programs' turns.
            milliseconds_[run.benchmark_name()].push_back(
                run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3);
            for (const char* counter : {"memcpy_damaged_ms", "memcpy_window_ms", "damaged_px"}) {
                auto found = run.counters.find(counter);
                if (found != run.counters.end())
                    counters_[run.benchmark_name() + "/" + counter].push_back(found->second.value);
            }
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        double memcpy = median("Memcpy/window"), cold = median("Memcpy/window_uncached");
        std::printf("\nCPU ms (median)  %12s %12s %12s %12s %14s\n", "SDL software", "pixman", "memcpy",
                    "uncached", "pixman/memcpy");
        auto row = [&](const std::string& label, const std::string& sdl, const std::string& pixman) {
            double p = median(pixman);
            std::printf("%-16s %12.3f %12.3f %12.3f %12.3f %13.1fx\n", label.c_str(), median(sdl), p, memcpy,
                        cold, memcpy > 0 ? p / memcpy : 0.0);
        };
        for (const Screen& screen : kScreens)
            row(screen.name, std::string("Frame/") + screen.name + "/sdl",
                std::string("Frame/") + screen.name + "/pixman");
        for (const char* snapshot : {"curtain", "photo"})
            row(std::string(snapshot) + " (street)", std::string("Snapshot/") + snapshot + "/sdl",
                std::string("Snapshot/") + snapshot + "/pixman");
        stageTable();
    }

    // Each stage at each size: full, idle and one-tool frames beside the memcpys of the window and
    // of the one-tool frame's damaged pixels.
    void stageTable() const {
        std::printf("\nCPU ms (median)  %-10s %9s %9s %9s %12s %10s %13s %10s\n", "window", "full", "idle",
                    "one tool", "memcpy win", "full/win", "tool damaged", "memcpy it");
        for (const WindowSize& size : chosenSizes()) {
            for (const Stage& stage : kStages) {
                const std::string base = "Stage/" + size.name() + "/" + stage.name + "/";
                const double full = median(base + "full"), window = counter(base + "full/memcpy_window_ms");
                if (full == 0) continue;
                std::printf("%-16s %-10s %9.3f %9.3f %9.3f %12.3f %9.1fx %10.0f px %10.3f\n", stage.name,
                            size.name().c_str(), full, median(base + "idle"), median(base + "one_tool"),
                            window, window > 0 ? full / window : 0.0, counter(base + "one_tool/damaged_px"),
                            counter(base + "one_tool/memcpy_damaged_ms"));
            }
        }
    }

private:
    double median(const std::string& name) const {
        auto found = milliseconds_.find(name);
        if (found == milliseconds_.end() || found->second.empty()) return 0;
        std::vector<double> times = found->second;
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    }
    double counter(const std::string& name) const {
        auto found = counters_.find(name);
        if (found == counters_.end() || found->second.empty()) return 0;
        std::vector<double> values = found->second;
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    }
    std::map<std::string, std::vector<double>> milliseconds_;
    std::map<std::string, std::vector<double>> counters_;
};

}  // namespace

int main(int argc, char** argv) {
    platform::setLogEcho(false);  // the game's log lines would break up the table
    for (const Screen& screen : kScreens) {
        for (Backend backend : {Backend::SdlSoftware, Backend::Pixman}) {
            benchmark::RegisterBenchmark(
                (std::string("Frame/") + screen.name + "/" + nameOf(backend)).c_str(), BM_Frame, &screen,
                backend)
                ->Unit(benchmark::kMillisecond);
        }
    }
    for (Backend backend : {Backend::SdlSoftware, Backend::Pixman}) {
        benchmark::RegisterBenchmark((std::string("Snapshot/curtain/") + nameOf(backend)).c_str(),
                                     BM_Snapshot, &curtainSnapshot, backend)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("Snapshot/photo/") + nameOf(backend)).c_str(), BM_Snapshot,
                                     &photo, backend)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("Update/busy_stage", BM_FrameUpdate)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Update/plain_loop", BM_PlainTransformLoop)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Memcpy/window", BM_MemcpyWindow)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Memcpy/window_uncached", BM_MemcpyWindowUncached)
        ->Unit(benchmark::kMillisecond);
    for (const WindowSize& size : chosenSizes()) {
        for (const Stage& stage : kStages) {
            for (Redraw redraw : {Redraw::Full, Redraw::Idle, Redraw::OneTool}) {
                benchmark::RegisterBenchmark(
                    ("Stage/" + size.name() + "/" + stage.name + "/" + nameOf(redraw)).c_str(), BM_Stage,
                    &stage, size, redraw)
                    ->Unit(benchmark::kMillisecond);
            }
        }
    }
    benchmark::Initialize(&argc, argv);
    SideBySideReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
