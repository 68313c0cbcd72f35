// Decoding ahead through the texture cache: what the worker finishes becomes the same
// texture a load on the main thread would make, a bounded amount per frame; a picture
// asked for meanwhile is never decoded into the cache twice; failures are logged once,
// when asked for; a purge in the middle drops everything cleanly; a header that claims more
// than the file decodes to stops counting in the budget once a decode has told.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/TestScratch.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/files/AssetPath.h"
#include "platform/image/ImageDecoder.h"
#include "platform/image/ImageEncoder.h"
#include "platform/image/TextureCache.h"

using namespace platform;

namespace {

class TextureCachePrefetchTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!PictureDecodeWorker::available()) GTEST_SKIP() << "built without threads";
        oldRoot_ = AssetPath::getRoot();
        AssetPath::setRoot(dir_.path().string());
        for (int i = 0; i < 6; ++i) writePicture(name(i), 512, 512);
        writePicture("small.png", 32, 32);
        std::ofstream(dir_.file("broken.png")) << "not a picture";
        writeLiar("liar.jpg", 2000, 2000);
        cache.purge();
    }
    void TearDown() override {
        cache.holdPrefetch(false);
        cache.setPrefetching(true);
        cache.setBudget(kTextureBudgetBytes);
        cache.purge();
        AutoreleasePool::getInstance().drain();
        AssetPath::setRoot(oldRoot_);
    }

    static std::string name(int i) { return "picture" + std::to_string(i) + ".png"; }
    static std::vector<std::string> names(int count) {
        std::vector<std::string> list;
        for (int i = 0; i < count; ++i) list.push_back(name(i));
        return list;
    }
    // Waits for the worker, then uploads as many frames as it takes; how many that was.
    int uploadAll(std::size_t perFrame = kPrefetchUploadBytesPerFrame) {
        cache.waitForPrefetch();
        int frames = 0;
        for (; cache.getPrefetchPending() > 0 && frames < 100; ++frames) cache.uploadPrefetched(perFrame);
        return frames;
    }
    // The pixels a load on this thread gives the renderer.
    static std::vector<uint8_t> loadedHere(const std::string& file) {
        DecodedImage decoded;
        std::string reason;
        EXPECT_TRUE(ImageDecoder::decodeFile(AssetPath::fullPath(file), PixelFormat::PremultipliedArgb32,
                                             decoded, reason))
            << reason;
        return decoded.pixels;
    }
    // The pixels the texture hands the renderer.
    static std::vector<uint8_t> drawnPixels(const Texture* texture) {
        DecodedImage drawn;
        EXPECT_TRUE(texture->takeDrawnPixels(drawn));
        return drawn.pixels;
    }

    TextureCache& cache = TextureCache::getInstance();
    testscratch::LogCapture logs;

private:
    void writePicture(const std::string& file, int width, int height) {
        std::vector<uint8_t> rgba(std::size_t(width) * std::size_t(height) * 4);
        for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = uint8_t(i * 13 + file.size() + (i >> 11));
        std::vector<uint8_t> png;
        std::string reason;
        ASSERT_TRUE(ImageEncoder::encodePng(rgba.data(), width, height, png, reason)) << reason;
        std::ofstream(dir_.file(file), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    }

    // A JPEG cut off after its frame header, which says width x height: it never decodes.
    void writeLiar(const std::string& file, int width, int height) {
        const std::vector<uint8_t> rgba(16 * 16 * 4, 90);
        std::vector<uint8_t> jpeg;
        std::string reason;
        ASSERT_TRUE(ImageEncoder::encodeJpeg(rgba.data(), 16, 16, jpeg, reason)) << reason;
        const uint8_t frame[] = {0xFF, 0xC0};
        auto sof = std::search(jpeg.begin(), jpeg.end(), std::begin(frame), std::end(frame));
        ASSERT_LT(sof + 9, jpeg.end());
        sof[5] = uint8_t(height >> 8);
        sof[6] = uint8_t(height);
        sof[7] = uint8_t(width >> 8);
        sof[8] = uint8_t(width);
        jpeg.erase(sof + 2 + (sof[2] << 8 | sof[3]), jpeg.end());  // no scan follows the frame
        std::ofstream(dir_.file(file), std::ios::binary)
            .write(reinterpret_cast<const char*>(jpeg.data()), std::streamsize(jpeg.size()));
    }

    testscratch::ScratchDir dir_{"texture-cache-prefetch"};
    std::string oldRoot_;
};

}  // namespace

TEST_F(TextureCachePrefetchTest, FinishedDecodesBecomeTheTexturesALoadWouldMakeABoundedShareAFrame) {
    cache.prefetch(names(4));
    EXPECT_EQ(cache.size(), 0u);  // nothing is cached before a frame takes it
    // One 512 x 512 picture (1 MB of pixels) per frame at this budget.
    EXPECT_EQ(uploadAll(1024 * 1024), 4);
    ASSERT_EQ(cache.size(), 4u);
    EXPECT_EQ(cache.getCachedBytes(), 4u * 512u * 512u * 4u);
    for (const std::string& file : names(4)) {
        Texture* texture = cache.getTextureForKey(file);
        ASSERT_NE(texture, nullptr) << file;
        EXPECT_EQ(texture->getFileName(), file);
        EXPECT_FALSE(texture->keepsCpuCopy());
        EXPECT_EQ(cache.addImage(file), texture);  // asked for now, nothing is decoded again
        EXPECT_EQ(drawnPixels(texture), loadedHere(file)) << file;
    }
    EXPECT_TRUE(logs.lines.empty());
}

