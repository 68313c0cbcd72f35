// The paint tick is the game's hot loop: 100 copy stamps (or 50 cover stamps)
// of radius 40 on a 512 x 512 picture, then the sprite's texture refresh.
// Each figure is printed beside a plain memcpy of the same number of bytes,
// measured in the same run, so the ratio means something on any machine.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "game/paint/DrawImageManager.h"
#include "game/paint/StampRaster.h"
#include "platform/base/Random48.h"
#include "platform/image/Texture.h"
#include "platform/scene/Sprite.h"

using namespace game;
using platform::Image;
using platform::RefPtr;

namespace {

constexpr int kSize = 512;
constexpr int kRadius = 40;

class BenchPainter : public DrawCopyManager {
public:
    BenchPainter() {
        init();
        platform::Random48 random(1);
        std::vector<uint8_t> bytes(kSize * kSize * 4);
        for (uint8_t& b : bytes) b = static_cast<uint8_t>(random.nextMod(256));
        initImage_ = adopt(bytes);
        for (uint8_t& b : bytes) b = static_cast<uint8_t>(random.nextMod(256));
        drawImage_ = adopt(bytes);
        setInitImage(initImage_.get());
        setDrawImage(drawImage_.get());
        setRadius(kRadius);
        sprite_ = platform::Sprite::create();
        setTargetSprite(sprite_.get());
    }
    // Stamps spread over the picture, as a finger wandering across a face would leave.
    void queue(int count) {
        platform::Random48 random(2);
        stamps_.clear();
        for (int i = 0; i < count; ++i) {
            int x = random.nextMod(kSize), y = 1 + random.nextMod(kSize);
            stamps_.push_back({x - kRadius, x + kRadius, y - kRadius, y + kRadius, x, y, true});
        }
    }
    size_t stampedBytes() const {
        StampRaster raster(kSize, kSize, kRadius);
        size_t bytes = 0;
        for (const DrawRect& s : stamps_)
            raster.forEachSpan(
                s, [&](const StampSpan& span) { bytes += 4 * static_cast<size_t>(span.xEnd - span.xBegin); });
        return bytes;
    }
    void paint(DRAWTYPE type) {
        workingStamps_ = stamps_;
        if (type == DRAW_COPY) drawCopyData();
        if (type == DRAW_COVER) drawCoverData();
        setTextureDirty(true);
    }
    void markDirty() { setTextureDirty(true); }

private:
    static RefPtr<Image> adopt(const std::vector<uint8_t>& bytes) {
        RefPtr<Image> image(Image::create());
        image->initWithRawData(bytes.data(), bytes.size(), kSize, kSize);
        return image;
    }
    RefPtr<Image> initImage_, drawImage_;
    RefPtr<platform::Sprite> sprite_;
    std::vector<DrawRect> stamps_;
};

BenchPainter& painter() {
    static BenchPainter* instance = new BenchPainter();
    return *instance;
}

void runTick(benchmark::State& state, DRAWTYPE type, int stamps, bool refresh) {
    BenchPainter& p = painter();
    p.queue(stamps);
    for (auto _ : state) {
        p.paint(type);
        if (refresh) p.addSpriteTexture();
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * p.stampedBytes()));
}

void memcpyOf(benchmark::State& state, int stamps) {
    BenchPainter& p = painter();
    p.queue(stamps);
    size_t bytes = p.stampedBytes();
    std::vector<uint8_t> from(bytes, 1), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_CopyTick100(benchmark::State& s) { runTick(s, DRAW_COPY, 100, false); }
void BM_MemcpySameBytesAsCopyTick(benchmark::State& s) { memcpyOf(s, 100); }
void BM_CoverTick50(benchmark::State& s) { runTick(s, DRAW_COVER, 50, false); }
void BM_MemcpySameBytesAsCoverTick(benchmark::State& s) { memcpyOf(s, 50); }
void BM_CopyTick100WithRefresh(benchmark::State& s) { runTick(s, DRAW_COPY, 100, true); }

void BM_TextureRefresh(benchmark::State& state) {
    BenchPainter& p = painter();
    p.addSpriteTexture();  // first refresh makes the texture; the rest rewrite it in place
    for (auto _ : state) {
        p.markDirty();
        p.addSpriteTexture();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kSize * kSize * 4);
}
void BM_MemcpyWholePicture(benchmark::State& state) {
    std::vector<uint8_t> from(kSize * kSize * 4, 1), to(kSize * kSize * 4);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kSize * kSize * 4);
}

}  // namespace

BENCHMARK(BM_CopyTick100);
BENCHMARK(BM_MemcpySameBytesAsCopyTick);
BENCHMARK(BM_CoverTick50);
BENCHMARK(BM_MemcpySameBytesAsCoverTick);
BENCHMARK(BM_CopyTick100WithRefresh);
BENCHMARK(BM_TextureRefresh);
BENCHMARK(BM_MemcpyWholePicture);
BENCHMARK_MAIN();
