// One frame of the game's loop, in two halves.
//
// Update: timers then actions (Director::tick without drawing) for a scene like a
// busy stage: a full-screen background and 300 sprites, each with one or two
// endless actions (moves, spins, pulses, fades), and a dozen timers of various
// intervals. Reference: a plain loop over 300 structs doing the same motion and
// transform maths (interpolate, then translate · rotate · scale · anchor).
//
// Draw: the same scene, and a real stage built from the generated makeup scene
// files over its background, drawn by the software SdlRenderer into a headless
// 768 x 1024 surface; and 100 small discs upright and turned, since turned quads
// take the renderer's slow path. Reference: one memcpy of a window's worth of pixels.
//
// Figures are nanoseconds per frame; "bytes_per_second" on the draw figures counts
// one window of pixels per frame, so they line up with the memcpy.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "BenchAssets.h"
#include "platform/actions/Actions.h"
#include "platform/app/Director.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Log.h"
#include "platform/base/RefPtr.h"
#include "platform/files/SceneFileLoader.h"
#include "platform/image/Image.h"
#include "platform/image/Texture.h"
#include "platform/render/SdlRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

using platform::Director;
using platform::RefPtr;
using platform::Vec2;

namespace {

constexpr int kWidth = 768;
constexpr int kHeight = 1024;
constexpr int kSprites = 300;
constexpr int kColumns = 15;
constexpr int kSpriteSize = 48;
constexpr float kFrame = 1.0f / 60;
constexpr size_t kWindowBytes = size_t{kWidth} * kHeight * 4;
constexpr float kTimerIntervals[12] = {0, 0, 0, 1.0f / 60, 0.05f, 0.05f, 0.1f, 0.1f, 0.25f, 0.5f, 1, 2};

platform::Texture* makeTexture(int width, int height, bool round) {
    std::vector<uint8_t> pixels(size_t(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &pixels[(size_t(y) * width + x) * 4];
            float dx = x - width / 2.0f, dy = y - height / 2.0f;
            bool inside = !round || dx * dx + dy * dy <= width * width / 4.0f;
            p[0] = uint8_t(x * 255 / width), p[1] = uint8_t(y * 255 / height), p[2] = 180;
            p[3] = inside ? 255 : 0;
        }
    }
    platform::Image* image = platform::Image::create();
    image->initWithRawData(pixels.data(), pixels.size(), width, height);
    return platform::Texture::createWithImage(image);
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

// The animated scene, running in the director, with a headless renderer set.
struct BusyStage {
    std::unique_ptr<platform::SdlRenderer> renderer;
    RefPtr<platform::Scene> scene;
    double timerSink = 0;  // what the timers add up, so their work is not thrown away

    BusyStage() {
        Director& director = Director::getInstance();
        director.reset();
        director.setWinSize({kWidth, kHeight});
        renderer = platform::SdlRenderer::createOffscreen(kWidth, kHeight);
        director.setRenderer(renderer.get());
        scene = platform::Scene::create();
        platform::Sprite* background =
            platform::Sprite::createWithTexture(makeTexture(kWidth, kHeight, false));
        background->setPosition(kWidth / 2.0f, kHeight / 2.0f);
        scene->addChild(background);
        platform::Texture* disc = makeTexture(kSpriteSize, kSpriteSize, true);
        for (int i = 0; i < kSprites; ++i) {
            platform::Sprite* sprite = platform::Sprite::createWithTexture(disc);
            sprite->setPosition(gridPlace(i));
            scene->addChild(sprite, 1);
            animate(sprite, i);
            if (i < 12) {
                sprite->schedule("tick", kTimerIntervals[i], [this](float elapsed) { timerSink += elapsed; });
            }
        }
        director.runWithScene(scene.get());
        platform::AutoreleasePool::getInstance().drain();
    }
};

BusyStage& busyStage() {
    static BusyStage* stage = new BusyStage();
    return *stage;
}

void drawOnce(platform::SdlRenderer& renderer, platform::Node& root) {
    renderer.beginFrame({0, 0, 0, 255});
    root.visit(renderer, platform::VisitState{});
    renderer.endFrame();
}

void BM_FrameUpdate(benchmark::State& state) {
    BusyStage& stage = busyStage();
    for (auto _ : state) Director::getInstance().tick(kFrame, false);
    benchmark::DoNotOptimize(stage.timerSink);
    state.counters["actions"] = double(Director::getInstance().getActionManager().size());
    state.counters["timers"] = double(Director::getInstance().getScheduler().size());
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

// The scene moves on between draws (untimed), so every phase of the motions is drawn:
// half-faded and scaled sprites take slower paths than opaque upright ones.
void BM_FrameDrawBusyStage(benchmark::State& state) {
    BusyStage& stage = busyStage();
    drawOnce(*stage.renderer, *stage.scene);  // uploads the textures once
    for (auto _ : state) {
        state.PauseTiming();
        Director::getInstance().tick(kFrame, false);
        state.ResumeTiming();
        drawOnce(*stage.renderer, *stage.scene);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kWindowBytes));
}

// 100 discs turned by range(0) degrees: upright quads are copied, turned ones go through
// the renderer's triangle filler. Shows what a spinning ornament costs in software.
void BM_Draw100Discs(benchmark::State& state) {
    BusyStage& stage = busyStage();
    RefPtr<platform::Node> root(platform::Node::create());
    platform::Texture* disc = makeTexture(kSpriteSize, kSpriteSize, true);
    for (int i = 0; i < 100; ++i) {
        platform::Sprite* sprite = platform::Sprite::createWithTexture(disc);
        sprite->setPosition(gridPlace(i * 3));
        sprite->setRotation(float(state.range(0)));
        root->addChild(sprite);
    }
    drawOnce(*stage.renderer, *root);
    for (auto _ : state) drawOnce(*stage.renderer, *root);
}

// Update and draw together, as the desktop host runs every frame.
void BM_FrameTickWithDraw(benchmark::State& state) {
    busyStage();
    for (auto _ : state) Director::getInstance().tick(kFrame, true);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kWindowBytes));
}