TEST_F(TextureCachePrefetchTest, APictureAskedForWhileUnderWayIsNeverDecodedIntoTheCacheTwice) {
    // Asked for at once, each picture is queued, being decoded or finished; whichever, the texture
    // handed out is the one that stays cached, and the uploads that follow add nothing.
    for (int round = 0; round < 3; ++round) {
        cache.purge();
        cache.prefetch(names(6));
        std::vector<Texture*> handedOut;
        for (int i : {0, 1, 5}) handedOut.push_back(cache.addImage(name(i)));
        uploadAll();
        EXPECT_EQ(cache.size(), 6u);
        EXPECT_EQ(cache.getCachedBytes(), 6u * 512u * 512u * 4u);
        int at = 0;
        for (int i : {0, 1, 5}) {
            ASSERT_NE(handedOut[at], nullptr);
            EXPECT_EQ(cache.getTextureForKey(name(i)), handedOut[at]) << name(i) << ", round " << round;
            EXPECT_EQ(drawnPixels(handedOut[at++]), loadedHere(name(i)));
        }
    }
    EXPECT_TRUE(logs.lines.empty());
}

TEST_F(TextureCachePrefetchTest, BrokenOrMissingPicturesAreLoggedOnceWhenAskedFor) {
    struct Case {
        const char* file;
        bool uploadFirst;  // the frames' upload met the failure before the ask did
        const char* line;
    };
    const Case cases[] = {
        {"broken.png", true, "TEXTURE: cannot load broken.png: not a PNG or JPEG picture"},
        {"broken.png", false, "TEXTURE: cannot load broken.png: not a PNG or JPEG picture"},
        {"missing.png", true, "TEXTURE: cannot load missing.png: no such file"},
        {"missing.png", false, "TEXTURE: cannot load missing.png: no such file"},
    };
    for (const Case& c : cases) {
        cache.purge();
        logs.lines.clear();
        cache.prefetch({c.file, "small.png"});
        cache.waitForPrefetch();
        if (c.uploadFirst) uploadAll();
        EXPECT_TRUE(logs.lines.empty()) << c.file;  // the worker and the upload say nothing
        EXPECT_EQ(cache.addImage(c.file), nullptr);
        EXPECT_FALSE(cache.contains(c.file));
        ASSERT_EQ(logs.lines.size(), 1u) << c.file;
        EXPECT_EQ(logs.lines[0], c.line);
        uploadAll();
        EXPECT_TRUE(cache.contains("small.png"));
        EXPECT_EQ(cache.getPrefetchPending(), 0u);
    }
}

TEST_F(TextureCachePrefetchTest, APurgeInTheMiddleDropsTheWorkAndPrefetchingGoesOnAfterwards) {
    cache.prefetch(names(6));
    cache.purge();
    EXPECT_EQ(cache.getPrefetchPending(), 0u);
    cache.uploadPrefetched(SIZE_MAX);
    EXPECT_EQ(cache.size(), 0u);

    cache.prefetch({name(2)});
    uploadAll();
    EXPECT_TRUE(cache.contains(name(2)));
}

TEST_F(TextureCachePrefetchTest, AChangedPlanDropsRequestsNotStarted) {
    // Held, so that none has started when the plan changes, however loaded the machine is.
    cache.holdPrefetch(true);
    cache.prefetch(names(6));
    cache.prefetch({"small.png"});  // another stage after all
    EXPECT_EQ(cache.getPrefetchPending(), 1u);
    cache.holdPrefetch(false);
    uploadAll();
    EXPECT_TRUE(cache.contains("small.png"));
    EXPECT_EQ(cache.size(), 1u);
}

TEST_F(TextureCachePrefetchTest, NothingIsRequestedWhenOffOrAlreadyCached) {
    cache.setPrefetching(false);
    EXPECT_FALSE(cache.isPrefetching());
    cache.prefetch(names(2));
    EXPECT_EQ(cache.getPrefetchPending(), 0u);

    cache.setPrefetching(true);
    ASSERT_NE(cache.addImage(name(0)), nullptr);
    cache.prefetch({name(0), "", name(1)});
    EXPECT_EQ(cache.getPrefetchPending(), 1u);
    uploadAll();
    EXPECT_EQ(cache.size(), 2u);
}

TEST_F(TextureCachePrefetchTest, AHeaderTheDecodeBeliesReservesNothingOnceTried) {
    // The old stage's three idle pictures (1 MB each) and a next stage whose picture claims 16 MB in
    // a file of a few hundred bytes, within a 4 MB budget: believed, it would throw them all out.
    enum class Tried { Never, AskedFor, DecodedAhead };
    struct Case {
        Tried tried;
        std::size_t kept;
    };
    const Case cases[] = {{Tried::Never, 0}, {Tried::AskedFor, 3}, {Tried::DecodedAhead, 3}};
    for (const Case& c : cases) {
        cache.purge();
        cache.setBudget(4u * 1024u * 1024u);
        for (const std::string& file : names(3)) ASSERT_NE(cache.addImage(file), nullptr);
        AutoreleasePool::getInstance().drain();
        if (c.tried == Tried::AskedFor) {
            EXPECT_EQ(cache.addImage("liar.jpg"), nullptr);
        }
        if (c.tried == Tried::DecodedAhead) {
            cache.prefetch({"liar.jpg"});
            uploadAll();
        }
        cache.trim({"liar.jpg", "small.png"});
        std::size_t kept = 0;
        for (const std::string& file : names(3)) kept += cache.contains(file) ? 1 : 0;
        EXPECT_EQ(kept, c.kept) << "tried " << int(c.tried);
    }
}
