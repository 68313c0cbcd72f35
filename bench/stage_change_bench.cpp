// A whole change of stage in the real game, run headless: GameMain's operation puts up
// the curtain (which snapshots the old screen into a render texture), then the curtain's
// steps run over 1.0 s of virtual 1/60 s frames: save the face, empty the layers, trim
// the texture cache to its budget, build the new stage and take the curtain down. The
// StageChange figures are warm visits (the stage seen before, its pictures still cached);
// StageBuild is the cold first visit. Frames are not drawn, as in the headless host.
//
// Figures are milliseconds per change (microseconds per 60 frames for the references):
//   EmptyFrames        the director ticking an empty scene as often as a change takes;
//   IdleFrames         the same number of frames with the street up and nothing happening;
//   StageChange/street GameMain::onStreet from the street, until the curtain is gone;
//   StageChange/home   GameMain::onHome(true) from the title screen (a fully built stage);
//   StageChange/hair_*, facial_mask  the hair wash, hair styling and facial mask, each from itself.
//   StageChange/makeup the makeup stage from itself (its face captured on the way out).
//   StageChange/bride  the bride's stage from itself.
//   StageChange/bridesmaid  the bridesmaid's stage from itself (a task pending).
//   GiftBoxBuild       the gift box made, given its reward and shown over the bridesmaid's stage
//                      (its scene file and prize picture decoded afresh, the texture cache purged
//                      between boxes, untimed). Keep it under 100 ms (release).
//   FaceCaptureAndBuild the makeup stage left and built again: the curtain's face capture (the
//                      painted face drawn into a render texture) and its build step, timed
//                      together; the removal and purge between them untimed. Keep it under 100 ms
//                      (release).
//   StageBuild/NAME    the curtain's build step alone (GameLoader::addNew: scene files read,
//                      pictures decoded, the controller entered), the old stage removed and the
//                      cache purged before it, untimed: a cold first visit. Keep each well
//                      under 100 ms (release).
//   ColdChange/NAME/prefetch, ColdChange/NAME/no_prefetch  a cold first visit as a player meets it:
//                      the cache purged, then the whole change from the street (the street's own from
//                      the title screen) in frames paced at 1/60 s of real time, so the decode worker
//                      has the curtain's 0.8 s as it would on a device; with and without decoding
//                      the stage's pictures ahead. The time is the main thread's work over the change
//                      (the pauses between frames left out); "longest_frame_ms" its longest frame.
//                      With prefetch the build's frame should be much shorter.
// At the end a table puts every stage's figures side by side: the warm change, the same beside the
// street's warm change, and the cold visit without and with prefetch (total and longest frame).
// Goals (release): every change within 100 ms, warm within 40 ms, no frame over 50 ms.
// Counters: "frames" a change took, "log_lines" the game wrote per change (should be 0),
// "stage_built" whether a stage controller stood at the end (0: that stage is not made yet).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>

#include "BenchAssets.h"
#include "game/app/AppDelegate.h"
#include "game/app/GameLoader.h"
#include "game/app/GameMain.h"
#include "game/core/GameCoreLayer.h"
#include "game/core/GameData.h"
#include "game/core/GameUiLayer.h"
#include "game/stages/dressup/HeZiMediator.h"
#include "host/headless/HeadlessHost.h"
#include "platform/app/Director.h"
#include "platform/base/Log.h"
#include "platform/base/RefPtr.h"
#include "platform/image/TextureCache.h"
#include "platform/scene/Scene.h"

namespace {

constexpr int kCurtainFrames = 60;  // the curtain's five 0.2 s steps
constexpr int kFrameLimit = 3 * kCurtainFrames;

bool curtainUp() {
    for (platform::Node* child : game::GameUiLayer::getInstance()->getChildren())
        if (dynamic_cast<game::GameLoader*>(child)) return true;
    return false;
}

// The game, booted once and kept for the whole run (never torn down: the process ends).
struct Game {
    host::HeadlessHost* host = nullptr;
    game::AppDelegate app;

    Game() {
        host::HeadlessHost::Settings settings;
        settings.seed = 1;
        settings.assetDirectory = BenchAssets::directory();
        settings.outDirectory = (std::filesystem::temp_directory_path() / "wedding-stage-bench").string();
        host = new host::HeadlessHost(settings);
        if (!host->start(app)) {
            host = nullptr;
            return;
        }
        host->advance(2.0);  // logo, then the title screen
    }

