#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/TestScratch.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/files/AssetPath.h"
#include "platform/image/Image.h"
#include "platform/image/PixelTestSupport.h"
#include "platform/image/TextureCache.h"
#include "platform/scene/Sprite.h"

using namespace platform;

namespace {

class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        oldRoot_ = AssetPath::getRoot();
        AssetPath::setRoot(std::string(WEDDING_TEST_DATA) + "/particles");
        TextureCache::getInstance().purge();
    }
    void TearDown() override {
        TextureCache::getInstance().setBudget(kTextureBudgetBytes);
        TextureCache::getInstance().purge();
        AutoreleasePool::getInstance().drain();
        AssetPath::setRoot(oldRoot_);
    }
    TextureCache& cache = TextureCache::getInstance();
    testscratch::LogCapture logs;

private:
    std::string oldRoot_;
};

}  // namespace

TEST_F(TextureCacheTest, LoadsEachPictureOnceByName) {
    Texture* fire = cache.addImage("fire.png");
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(cache.addImage("fire.png"), fire);
    EXPECT_EQ(cache.getTextureForKey("fire.png"), fire);
    EXPECT_EQ(fire->getFileName(), "fire.png");
    EXPECT_EQ(fire->getPixelsWide(), 64);
    // Decoded once, into what the renderer draws: no CPU copy besides.
    EXPECT_FALSE(fire->keepsCpuCopy());
    EXPECT_EQ(fire->getHeldBytes(), 64u * 64u * 4u);
    Texture* flash = cache.addImage("hyperflash.png");
    EXPECT_NE(flash, fire);
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_TRUE(logs.lines.empty());
}

TEST_F(TextureCacheTest, MissingPictureGivesNullAndOneTextureLine) {
    EXPECT_EQ(cache.addImage("dress7.png"), nullptr);
    EXPECT_FALSE(cache.contains("dress7.png"));
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_EQ(logs.lines[0].rfind("TEXTURE: cannot load dress7.png", 0), 0u) << logs.lines[0];
}

TEST_F(TextureCacheTest, PurgeFreesUnusedTexturesAndKeepsShownOnesAlive) {
    RefPtr<Sprite> sprite(Sprite::create("fire.png"));
    ASSERT_TRUE(sprite);
    RefPtr<Texture> unused(cache.addImage("hyperflash.png"));
    Texture* shown = sprite->getTexture();
    AutoreleasePool::getInstance().drain();
    EXPECT_EQ(shown->getReferenceCount(), 2u);  // the cache and the sprite
    EXPECT_EQ(unused->getReferenceCount(), 2u);

    cache.purge();
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(shown->getReferenceCount(), 1u);   // only the sprite now
    EXPECT_EQ(unused->getReferenceCount(), 1u);  // only this test: freed once let go
    EXPECT_EQ(sprite->getTexture()->getPixelsWide(), 64);
    // Asking again loads a fresh copy; the one still shown is left alone.
    Texture* reloaded = cache.addImage("fire.png");
    EXPECT_NE(reloaded, shown);
    EXPECT_EQ(sprite->getTexture(), shown);
}

TEST_F(TextureCacheTest, TrimDropsLeastRecentlyUsedIdleTexturesUntilWithinBudget) {
    // Four 2x2 textures of 16 bytes each; "shown" is held elsewhere, as a sprite would.
    RefPtr<Image> image(Image::create());
    const uint8_t pixels[16] = {};
    image->initWithRawData(pixels, 16, 2, 2);
    for (const char* key : {"shown", "old", "middle", "recent"})
        cache.addTexture(key, Texture::createWithImage(image.get(), Texture::CpuCopy::Release));
    RefPtr<Texture> shown(cache.getTextureForKey("shown"));
    AutoreleasePool::getInstance().drain();
    EXPECT_EQ(cache.getCachedBytes(), 64u);
    cache.getTextureForKey("old");     // used again: now more recent than "middle"
    cache.getTextureForKey("recent");  // and "recent" the most recent

    struct Case {
        std::size_t budget;
        std::vector<std::string> kept;
    };
    const Case cases[] = {
        {64, {"middle", "old", "recent", "shown"}},  // within budget: nothing goes
        {48, {"old", "recent", "shown"}},            // the least recently used goes first
        {32, {"recent", "shown"}},                   // until within budget
        {0, {"shown"}},                              // a texture in use never goes
    };
    for (const Case& c : cases) {
        cache.setBudget(c.budget);
        std::vector<std::string> kept;
        for (const char* key : {"middle", "old", "recent", "shown"})
            if (cache.contains(key)) kept.push_back(key);
        EXPECT_EQ(kept, c.kept) << "budget " << c.budget;
    }
    EXPECT_EQ(cache.getCachedBytes(), 16u);
    EXPECT_EQ(cache.getTextureForKey("shown"), shown.get());
}

