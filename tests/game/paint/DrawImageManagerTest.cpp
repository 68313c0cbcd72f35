/*
 * Drives the painter singleton through whole strokes in a running scene: touches queue stamps, and
 * each tick takes a limited number off the queue, blends them into the init image and refreshes
 * the sprite's texture. Images are named by file, so the fixture writes real PNG files and points
 * the asset root at them. A stroke runs from addDrawImage through onBeganTouch and onMovedTouch to
 * onEndTouch, and the tests read the queue, the caches and single bytes between ticks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "game/paint/DrawImageManager.h"
#include "platform/app/Director.h"
#include "platform/files/AssetPath.h"
#include "platform/scene/Scene.h"

using namespace game;
using platform::Director;
using platform::Image;
using platform::RefPtr;
using platform::Vec2;

namespace {

// A running scene, and small solid pictures on disk for the painter to load.
class DrawImageManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::getInstance().reset();
        Director::getInstance().runWithScene(platform::Scene::create());
        // The process id keeps test processes running side by side from sharing, and deleting, one
        // another's pictures.
        directory_ = std::filesystem::temp_directory_path() / ("paint-" + std::to_string(::getpid()));
        std::filesystem::create_directories(directory_);
        platform::AssetPath::setRoot(directory_.string());
        writePicture("blank.png", 0);
        writePicture("paint.png", 200);
        writePicture("other.png", 90);
        // The scene has to be running by now, because the painter is expected to be its child. The
        // pictures and the asset root have to be in place before the sprite loads blank.png.
        painter_ = DrawImageManager::getInstance();
        sprite_ = platform::Sprite::create("blank.png");
        Director::getInstance().getRunningScene()->addChild(sprite_.get());
    }
    void TearDown() override {
        sprite_.reset();
        Director::getInstance().reset();
        platform::AssetPath::setRoot("");
        std::filesystem::remove_all(directory_);
    }

    // All four bytes of a pixel get the same value, so one byte tells which picture it came from:
    // 0 blank, 200 paint, 90 other.
    void writePicture(const std::string& name, uint8_t value) {
        std::vector<uint8_t> bytes(64 * 64 * 4, value);
        RefPtr<Image> image(Image::create());
        image->initWithRawData(bytes.data(), bytes.size(), 64, 64);
        ASSERT_TRUE(image->saveToFile((directory_ / name).string()));
    }
    void tick() { Director::getInstance().tick(DrawImageManager::kTickInterval, false); }
    // y counts from the bottom, from 1 to the height, while rows are stored from the top. In a 64
    // by 64 picture (5, 5) lies in row 59, so its first byte is at 4 · (5 + 64 · 59) = 15124.
    uint8_t initByte(int x, int y) {
        Image* init = painter_->getInitImage();
        return init->getData()[4 * (x + init->getWidth() * (init->getHeight() - y))];
    }

    std::filesystem::path directory_;
    DrawImageManager* painter_ = nullptr;
    RefPtr<platform::Sprite> sprite_;
};

}  // namespace

TEST_F(DrawImageManagerTest, LivesInTheRunningSceneAtZ1000) {
    EXPECT_EQ(painter_->getParent(), Director::getInstance().getRunningScene());
    EXPECT_EQ(painter_->getLocalZOrder(), 1000);
    EXPECT_EQ(DrawImageManager::getInstance(), painter_);
}

TEST_F(DrawImageManagerTest, MoveQueuesACircleThenBandsFromTheLastPoint) {
    painter_->addDrawImage(sprite_.get(), "blank.png", "paint.png", "", DRAW_COPY, 40, true);
    painter_->onBeganTouch(Vec2(10, 10));
    painter_->onMovedTouch(Vec2(20, 14), true);
    const auto& queue = painter_->getPendingStamps();
    ASSERT_EQ(queue.size(), 12u);  // began circle, moved circle, ten bands
    // Boxes are queued unclipped: 20 ± 40 and 14 ± 40 reach below zero. A band spans 5 to each
    // side along this mostly horizontal movement and the full radius of 40 across it.
    EXPECT_EQ(queue[1], (DrawRect{-20, 60, -26, 54, 20, 14, true}));
    EXPECT_EQ(queue[2], (DrawRect{5, 15, -30, 50, 10, 10, false}));
    EXPECT_EQ(queue[11].centerX, 19);
    EXPECT_EQ(queue[11].centerY, 13);  // 10 + 0.4 · 9 truncated
    EXPECT_EQ(painter_->getLastPoint(), Vec2(20, 14));
}

TEST_F(DrawImageManagerTest, HalfAUnitIsTheSmallestMoveThatGetsABand) {
    struct Case {
        DRAWTYPE type;
        bool isAuto;
        Vec2 to;
        size_t stamps;
    };
    // Three stamps are the began circle, the moved circle and one band; two mean that no band was
    // added. The clear case moves 50 units each way with isAuto false and still gets none.
    for (const Case& c : {Case{DRAW_COPY, true, {10.5f, 10}, 3}, Case{DRAW_COPY, true, {10.4f, 10}, 2},
                          Case{DRAW_COPY, true, {10, 9.5f}, 3}, Case{DRAW_CLEAR, false, {60, 60}, 2}}) {
        // Queued stamps outlive addDrawImage, so without this the counts would add up from case to
        // case.
        painter_->getPendingStamps().clear();
        painter_->addDrawImage(sprite_.get(), "blank.png", "paint.png", "", c.type, 40, c.isAuto);
        painter_->onBeganTouch(Vec2(10, 10));
        painter_->onMovedTouch(c.to, true);
        EXPECT_EQ(painter_->getPendingStamps().size(), c.stamps) << c.to.x << "," << c.to.y;
    }
    // Bands of a clear stroke have no width across the movement.
    painter_->setDrawType(DRAW_CLEAR);
    // Called directly, since the last case queued circles alone and a circle's box is never flat.
    painter_->decodeLineVector(Vec2(10, 10), true);
    EXPECT_EQ(painter_->getPendingStamps().back().bottom, painter_->getPendingStamps().back().top);
}

TEST_F(DrawImageManagerTest, EachTickPaintsAtMostItsBudgetAndRefreshesTheTextureInPlace) {
    painter_->addDrawImage(sprite_.get(), "blank.png", "paint.png", "", DRAW_COPY, 3, false);
    painter_->onBeganTouch(Vec2(5, 5));
    // With isAuto false each move adds one circle, making 150 with the first touch. A copy tick
    // takes 100 and leaves 50.
    for (int i = 0; i < 149; ++i) painter_->onMovedTouch(Vec2(5, 5), true);
    tick();
    EXPECT_EQ(painter_->getPendingStamps().size(), 50u);
    EXPECT_EQ(initByte(5, 5), 200);
    platform::Texture* shown = sprite_->getTexture();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getPixels()[4 * (5 + 64 * (64 - 5))], 200);
    uint64_t version = shown->getVersion();
    tick();
    EXPECT_TRUE(painter_->getPendingStamps().empty());
    EXPECT_EQ(sprite_->getTexture(), shown) << "the same texture, rewritten";
    EXPECT_GT(shown->getVersion(), version);

    // Cover has half the budget of copy: 50 of the 60 stamps go in one tick.
    painter_->setDrawType(DRAW_COVER);
    for (int i = 0; i < 60; ++i) painter_->onMovedTouch(Vec2(5, 5), true);
    tick();
    EXPECT_EQ(painter_->getPendingStamps().size(), 10u);
}

TEST_F(DrawImageManagerTest, StrokeImagesAreReleasedOneTickAfterTheQueueEmpties) {
    painter_->addDrawImage(sprite_.get(), "blank.png", "paint.png", "paint.png", DRAW_COPY, 3, false);
    painter_->onBeganTouch(Vec2(5, 5));
    painter_->onEndTouch();
    tick();  // paints the one stamp
    EXPECT_NE(painter_->getDrawImage(), nullptr);
    EXPECT_EQ(painter_->getDrawCache().size(), 1u);
    tick();  // queue empty: clean-up
    EXPECT_EQ(painter_->getDrawImage(), nullptr);
    EXPECT_EQ(painter_->getRangeImage(), nullptr);
    EXPECT_EQ(painter_->getTargetSprite(), nullptr);
    EXPECT_TRUE(painter_->getDrawCache().empty());
    EXPECT_TRUE(painter_->getRangeCache().empty());
    EXPECT_EQ(painter_->getInitCache().size(), 1u) << "init images stay for the whole run";
    EXPECT_FALSE(painter_->isStrokeEnded());
}

TEST_F(DrawImageManagerTest, ANewStrokePaintsTheOldQueueWithItsOwnImages) {
    painter_->addDrawImage(sprite_.get(), "blank.png", "paint.png", "", DRAW_COPY, 3, false);
    painter_->onBeganTouch(Vec2(5, 5));
    // These and the first touch make 121 stamps, so one copy tick leaves 21 for the second stroke
    // to inherit. Its own first circle makes 22, which the next tick can finish.
    for (int i = 0; i < 120; ++i) painter_->onMovedTouch(Vec2(20, 20), true);
    painter_->onEndTouch();
    tick();
    painter_->addDrawImage(sprite_.get(), "blank.png", "other.png", "", DRAW_COPY, 3, false);
    painter_->onBeganTouch(Vec2(40, 40));
    tick();  // the old stroke's last stamps, painted from the new draw image
    EXPECT_EQ(initByte(20, 20), 90);
    EXPECT_EQ(initByte(40, 40), 90);
    tick();
    EXPECT_NE(painter_->getDrawImage(), nullptr) << "the old stroke's clean-up was called off";
}

TEST_F(DrawImageManagerTest, InitDrawImageUndoesThePainting) {
    painter_->addDrawImage(sprite_.get(), "blank.png", "paint.png", "", DRAW_COPY, 3, false);
    painter_->onBeganTouch(Vec2(5, 5));
    tick();
    ASSERT_EQ(initByte(5, 5), 200);
    painter_->initDrawImage("blank.png");
    EXPECT_EQ(initByte(5, 5), 0);
}
