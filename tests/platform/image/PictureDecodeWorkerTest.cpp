// The decode worker on its own: results match a decode on the caller's thread, each
// request surfaces at most once whatever the timing, failures carry the decoder's reason,
// and stopping or destroying it with work queued is clean. These tests are also run under
// ThreadSanitizer (scripts/tsan).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/TestScratch.h"
#include "platform/image/ImageDecoder.h"
#include "platform/image/ImageEncoder.h"
#include "platform/image/PictureDecodeWorker.h"

using namespace platform;

namespace {

// Pictures written into a scratch folder: a few small ones and some large enough that a decode
// takes a while, so requests pile up behind it.
class PictureFolder {
public:
    PictureFolder() : dir_("picture-decode-worker") {
        writePicture("small.png", 64, 48);
        writePicture("small2.png", 64, 48);
        writePicture("medium.png", 256, 256);
        for (int i = 0; i < kLarge; ++i) writePicture(large(i), 1024, 1024);
        std::vector<uint8_t> cut = encoded_.at("medium.png");
        cut.resize(cut.size() / 2);
        writeBytes("cut.png", cut);
        const std::string text = "not a picture";
        writeBytes("text.png", std::vector<uint8_t>(text.begin(), text.end()));
    }

    static constexpr int kLarge = 6;
    static std::string large(int i) { return "large" + std::to_string(i) + ".png"; }
    std::string path(const std::string& name) const { return dir_.file(name); }
    // The pixels a decode on this thread gives.
    std::vector<uint8_t> expected(const std::string& name) const {
        DecodedImage image;
        std::string reason;
        const std::vector<uint8_t>& bytes = encoded_.at(name);
        EXPECT_TRUE(
            ImageDecoder::decode(bytes.data(), bytes.size(), PixelFormat::PremultipliedArgb32, image, reason))
            << reason;
        return image.pixels;
    }

private:
    void writePicture(const std::string& name, int width, int height) {
        std::vector<uint8_t> rgba(std::size_t(width) * std::size_t(height) * 4);
        for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = uint8_t((i * 7 + i / 4093) ^ (i >> 9));
        std::string reason;
        ASSERT_TRUE(ImageEncoder::encodePng(rgba.data(), width, height, encoded_[name], reason)) << reason;
        writeBytes(name, encoded_[name]);
    }
    void writeBytes(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::ofstream(dir_.file(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    testscratch::ScratchDir dir_;
    std::map<std::string, std::vector<uint8_t>> encoded_;
};

class PictureDecodeWorkerTest : public ::testing::Test {
protected:
    // Written once for the suite: encoding the large pictures is the slow part.
    static void SetUpTestSuite() { folder = new PictureFolder(); }
    static void TearDownTestSuite() {
        delete folder;
        folder = nullptr;
    }
    void SetUp() override {
        if (!PictureDecodeWorker::available()) GTEST_SKIP() << "built without threads";
    }
    bool request(const std::string& name) { return worker.request(name, pictures.path(name)); }
    void requestLarge() {
        for (int i = 0; i < PictureFolder::kLarge; ++i) request(PictureFolder::large(i));
    }

    static PictureFolder* folder;
    const PictureFolder& pictures = *folder;
    PictureDecodeWorker worker;
};

PictureFolder* PictureDecodeWorkerTest::folder = nullptr;

}  // namespace

TEST_F(PictureDecodeWorkerTest, DecodesEachRequestOnceAsTheCallersThreadWould) {
    EXPECT_TRUE(request("small.png"));
    EXPECT_TRUE(request("medium.png"));
    EXPECT_FALSE(request("small.png"));  // already asked for
    worker.waitUntilIdle();
    EXPECT_FALSE(request("small.png"));  // finished, not yet taken
    EXPECT_EQ(worker.pending(), 2u);
    ASSERT_TRUE(worker.hasFinished());

    std::vector<PictureDecodeWorker::Result> results = worker.takeFinished(SIZE_MAX);
    ASSERT_EQ(results.size(), 2u);
    for (const PictureDecodeWorker::Result& result : results) {
        EXPECT_TRUE(result.ok) << result.name << ": " << result.reason;
        EXPECT_EQ(result.image.pixels, pictures.expected(result.name)) << result.name;
    }
    EXPECT_EQ(results[0].image.width, 64);
    EXPECT_EQ(results[0].image.height, 48);
    EXPECT_EQ(worker.pending(), 0u);
    EXPECT_FALSE(worker.hasFinished());
    EXPECT_FALSE(worker.has("small.png"));
}

TEST_F(PictureDecodeWorkerTest, FailuresCarryTheReasonAndNoPixels) {
    struct Case {
        const char* name;
        const char* reason;  // empty: any reason will do (the decoder's own words)
    };
    const Case cases[] = {
        {"missing.png", "no such file"}, {"text.png", "not a PNG or JPEG picture"}, {"cut.png", ""}};
    for (const Case& c : cases) request(c.name);
    worker.waitUntilIdle();
    std::vector<PictureDecodeWorker::Result> results = worker.takeFinished(SIZE_MAX);
    ASSERT_EQ(results.size(), std::size(cases));
    for (std::size_t i = 0; i < results.size(); ++i) {
        EXPECT_EQ(results[i].name, cases[i].name);
        EXPECT_FALSE(results[i].ok) << cases[i].name;
        EXPECT_TRUE(results[i].image.pixels.empty()) << cases[i].name;
        EXPECT_FALSE(results[i].reason.empty()) << cases[i].name;
        if (*cases[i].reason) {
            EXPECT_EQ(results[i].reason, cases[i].reason);
        }
    }
}

TEST_F(PictureDecodeWorkerTest, TakeFinishedKeepsToItsByteBudgetButAlwaysHandsOverOne) {
    request("medium.png");  // 256 KB of pixels
    request("small.png");   // 12 KB each
    request("small2.png");
    worker.waitUntilIdle();
    std::vector<PictureDecodeWorker::Result> first = worker.takeFinished(1024);
    ASSERT_EQ(first.size(), 1u);  // larger than the budget, handed over alone
    EXPECT_EQ(first[0].name, "medium.png");
    std::vector<PictureDecodeWorker::Result> rest = worker.takeFinished(2 * 64 * 48 * 4);
    ASSERT_EQ(rest.size(), 2u);  // both fit
    EXPECT_EQ(rest[0].name, "small.png");
    EXPECT_EQ(rest[1].name, "small2.png");
}

TEST_F(PictureDecodeWorkerTest, EachRequestSurfacesAtMostOnceWhateverTheTiming) {
    // Taken at once, a request is still queued (withdrawn: the caller decodes it), being decoded
    // (waited for) or finished (handed over); in no case does it come out a second time.
    for (int round = 0; round < 3; ++round) {
        requestLarge();
        request("medium.png");
        std::map<std::string, int> seen;
        for (const std::string& name :
             {PictureFolder::large(0), PictureFolder::large(3), std::string("medium.png")}) {
            std::optional<PictureDecodeWorker::Result> taken = worker.take(name);
            EXPECT_FALSE(worker.has(name)) << name;
            if (!taken) continue;
            ++seen[name];
            EXPECT_EQ(taken->image.pixels, pictures.expected(name)) << name;
        }
        worker.waitUntilIdle();
        for (const PictureDecodeWorker::Result& result : worker.takeFinished(SIZE_MAX)) ++seen[result.name];
        for (const auto& [name, count] : seen) EXPECT_EQ(count, 1) << name << ", round " << round;
        EXPECT_EQ(worker.take("never-asked.png"), std::nullopt);
        EXPECT_EQ(worker.pending(), 0u);
    }
}

TEST_F(PictureDecodeWorkerTest, DroppingTheQueueLeavesOnlyTheDecodeUnderWay) {
    requestLarge();
    worker.dropQueued();
    // The last request waited behind five large decodes: it is forgotten, not under way.
    EXPECT_FALSE(worker.has(PictureFolder::large(PictureFolder::kLarge - 1)));
    worker.waitUntilIdle();
    EXPECT_LE(worker.pending(), 1u);
}

TEST_F(PictureDecodeWorkerTest, StoppingOrDestroyingWithWorkQueuedIsCleanAndARequestStartsAgain) {
    requestLarge();
    worker.stop();
    EXPECT_EQ(worker.pending(), 0u);
    EXPECT_FALSE(worker.hasFinished());
    for (int i = 0; i < PictureFolder::kLarge; ++i) EXPECT_FALSE(worker.has(PictureFolder::large(i)));

    ASSERT_TRUE(request("small.png"));
    worker.waitUntilIdle();
    std::vector<PictureDecodeWorker::Result> results = worker.takeFinished(SIZE_MAX);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].ok);

    {
        PictureDecodeWorker other;
        for (int i = 0; i < PictureFolder::kLarge; ++i)
            other.request(PictureFolder::large(i), pictures.path(PictureFolder::large(i)));
    }  // joined here, its queue dropped, whatever it was doing
}