TEST_F(TextureCacheTest, TrimLeavesRoomForTheNextStagesPicturesSoTheyFitTheBudget) {
    // The stage left behind: three idle 2 x 2 textures of 16 bytes, "b" the most recently used.
    // The next stage's: fire.png (64 x 64, 16384 bytes once decoded) not loaded yet, and
    // hyperflash.png already decoded ahead (256 x 256, 262144 bytes), idle until the stage shows it.
    const std::size_t fire = 64u * 64u * 4u, flash = 256u * 256u * 4u;
    const std::vector<std::string> next = {"fire.png", "hyperflash.png", "nowhere.png"};
    struct Case {
        std::size_t budget;
        std::vector<std::string> kept;
        bool nextStageFits;
    };
    const Case cases[] = {
        {flash + fire + 48, {"a", "b", "c", "hyperflash.png"}, true},  // room for everything
        {flash + fire + 16, {"b", "hyperflash.png"}, true},            // fire.png's room taken from the old
        {flash, {"hyperflash.png"}, false},                            // the next stage's own never goes
    };
    RefPtr<Image> image(Image::create());
    const uint8_t pixels[16] = {};
    image->initWithRawData(pixels, 16, 2, 2);
    for (const Case& c : cases) {
        cache.purge();
        cache.setBudget(c.budget);  // trims an empty cache; nothing goes before the trim below
        ASSERT_NE(cache.addImage("hyperflash.png"), nullptr);
        for (const char* key : {"a", "c", "b"})
            cache.addTexture(key, Texture::createWithImage(image.get(), Texture::CpuCopy::Release));
        AutoreleasePool::getInstance().drain();
        cache.trim(next);  // "nowhere.png" cannot be read: it reserves nothing
        std::vector<std::string> kept;
        for (const char* key : {"a", "b", "c", "fire.png", "hyperflash.png"})
            if (cache.contains(key)) kept.push_back(key);
        EXPECT_EQ(kept, c.kept) << "budget " << c.budget;
        // The next stage's pictures in: the cache is within its budget where they fit in it at all.
        ASSERT_NE(cache.addImage("fire.png"), nullptr);
        if (c.nextStageFits) {
            EXPECT_LE(cache.getCachedBytes(), c.budget) << "budget " << c.budget;
        }
    }
}

TEST_F(TextureCacheTest, NothingIsDroppedBetweenTrims) {
    // Pointers handed out stay valid while a stage loads, even far over the budget.
    cache.setBudget(1);
    Texture* fire = cache.addImage("fire.png");
    Texture* flash = cache.addImage("hyperflash.png");
    AutoreleasePool::getInstance().drain();
    EXPECT_EQ(cache.getTextureForKey("fire.png"), fire);
    EXPECT_EQ(cache.getTextureForKey("hyperflash.png"), flash);
    const std::size_t decoded =
        4u * (std::size_t(fire->getPixelsWide()) * std::size_t(fire->getPixelsHigh()) +
              std::size_t(flash->getPixelsWide()) * std::size_t(flash->getPixelsHigh()));
    EXPECT_EQ(cache.getCachedBytes(), decoded);
    cache.trim();
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(cache.getCachedBytes(), 0u);
}

TEST_F(TextureCacheTest, TheBudgetCountsEveryCopyOfThePixelsHeld) {
    // A drawn-only picture has one copy, wherever it is; a painted one keeps a CPU copy besides.
    RefPtr<Image> image(Image::create());
    const std::vector<uint8_t> pixels(4 * 3 * 4, 200);
    image->initWithRawData(pixels.data(), pixels.size(), 4, 3);
    cache.addTexture("drawn", Texture::createWithImage(image.get(), Texture::CpuCopy::Release));
    cache.addTexture("painted", Texture::createWithImage(image.get(), Texture::CpuCopy::Keep));
    EXPECT_EQ(cache.getCachedBytes(), 48u + 96u);
    cache.removeTextureForKey("painted");
    EXPECT_EQ(cache.getCachedBytes(), 48u);
}

