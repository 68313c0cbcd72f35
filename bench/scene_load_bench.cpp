// Loading a stage's scene file, from the generated assets beside this executable.
// For each file, four figures in microseconds per load:
//   JsonParse  nlohmann::json::parse of the file's text alone (the reference);
//   Describe   SceneFileLoader::parse: JSON plus the checked reading of every node;
//   LoadWarm   SceneFileLoader::load: read the file, build the nodes, pictures already
//              in the texture cache (a stage built again), and free the tree;
//   LoadCold   the same with the texture cache purged before each load, so every picture
//              is decoded again (what a stage change does after the curtain's purge).
// "log_lines" counts log lines per load: anything above zero means a broken file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "BenchAssets.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Log.h"
#include "platform/files/AssetPath.h"
#include "platform/image/TextureCache.h"
#include "platform/scene/Node.h"
#include "platform/scene/SceneFileLoader.h"

using platform::SceneFileLoader;

namespace {

// The makeup stage and its tool panel (the largest file), and the street.
const char* const kFiles[] = {"makeup.csb", "makeup_UI.csb", "jiejing.csb"};

long logLines = 0;

void drainPool() { platform::AutoreleasePool::getInstance().drain(); }

size_t countNodes(const platform::Node* node) {
    size_t count = 1;
    for (const platform::Node* child : node->getChildren()) count += countNodes(child);
    return count;
}

void reportLogLines(benchmark::State& state, long before) {
    state.counters["log_lines"] = benchmark::Counter(double(logLines - before) / double(state.iterations()));
}

void jsonParse(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

void describe(benchmark::State& state, const std::string& text, const std::string& file) {
    long before = logLines;
    for (auto _ : state) {
        auto description = SceneFileLoader::parse(text, file);
        benchmark::DoNotOptimize(description);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    reportLogLines(state, before);
}

void load(benchmark::State& state, const std::string& file, bool cold) {
    drainPool();
    platform::Node* probe = SceneFileLoader::load(file);  // fills the cache for the warm runs
    state.counters["nodes"] = probe ? double(countNodes(probe)) : 0;
    drainPool();
    long before = logLines;
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            platform::TextureCache::getInstance().purge();
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(SceneFileLoader::load(file));
        drainPool();  // the tree goes, as the old stage does
    }
    reportLogLines(state, before);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!BenchAssets::useBuildAssets(kFiles[0])) {
        std::fprintf(stderr, "no generated assets in %s\n", BenchAssets::directory().c_str());
        return 1;
    }
    platform::setLogEcho(false);
    platform::setLogSink([](const std::string&) { ++logLines; });
    for (const std::string file : kFiles) {
        std::string text;
        if (!platform::AssetPath::readFile(file, text)) {
            std::fprintf(stderr, "cannot read %s\n", file.c_str());
            return 1;
        }
        using State = benchmark::State;
        benchmark::RegisterBenchmark(("JsonParse/" + file).c_str(), [text](State& s) {
            jsonParse(s, text);
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("Describe/" + file).c_str(), [text, file](State& s) {
            describe(s, text, file);
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("LoadWarm/" + file).c_str(), [file](State& s) {
            load(s, file, false);
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("LoadCold/" + file).c_str(), [file](State& s) {
            load(s, file, true);
        })->Unit(benchmark::kMicrosecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