    // Starts a change and runs frames until the curtain has gone; the frames it took.
    int change(const std::function<void()>& start) {
        start();
        int frames = 0;
        for (; frames < kCurtainFrames || (curtainUp() && frames < kFrameLimit); ++frames) host->frame();
        return frames;
    }

    void forgetRecords() {
        host->clearLogLines();
        host->getAudio().clearLines();
        host->getJava().clearLines();
    }
};

Game* game() {
    static Game* instance = new Game();
    return instance->host ? instance : nullptr;
}

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Each stage's figures, filled in by the benchmarks and printed side by side at the end (ms).
struct StageFigures {
    double warm = -1;
    double cold[2] = {-1, -1};     // [without, with] prefetch: main-thread work over the change
    double longest[2] = {-1, -1};  // the longest frame of that change
};
std::map<std::string, StageFigures>& figures() {
    static std::map<std::string, StageFigures> table;
    return table;
}

// The stages in the order the table prints them, with how a change to each starts.
struct Stage {
    const char* name;
    game::SCENETYPE type;
};
constexpr Stage kStages[] = {
    {"street", game::SCENE_STREET},
    {"home", game::SCENE_HOME},
    {"hair_wash", game::SCENE_HAIRMASK1},
    {"hair_style", game::SCENE_HAIRMASK2},
    {"facial_mask", game::SCENE_MASK},
    {"makeup", game::SCENE_MAKEUP},
    {"bride", game::SCENE_DRESSUP},
    {"groom", game::SCENE_MANDRESSUP},
    {"bridesmaid", game::SCENE_FRIENDDRESSUP},
    {"show", game::SCENE_SHOW},
};

void startChange(game::SCENETYPE type) {
    // The bridesmaid's shop opens only for a wish; her stage never clears it before the show.
    if (type == game::SCENE_FRIENDDRESSUP) game::GameData::getInstance()->setTaskNum(1);
    if (type == game::SCENE_HOME)
        game::GameMain::getInstance()->onHome(true);
    else
        game::GameMain::getInstance()->onStage(type);
}

void BM_EmptyFrames(benchmark::State& state) {
    // Runs before the game boots, on the bare director.
    platform::Director& director = platform::Director::getInstance();
    director.runWithScene(platform::Scene::create());
    for (auto _ : state)
        for (int i = 0; i < kCurtainFrames; ++i) director.tick(1.0f / 60, false);
    director.reset();
}

void BM_IdleFrames(benchmark::State& state) {
    Game* g = game();
    if (!g) return state.SkipWithError("the game did not start");
    g->change([] { game::GameMain::getInstance()->onStreet(); });
    for (auto _ : state) {
        for (int i = 0; i < kCurtainFrames; ++i) g->host->frame();
        state.PauseTiming();
        g->forgetRecords();
        state.ResumeTiming();
    }
}

// Changes to the stage once untimed (from whatever was up), then from that stage to itself.
void stageChange(benchmark::State& state, const std::function<void()>& start, const char* name) {
    Game* g = game();
    if (!g) return state.SkipWithError("the game did not start");
    g->change(start);
    g->forgetRecords();
    long frames = 0, logLines = 0;
    double total = 0;
    for (auto _ : state) {
        const Clock::time_point began = Clock::now();
        frames += g->change(start);
        total += millisecondsSince(began);
        state.PauseTiming();
        logLines += long(g->host->getLogLines().size());
        g->forgetRecords();
        state.ResumeTiming();
    }
    state.counters["frames"] = double(frames) / double(state.iterations());
    state.counters["log_lines"] = double(logLines) / double(state.iterations());
    state.counters["stage_built"] = game::GameCoreLayer::getInstance()->getUINode() ? 1 : 0;
    figures()[name].warm = total / double(state.iterations());
}

void BM_StageChangeToStreet(benchmark::State& state) {
    stageChange(
        state, [] { game::GameMain::getInstance()->onStreet(); }, "street");
}

void BM_StageChangeToHome(benchmark::State& state) {
    stageChange(
        state, [] { game::GameMain::getInstance()->onHome(true); }, "home");
}

void BM_StageChangeTo(benchmark::State& state, game::SCENETYPE type) {
    const char* name = "?";
    for (const Stage& stage : kStages)
        if (stage.type == type) name = stage.name;
    stageChange(
        state, [type] { startChange(type); }, name);
}

// One frame of the game and the rest of its 1/60 s asleep, as the frame loop of a device; the
// milliseconds of work.
double pacedFrame(Game* g) {
    const Clock::time_point began = Clock::now();
    g->host->frame();
    const double work = millisecondsSince(began);
    std::this_thread::sleep_until(began + std::chrono::microseconds(16667));
    return work;
}

// A cold first visit: on the street (the title screen for the street itself), the cache purged,
// then the change in paced frames until the curtain has gone.
void BM_ColdChange(benchmark::State& state, Stage stage, bool prefetch) {
    Game* g = game();
    if (!g) return state.SkipWithError("the game did not start");
    platform::TextureCache& cache = platform::TextureCache::getInstance();
    const bool canPrefetch = cache.isPrefetching();
    if (prefetch && !canPrefetch) return state.SkipWithError("this build decodes nothing ahead");
    double longest = 0, work = 0;
    long logLines = 0;
    for (auto _ : state) {
        g->change(
            [&] { startChange(stage.type == game::SCENE_STREET ? game::SCENE_HOME : game::SCENE_STREET); });
        g->host->frame();  // what the old stage let go of is freed
        platform::Director::getInstance().purgeCachedData();
        cache.setPrefetching(prefetch);
        g->forgetRecords();
        startChange(stage.type);
        double change = 0, frameLongest = 0;
        for (int frames = 0; frames < kCurtainFrames || (curtainUp() && frames < kFrameLimit); ++frames) {
            const double frame = pacedFrame(g);
            change += frame;
            frameLongest = std::max(frameLongest, frame);
        }
        state.SetIterationTime(change / 1000.0);
        work += change;
        longest = std::max(longest, frameLongest);
        logLines += long(g->host->getLogLines().size());
        cache.setPrefetching(canPrefetch);
    }
    const double iterations = double(state.iterations());
    state.counters["longest_frame_ms"] = longest;
    state.counters["log_lines"] = double(logLines) / iterations;
    StageFigures& row = figures()[stage.name];
    row.cold[prefetch] = work / iterations;
    row.longest[prefetch] = longest;
}

void registerColdChanges() {
    for (const Stage& stage : kStages) {
        for (bool prefetch : {false, true}) {
            std::string name =
                std::string("BM_ColdChange/") + stage.name + (prefetch ? "/prefetch" : "/no_prefetch");
            benchmark::RegisterBenchmark(name.c_str(), BM_ColdChange, stage, prefetch)
                ->UseManualTime()
                ->Iterations(3)
                ->Unit(benchmark::kMillisecond);
        }
    }
}

// Every stage's figures side by side, with the goals.
void printFigures() {
    const auto& table = figures();
    auto street = table.find("street");
    const double streetWarm = street == table.end() ? -1 : street->second.warm;
    std::printf("\nStage changes (ms; release goals: every change <= 100, warm <= 40, no frame over 50)\n");
    std::printf("%-12s %8s %9s | %-28s | %-28s\n", "stage", "warm", "x street",
                "cold, no prefetch: all/frame", "cold, prefetch: all/frame");
    for (const Stage& stage : kStages) {
        auto found = table.find(stage.name);
        if (found == table.end()) continue;
        const StageFigures& f = found->second;
        char versus[16] = "-";
        if (f.warm >= 0 && streetWarm > 0) std::snprintf(versus, sizeof versus, "%.2f", f.warm / streetWarm);
        std::printf("%-12s %8.2f %9s | %12.1f / %-13.1f | %12.1f / %-13.1f\n", stage.name, f.warm, versus,
                    f.cold[0], f.longest[0], f.cold[1], f.longest[1]);
    }
    std::printf(
        "(-1: not measured in this run; the cold figures are the main thread's work, pauses left out)\n");
}

void BM_GiftBoxBuild(benchmark::State& state) {
    Game* g = game();
    if (!g) return state.SkipWithError("the game did not start");
    game::GameData::getInstance()->setTaskNum(1);
    g->change([] { game::GameMain::getInstance()->onFriendDressup(); });
    game::GameUiLayer* ui = game::GameUiLayer::getInstance();
    long logLines = 0;
    bool shown = true;
    for (auto _ : state) {
        game::HeZiMediator* box = game::HeZiMediator::create();
        box->decodeType(game::DT_JIAJU_CURTAIN, 2);
        ui->addSUI(box);
        state.PauseTiming();
        shown = shown && box->getPrize() != nullptr;
        ui->removeSUI(box);
        g->host->frame();
        platform::Director::getInstance().purgeCachedData();
        logLines += long(g->host->getLogLines().size());
        g->forgetRecords();
        state.ResumeTiming();
    }
    state.counters["log_lines"] = double(logLines) / double(state.iterations());
    state.counters["prize_shown"] = shown ? 1 : 0;
}

// Runs the curtain's build step of the loader's stage over and over, timed together with `first`
// (run before the old stage goes), the removal and purge between them untimed. The log lines the
// game wrote, per build.
double timeBuilds(benchmark::State& state, Game* g, game::GameLoader* loader,
                  const std::function<void()>& first) {
    long logLines = 0;
    for (auto _ : state) {
        if (first) first();
        state.PauseTiming();
        loader->removeOld();
        g->host->frame();                                     // what the old stage let go of is freed
        platform::Director::getInstance().purgeCachedData();  // cold: every picture decoded again
        loader->trimCache();
        g->forgetRecords();
        state.ResumeTiming();
        loader->addNew();
        state.PauseTiming();
        logLines += long(g->host->getLogLines().size());
        state.ResumeTiming();
    }
    return double(logLines) / double(state.iterations());
}

void BM_StageBuild(benchmark::State& state, game::SCENETYPE type) {
    Game* g = game();
    if (!g) return state.SkipWithError("the game did not start");
    platform::RefPtr<game::GameLoader> loader(game::GameLoader::create());
    loader->setLoaderType(type);
    state.counters["log_lines"] = timeBuilds(state, g, loader.get(), nullptr);
    state.counters["stage_built"] = game::GameCoreLayer::getInstance()->getUINode() ? 1 : 0;
}

void BM_FaceCaptureAndBuild(benchmark::State& state) {
    Game* g = game();
    if (!g) return state.SkipWithError("the game did not start");
    g->change([] { game::GameMain::getInstance()->onStage(game::SCENE_MAKEUP); });
    platform::RefPtr<game::GameLoader> loader(game::GameLoader::create());
    loader->setLoaderType(game::SCENE_MAKEUP);
    state.counters["log_lines"] = timeBuilds(state, g, loader.get(), [&] { loader->saveFace(); });
    state.counters["face_captured"] = game::GameData::getInstance()->getMakeUpRender() ? 1 : 0;
}

}  // namespace