TEST_F(TextureCacheTest, TexturesAddedByKeyReplaceAndRemove) {
    RefPtr<Image> image(Image::create());
    const uint8_t pixel[4] = {9, 9, 9, 9};
    image->initWithRawData(pixel, 4, 1, 1);
    RefPtr<Texture> first(Texture::createWithImage(image.get(), Texture::CpuCopy::Release));
    RefPtr<Texture> second(Texture::createWithImage(image.get(), Texture::CpuCopy::Release));
    cache.addTexture("painted", first.get());
    cache.addTexture("painted", second.get());
    EXPECT_EQ(cache.getTextureForKey("painted"), second.get());
    AutoreleasePool::getInstance().drain();
    EXPECT_EQ(first->getReferenceCount(), 1u);
    cache.removeTextureForKey("painted");
    EXPECT_EQ(cache.getTextureForKey("painted"), nullptr);
    EXPECT_EQ(second->getReferenceCount(), 1u);
}

TEST(TextureTest, UpdatePixelsBumpsTheVersionAndRefusesOtherSizesAndTargets) {
    RefPtr<Image> image(Image::create());
    const uint8_t pixels[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    image->initWithRawData(pixels, 8, 2, 1);
    RefPtr<Texture> texture(Texture::createWithImage(image.get(), Texture::CpuCopy::Keep));
    uint64_t version = texture->getVersion();
    const uint8_t painted[8] = {8, 7, 6, 5, 4, 3, 2, 1};
    EXPECT_TRUE(texture->updatePixels(painted, 8));
    EXPECT_GT(texture->getVersion(), version);
    EXPECT_EQ(texture->getPixels()[0], 8);
    EXPECT_FALSE(texture->updatePixels(painted, 4));

    RefPtr<Texture> target(Texture::createRenderTarget(4, 4));
    EXPECT_TRUE(target->isRenderTarget());
    EXPECT_FALSE(target->updatePixels(painted, 8));
    EXPECT_EQ(Texture::createRenderTarget(0, 4), nullptr);
    EXPECT_EQ(Texture::createWithImage(Image::create(), Texture::CpuCopy::Keep), nullptr);
    // A drawn-only texture has no CPU copy to paint on.
    RefPtr<Texture> drawnOnly(Texture::createWithImage(image.get(), Texture::CpuCopy::Release));
    EXPECT_FALSE(drawnOnly->updatePixels(painted, 8));
    EXPECT_TRUE(drawnOnly->getPixels().empty());
    AutoreleasePool::getInstance().drain();
}

TEST(TextureTest, RectangleUpdatesCopyOnlyInsideAndRefuseRectanglesOutside) {
    RefPtr<Image> image(Image::create());
    std::vector<uint8_t> pixels(3 * 2 * 4, 0);
    image->initWithRawData(pixels.data(), pixels.size(), 3, 2);
    RefPtr<Texture> texture(Texture::createWithImage(image.get(), Texture::CpuCopy::Keep));
    std::vector<uint8_t> painted(pixels.size(), 9);
    const uint64_t version = texture->getVersion();
    ASSERT_TRUE(texture->updatePixelsInRect(painted.data(), painted.size(), 1, 1, 2, 1));
    EXPECT_EQ(texture->getVersion(), version + 1);
    std::vector<uint8_t> expected(pixels.size(), 0);
    std::fill(expected.begin() + 16, expected.end(), 9);  // row 1, columns 1 and 2
    EXPECT_EQ(texture->getPixels(), expected);
    EXPECT_EQ(texture->getChangedRowsBegin(), 1);
    EXPECT_EQ(texture->getChangedRowsEnd(), 2);
    EXPECT_EQ(texture->getChangedColumnsBegin(), 1);
    EXPECT_EQ(texture->getChangedColumnsEnd(), 3);

    struct Case {
        int x, y, width, height;
    };
    for (const Case& c : {Case{2, 0, 2, 1}, Case{0, 1, 1, 2}, Case{-1, 0, 1, 1}, Case{0, 0, -1, 1}})
        EXPECT_FALSE(texture->updatePixelsInRect(painted.data(), painted.size(), c.x, c.y, c.width, c.height))
            << c.x << "," << c.y << " " << c.width << "x" << c.height;
    EXPECT_FALSE(texture->updatePixelsInRect(painted.data(), 8, 0, 0, 1, 1));
    EXPECT_EQ(texture->getVersion(), version + 1);
    // A whole-picture update covers every column again.
    ASSERT_TRUE(texture->updatePixels(painted.data(), painted.size()));
    EXPECT_EQ(texture->getChangedColumnsBegin(), 0);
    EXPECT_EQ(texture->getChangedColumnsEnd(), 3);
}
