// The photo: only the background and stage layers in the picture, written once
// to the path the Java side gives, handed over 0.2 s after every request.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/bridge/PrintScreenManager.h"
#include "game/core/GameBgLayer.h"
#include "game/core/GameCoreLayer.h"
#include "game/core/GameUiLayer.h"
#include "game/support/TestPictures.h"
#include "platform/base/RefPtr.h"
#include "platform/image/Image.h"
#include "platform/scene/RenderTexture.h"
#include "platform/scene/Sprite.h"
#include "support/GameHarness.h"

using game::PrintScreenManager;

namespace {

// Boots the whole game for each test and drives the photo manager with simulated time, judging it
// by the recorded Java lines, the picture paths and the rendered pixels. printScreen takes a
// snapshot, and a save or mail request after it gets a file path and hands the picture over 0.2 s
// later. Further requests for the same snapshot reuse its file, while a new snapshot gets a new
// one.
class PrintScreenManagerTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.boot());
        game.advance(2.0);  // on the title screen
        // Dropping what was recorded during start-up lets the tests count Java lines from zero.
        game.clearRecords();
    }
    int linesStartingWith(const std::string& prefix) const {
        int found = 0;
        // rfind with position 0 can match only at the start of the line, so text after the prefix
        // is ignored and a match further in does not count.
        for (const std::string& line : game.javaLines()) found += line.rfind(prefix, 0) == 0 ? 1 : 0;
        return found;
    }

    testsupport::GameHarness game;
    PrintScreenManager* photo = PrintScreenManager::getInstance();
};

TEST_F(PrintScreenManagerTest, SavingTwiceWritesOnceAndHandsOverTwice) {
    ASSERT_NE(photo->printScreen(), nullptr);
    photo->savePrintScreen();
    game.advance(0.1);
    EXPECT_EQ(linesStartingWith("java getSDPictures -> "), 1);
    EXPECT_EQ(linesStartingWith("java savePrintScreen"), 0);  // 0.2 s after the request
    // Together with the 0.1 s above this makes 0.25 s, just past the 0.2 s delay.
    game.advance(0.15);
    EXPECT_EQ(linesStartingWith("java savePrintScreen"), 1);
    ASSERT_EQ(game.java().getPicturePaths().size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(game.java().getPicturePaths()[0]));

    photo->savePrintScreen();
    game.advance(0.25);
    EXPECT_EQ(linesStartingWith("java getSDPictures -> "), 1);
    EXPECT_EQ(linesStartingWith("java savePrintScreen"), 2);
}

TEST_F(PrintScreenManagerTest, MailingUsesTheMailCallAndANewSnapshotIsWrittenAgain) {
    photo->printScreen();
    photo->sendEmailPrintScreen();
    game.advance(0.25);
    EXPECT_EQ(linesStartingWith("java sendEmailPrintScreen"), 1);
    EXPECT_EQ(linesStartingWith("java savePrintScreen"), 0);
    // The second snapshot makes the first file out of date, so the save below asks for a path
    // again and the totals become two.
    photo->printScreen();
    photo->savePrintScreen();
    game.advance(0.25);
    EXPECT_EQ(linesStartingWith("java getSDPictures -> "), 2);
    EXPECT_EQ(game.java().getPicturePaths().size(), 2u);
}

TEST_F(PrintScreenManagerTest, EachPressHandsOverWithItsOwnModeEvenWithinTheDelay) {
    photo->printScreen();
    photo->sendEmailPrintScreen();
    game.advance(0.1);
    photo->savePrintScreen();
    // The mail request is due at 0.2 s and the save, made at 0.1 s, at 0.3 s; the clock now
    // reaches 0.4 s, so both have run.
    game.advance(0.3);
    // The first line holds a path that varies, so it is compared with itself; the check fixes the
    // total at three lines and the order of the two hand-overs.
    EXPECT_EQ(game.javaLines(), (std::vector<std::string>{game.javaLines().at(0), "java sendEmailPrintScreen",
                                                          "java savePrintScreen"}));
    EXPECT_EQ(linesStartingWith("java getSDPictures -> "), 1) << "both use the one file";
}

TEST_F(PrintScreenManagerTest, SnapshotShowsOnlyTheBackgroundAndStageLayers) {
    // A white square on the stage and a white cover over the whole window in the overlay layer.
    gametest::addTestPicture("white_square.png", 20, 20);
    platform::Sprite* square = platform::Sprite::create("white_square.png");
    square->setPosition(30, 30);
    game::GameCoreLayer::getInstance()->addChild(square);
    // With the background emptied, a point away from the square should stay transparent, so any
    // alpha there would come from the cover.
    game::GameBgLayer::getInstance()->removeAllChildren();
    gametest::addTestPicture("cover.png", 768, 1024);
    platform::Sprite* cover = platform::Sprite::create("cover.png");
    cover->setPosition(384, 900);
    game::GameUiLayer::getInstance()->addChild(cover);

    platform::RenderTexture* picture = photo->printScreen();
    ASSERT_NE(picture, nullptr);
    platform::RefPtr<platform::Image> pixels = picture->newImage();
    ASSERT_TRUE(pixels && !pixels->isEmpty());
    auto alphaAt = [&](int x, int yFromBottom) {
        // Image rows are counted from the top but scene positions from the bottom: in a picture
        // 1024 high, y = 30 is row 993.
        const int row = pixels->getHeight() - 1 - yFromBottom;
        // Each pixel takes four bytes, with alpha as the last, hence the factor 4 and the offset
        // 3.
        return pixels->getData()[(row * pixels->getWidth() + x) * 4 + 3];
    };
    EXPECT_EQ(alphaAt(30, 30), 255);           // the stage's square
    EXPECT_EQ(alphaAt(700, 900), 0);           // the overlay is not in the photo
    EXPECT_EQ(photo->printScreen(), picture);  // one render texture, drawn anew each time
}

}  // namespace
