// The paint tick is the game's hot loop: up to 100 copy stamps (or 50 cover
// stamps) of radius 40 on a 512 x 512 picture, then the sprite's texture
// refresh. The cover is also ticked at radius 80, a brush of four times the
// area, to see that larger brushes keep the fast loops. Each tick is measured beside a plain memcpy of the
// same number of bytes, in the same run, so the ratio means something on any machine; the table at the end
// prints those ratios beside their goals, and a small stroke's refresh of its dirty rectangle beside a
// refresh of the whole picture.
//
// The refresh is the game's own: the texture's CPU copy of the changed
// rectangle. The software renderer's conversion of that rectangle, which the
// next frame does before drawing, is measured beside it ("upload").
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "game/paint/DrawImageManager.h"
#include "game/paint/StampRaster.h"
#include "platform/base/Random48.h"
#include "platform/image/Texture.h"
#include "platform/render/PixmanPicture.h"
#include "platform/scene/Sprite.h"

using namespace game;
using platform::Image;
using platform::RefPtr;

namespace {

constexpr int kSize = 512;
constexpr int kRadius = 40;

// The game's painter with its images set directly and stamps queued by hand, ticked as the timer does.
class BenchPainter : public DrawImageManager {
public:
    // A blank layer painted from opaque pictures of random colours, as the stages paint masks and
    // make-up onto transparent layers. Ticks take the two draw pictures in turn, so that every tick
    // changes the pixels it paints (a copy repeated from the same picture would change nothing).
    BenchPainter() {
        init();
        platform::Random48 random(1);
        std::vector<uint8_t> bytes(kSize * kSize * 4, 0);
        initImage_ = adopt(bytes);
        for (RefPtr<Image>& draw : drawImages_) {
            for (size_t i = 0; i < bytes.size(); ++i)
                bytes[i] = i % 4 == 3 ? 255 : static_cast<uint8_t>(random.nextMod(256));
            draw = adopt(bytes);
        }
    }
    void start(DRAWTYPE type, int radius) {
        setInitImage(initImage_.get());
        setDrawImage(drawImages_[0].get());
        setRadius(radius);
        setDrawType(type);
        setIsAuto(true);
        sprite_ = platform::Sprite::create();
        setTargetSprite(sprite_.get());
        addSpriteTextureNow();  // the first refresh makes the texture; later ones rewrite it in place
    }
    // One tick's stamps spread over the picture, as a finger wandering fast across a face would leave.
    std::vector<DrawRect> spread(int count, int radius) const {
        platform::Random48 random(2);
        std::vector<DrawRect> stamps;
        for (int i = 0; i < count; ++i) {
            int x = random.nextMod(kSize), y = 1 + random.nextMod(kSize);
            stamps.push_back({x - radius, x + radius, y - radius, y + radius, x, y, true});
        }
        return stamps;
    }
    // One tick of a short stroke: three finger moves 40 units along, the way between them filled.
    std::vector<DrawRect> smallStroke() {
        setRadius(kRadius);
        setDrawType(DRAW_COPY);  // the band width of the way's stamps depends on it
        setIsAuto(true);
        pendingStamps_.clear();
        onBeganTouch(platform::Vec2(200, 200));
        for (float x : {213.0f, 226.0f, 240.0f}) onMovedTouch(platform::Vec2(x, 200), true);
        std::vector<DrawRect> stamps(pendingStamps_.begin(), pendingStamps_.end());
        pendingStamps_.clear();
        return stamps;
    }
    // The bytes the stamps paint, counting a pixel once per stamp that covers it.
    static size_t stampedBytes(const std::vector<DrawRect>& stamps, int radius) {
        StampRaster raster(kSize, kSize, radius);
        size_t bytes = 0;
        for (const DrawRect& s : stamps)
            raster.forEachSpan(
                s, [&](const StampSpan& span) { bytes += 4 * static_cast<size_t>(span.xEnd - span.xBegin); });
        return bytes;
    }
    // The timer's tick: paints the stamps, then refreshes the texture's dirty rectangle.
    void tick(const std::vector<DrawRect>& stamps, bool withUpload) {
        nextDrawImage();
        pendingStamps_.assign(stamps.begin(), stamps.end());
        update(kTickInterval);
        if (withUpload) upload();
    }
    // The painting alone.
    void paint(const std::vector<DrawRect>& stamps) {
        nextDrawImage();
        workingStamps_ = stamps;
        if (getDrawType() == DRAW_COPY) drawCopyData();
        if (getDrawType() == DRAW_COVER) drawCoverData();
        workingStamps_.clear();
    }
    // Paints, then refreshes the whole picture, as the painter did before it kept a dirty rectangle.
    void tickWholeRefresh(const std::vector<DrawRect>& stamps, bool withUpload) {
        paint(stamps);
        setTextureDirty(true);
        addSpriteTexture();
        if (withUpload) upload();
    }

private:
    void nextDrawImage() {
        turn_ = 1 - turn_;
        setDrawImage(drawImages_[turn_].get());
    }
    void addSpriteTextureNow() {
        setTextureDirty(true);
        addSpriteTexture();
        upload();
    }
    // What the software renderer does before the next frame draws the sprite.
    void upload() {
        if (platform::Texture* texture = sprite_->getTexture()) platform::PixmanPicture::of(*texture);
    }
    static RefPtr<Image> adopt(const std::vector<uint8_t>& bytes) {
        RefPtr<Image> image(Image::create());
        image->initWithRawData(bytes.data(), bytes.size(), kSize, kSize);
        return image;
    }
    RefPtr<Image> initImage_, drawImages_[2];
    int turn_ = 0;
    RefPtr<platform::Sprite> sprite_;
};

BenchPainter& painter() {
    static BenchPainter* instance = new BenchPainter();
    return *instance;
}

enum class Stamps { Spread100, Spread50, Spread50Wide, SmallStroke };

// The wide brush: twice the radius.
int radiusOf(Stamps stamps) { return stamps == Stamps::Spread50Wide ? 2 * kRadius : kRadius; }

std::vector<DrawRect> stampsOf(Stamps stamps) {
    switch (stamps) {
        case Stamps::Spread100:
            return painter().spread(100, kRadius);
        case Stamps::Spread50:
        case Stamps::Spread50Wide:
            return painter().spread(50, radiusOf(stamps));
        case Stamps::SmallStroke:
            return painter().smallStroke();
    }
    return {};
}

enum class Work { Paint, Tick, TickUpload, TickWholeRefresh, TickWholeRefreshUpload };

void BM_Tick(benchmark::State& state, DRAWTYPE type, Stamps which, Work work) {
    BenchPainter& p = painter();
    p.start(type, radiusOf(which));
    std::vector<DrawRect> stamps = stampsOf(which);
    for (auto _ : state) {
        if (work == Work::Paint) p.paint(stamps);
        if (work == Work::Tick || work == Work::TickUpload) p.tick(stamps, work == Work::TickUpload);
        if (work == Work::TickWholeRefresh || work == Work::TickWholeRefreshUpload)
            p.tickWholeRefresh(stamps, work == Work::TickWholeRefreshUpload);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(
        static_cast<int64_t>(state.iterations() * BenchPainter::stampedBytes(stamps, radiusOf(which))));
}

// The reference: one memcpy of as many bytes as the stamps paint.
void BM_Memcpy(benchmark::State& state, Stamps which) {
    size_t bytes = BenchPainter::stampedBytes(stampsOf(which), radiusOf(which));
    std::vector<uint8_t> from(bytes, 1), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

struct Case {
    const char* name;
    DRAWTYPE type;
    Stamps stamps;
    Work work;
};
const Case kCases[] = {
    {"Copy/spread100/paint", DRAW_COPY, Stamps::Spread100, Work::Paint},
    {"Copy/spread100/tick", DRAW_COPY, Stamps::Spread100, Work::Tick},
    {"Copy/spread100/tick_upload", DRAW_COPY, Stamps::Spread100, Work::TickUpload},
    {"Cover/spread50/paint", DRAW_COVER, Stamps::Spread50, Work::Paint},
    {"Cover/spread50/tick", DRAW_COVER, Stamps::Spread50, Work::Tick},
    {"Cover/spread50_radius80/tick", DRAW_COVER, Stamps::Spread50Wide, Work::Tick},
    {"Copy/small_stroke/tick", DRAW_COPY, Stamps::SmallStroke, Work::Tick},
    {"Copy/small_stroke/tick_whole_refresh", DRAW_COPY, Stamps::SmallStroke, Work::TickWholeRefresh},
    {"Copy/small_stroke/tick_upload", DRAW_COPY, Stamps::SmallStroke, Work::TickUpload},
    {"Copy/small_stroke/tick_whole_refresh_upload", DRAW_COPY, Stamps::SmallStroke,
     Work::TickWholeRefreshUpload},
};
const std::pair<const char*, Stamps> kMemcpys[] = {
    {"Memcpy/spread100", Stamps::Spread100},
    {"Memcpy/spread50", Stamps::Spread50},
    {"Memcpy/spread50_radius80", Stamps::Spread50Wide},
    {"Memcpy/small_stroke", Stamps::SmallStroke},
};

// The usual console output, then one table of each tick beside memcpy and its goal. The best of the
// repetitions counts: on a shared machine other programs only ever add time.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            double micros = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e6;
            auto found = best_.find(run.run_name.function_name);
            if (found == best_.end() || micros < found->second) best_[run.run_name.function_name] = micros;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-48s %10s %10s %12s %8s\n", "best CPU us", "tick", "memcpy", "of memcpy", "goal");
        row("copy, 100 stamps spread: painting", "Copy/spread100/paint", "Memcpy/spread100", "");
        row("  painting + refresh", "Copy/spread100/tick", "Memcpy/spread100", ">= 50 %");
        row("  painting + refresh + software upload", "Copy/spread100/tick_upload", "Memcpy/spread100", "");
        row("cover, 50 stamps spread: painting", "Cover/spread50/paint", "Memcpy/spread50", ">= 25 %");
        row("  painting + refresh", "Cover/spread50/tick", "Memcpy/spread50", "");
        row("  the same at radius 80", "Cover/spread50_radius80/tick", "Memcpy/spread50_radius80", "");
        row("copy, small stroke: painting + refresh", "Copy/small_stroke/tick", "Memcpy/small_stroke", "");
        row("  refreshing the whole picture instead", "Copy/small_stroke/tick_whole_refresh",
            "Memcpy/small_stroke", "");
        row("  painting + refresh + software upload", "Copy/small_stroke/tick_upload", "Memcpy/small_stroke",
            "");
        row("  the same for the whole picture", "Copy/small_stroke/tick_whole_refresh_upload",
            "Memcpy/small_stroke", "");
        if (at("Cover/spread50/tick") > 0 && at("Cover/spread50_radius80/tick") > 0) {
            std::printf("cover tick at radius 80: %.1fx the tick at radius 40 (goal: within 4x)\n",
                        at("Cover/spread50_radius80/tick") / at("Cover/spread50/tick"));
        }
        gain("refresh", "Copy/small_stroke/tick", "Copy/small_stroke/tick_whole_refresh");
        gain("refresh + software upload", "Copy/small_stroke/tick_upload",
             "Copy/small_stroke/tick_whole_refresh_upload");
    }

private:
    double at(const std::string& name) const {
        auto found = best_.find(name);
        return found == best_.end() ? 0 : found->second;
    }
    void gain(const char* what, const std::string& dirty, const std::string& whole) const {
        if (at(dirty) <= 0 || at(whole) <= 0) return;
        std::vector<DrawRect> stamps = painter().smallStroke();
        DrawRect box = stamps.front();
        for (const DrawRect& s : stamps) {
            box = {std::min(box.left, s.left),
                   std::max(box.right, s.right),
                   std::min(box.bottom, s.bottom),
                   std::max(box.top, s.top),
                   0,
                   0,
                   false};
        }
        std::printf(
            "small stroke (%zu stamps in %d x %d pixels): its tick with the dirty-rectangle %s is %.1fx "
            "faster than with the whole picture's\n",
            stamps.size(), box.right - box.left + 1, box.top - box.bottom + 1, what, at(whole) / at(dirty));
    }
    void row(const char* label, const std::string& tick, const std::string& memcpy, const char* goal) const {
        double t = at(tick), m = at(memcpy);
        if (t <= 0 || m <= 0) return;  // filtered out
        std::printf("%-48s %10.1f %10.1f %10.0f %% %8s\n", label, t, m, 100.0 * m / t, goal);
    }
    std::map<std::string, double> best_;
};

}  // namespace

int main(int argc, char** argv) {
    for (const Case& c : kCases) {
        benchmark::RegisterBenchmark(c.name, BM_Tick, c.type, c.stamps, c.work)
            ->Unit(benchmark::kMicrosecond)
            ->Repetitions(5);
    }
    for (const auto& [name, stamps] : kMemcpys)
        benchmark::RegisterBenchmark(name, BM_Memcpy, stamps)->Unit(benchmark::kMicrosecond)->Repetitions(5);
    // Repetitions of the ticks and of their memcpys take turns, so a busy spell of the machine does not
    // fall on one side of a ratio only.
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave.data());
    argc = static_cast<int>(args.size());
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