BENCHMARK(BM_EmptyFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdleFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StageChangeToStreet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StageChangeToHome)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StageChangeTo, hair_wash, game::SCENE_HAIRMASK1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StageChangeTo, hair_style, game::SCENE_HAIRMASK2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StageChangeTo, facial_mask, game::SCENE_MASK)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StageChangeTo, makeup, game::SCENE_MAKEUP)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StageChangeTo, bride, game::SCENE_DRESSUP)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StageChangeTo, groom, game::SCENE_MANDRESSUP)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StageChangeTo, bridesmaid, game::SCENE_FRIENDDRESSUP)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GiftBoxBuild)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StageChangeTo, show, game::SCENE_SHOW)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FaceCaptureAndBuild)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StageBuild, makeup, game::SCENE_MAKEUP)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StageBuild, street, game::SCENE_STREET)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StageBuild, hair_wash, game::SCENE_HAIRMASK1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StageBuild, hair_style, game::SCENE_HAIRMASK2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StageBuild, facial_mask, game::SCENE_MASK)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StageBuild, bride, game::SCENE_DRESSUP)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StageBuild, groom, game::SCENE_MANDRESSUP)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StageBuild, bridesmaid, game::SCENE_FRIENDDRESSUP)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StageBuild, show, game::SCENE_SHOW)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!BenchAssets::useBuildAssets()) {
        std::fprintf(stderr, "no generated assets in %s\n", BenchAssets::directory().c_str());
        return 1;
    }
    platform::setLogEcho(false);  // counted per change instead
    registerColdChanges();
    benchmark::RunSpecifiedBenchmarks();
    printFigures();
    benchmark::Shutdown();
    return 0;
}