// The makeup stage's own files over its background: what the player sees while painting.
void BM_FrameDrawMakeupStage(benchmark::State& state) {
    BusyStage& stage = busyStage();
    if (!BenchAssets::useBuildAssets("makeup.csb")) {
        state.SkipWithError("no generated assets beside the executable");
        return;
    }
    RefPtr<platform::Node> root(platform::Node::create());
    root->setContentSize({kWidth, kHeight});
    if (platform::Sprite* background = platform::Sprite::create("back_mask.jpg")) {
        background->setPosition(kWidth / 2.0f, kHeight / 2.0f);
        root->addChild(background);
    }
    for (const char* file : {"makeup.csb", "makeup_UI.csb"}) {
        if (platform::Node* layer = platform::SceneFileLoader::load(file)) root->addChild(layer, 1);
    }
    drawOnce(*stage.renderer, *root);
    for (auto _ : state) drawOnce(*stage.renderer, *root);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kWindowBytes));
}

void BM_MemcpyWindow(benchmark::State& state) {
    std::vector<uint8_t> from(kWindowBytes, 1), to(kWindowBytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), kWindowBytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kWindowBytes));
}

}  // namespace

BENCHMARK(BM_FrameUpdate);
BENCHMARK(BM_PlainTransformLoop);
BENCHMARK(BM_FrameDrawBusyStage);
BENCHMARK(BM_FrameTickWithDraw);
BENCHMARK(BM_FrameDrawMakeupStage);
BENCHMARK(BM_Draw100Discs)->Arg(0)->Arg(30);
BENCHMARK(BM_MemcpyWindow);
BENCHMARK_MAIN();
