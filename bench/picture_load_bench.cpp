// A stage's pictures from their files to the first frame: the stage's scene files loaded
// with the texture cache purged first (every picture decoded), then the tree drawn once
// into a 768 x 1024 offscreen frame, which is when each backend takes the pictures over
// (pixman: its premultiplied picture; SDL's software renderer: its texture).
//
// Figures are milliseconds per load:
//   Decode/STAGE             the scene files loaded, nothing drawn (the reference: decoding alone);
//   DecodeAndDraw/BACKEND/STAGE  the same, then one frame drawn by BACKEND ("pixman", "sdl").
// Counters, per load:
//   pictures      textures in the cache afterwards;
//   decoded_MB    width × height × 4 of each, summed (what the cache's budget counts for a
//                 picture drawn only);
//   held_MB       heap bytes in use right after the frame less those before the load (the trees
//                 are small beside the pixels): every copy of every picture, the peak of a
//                 stage change, before the frame's end frees what was only passing through;
//   kept_MB       the same once the frame's autoreleased objects and the trees are gone, the
//                 cache alone holding the pictures: what stays while the stage is up;
//   kept_per_picture_KB  kept_MB per picture;
//   log_lines     log lines per load (above zero: a broken file).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchAssets.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Log.h"
#include "platform/image/TextureCache.h"
#include "platform/render/PixmanRenderer.h"
#include "platform/render/SdlRenderer.h"
#include "platform/scene/Node.h"
#include "platform/scene/SceneFileLoader.h"

namespace {

struct Stage {
    const char* name;
    std::vector<std::string> files;
};

const Stage kStages[] = {
    {"street", {"jiejingbg.csb", "jiejing.csb"}},
    {"makeup", {"makeup.csb", "makeup_UI.csb", "makeup_UI2.csb"}},
    {"show", {"showBg.csb", "show_UI.csb"}},
};

enum class Backend { None, Pixman, Sdl };

constexpr int kWidth = 768;
constexpr int kHeight = 1024;
long logLines = 0;

std::unique_ptr<platform::Renderer> makeRenderer(Backend backend) {
    if (backend == Backend::Pixman) return platform::PixmanRenderer::createOffscreen(kWidth, kHeight);
    if (backend == Backend::Sdl) return platform::SdlRenderer::createOffscreen(kWidth, kHeight);
    return nullptr;
}

double heapInUse() { return static_cast<double>(mallinfo2().uordblks); }

void dropEverything() {
    platform::AutoreleasePool::getInstance().drain();
    platform::TextureCache::getInstance().purge();
}

void decodeAndDraw(benchmark::State& state, const Stage& stage, Backend backend) {
    std::unique_ptr<platform::Renderer> renderer = makeRenderer(backend);
    platform::TextureCache& cache = platform::TextureCache::getInstance();
    const long logsBefore = logLines;
    double held = 0, kept = 0, decoded = 0, pictures = 0;
    for (auto _ : state) {
        state.PauseTiming();
        dropEverything();
        const double heapBefore = heapInUse();
        state.ResumeTiming();
        std::vector<platform::Node*> trees;
        for (const std::string& file : stage.files) trees.push_back(platform::SceneFileLoader::load(file));
        if (renderer) {
            renderer->beginFrame(platform::Color4B{0, 0, 0, 255});
            for (platform::Node* tree : trees)
                if (tree) tree->visit(*renderer, platform::VisitState());
            renderer->endFrame();
        }
        state.PauseTiming();
        held += heapInUse() - heapBefore;
        platform::AutoreleasePool::getInstance().drain();
        kept += heapInUse() - heapBefore;
        decoded += static_cast<double>(cache.getCachedBytes());
        pictures += static_cast<double>(cache.size());
        state.ResumeTiming();
    }
    dropEverything();
    const double loads = static_cast<double>(state.iterations());
    const double mb = 1024.0 * 1024.0;
    state.counters["pictures"] = pictures / loads;
    state.counters["decoded_MB"] = decoded / loads / mb;
    state.counters["held_MB"] = held / loads / mb;
    state.counters["kept_MB"] = kept / loads / mb;
    state.counters["kept_per_picture_KB"] = pictures > 0 ? kept / pictures / 1024.0 : 0;
    state.counters["log_lines"] = static_cast<double>(logLines - logsBefore) / loads;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!BenchAssets::useBuildAssets("jiejing.csb")) {
        std::fprintf(stderr, "no generated assets in %s\n", BenchAssets::directory().c_str());
        return 1;
    }
    platform::setLogEcho(false);
    platform::setLogSink([](const std::string&) { ++logLines; });
    for (const Stage& stage : kStages) {
        const struct {
            Backend backend;
            std::string name;
        } runs[] = {{Backend::None, std::string("Decode/") + stage.name},
                    {Backend::Pixman, std::string("DecodeAndDraw/pixman/") + stage.name},
                    {Backend::Sdl, std::string("DecodeAndDraw/sdl/") + stage.name}};
        for (const auto& run : runs) {
            const Stage* which = &stage;
            const Backend backend = run.backend;
            benchmark::RegisterBenchmark(run.name.c_str(), [which, backend](benchmark::State& state) {
                decodeAndDraw(state, *which, backend);
            })->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
