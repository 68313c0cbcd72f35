// The groom in show mode, as the wedding show brings him in: the figure only,
// dressed, dragged by his body while he is visible, every other touch left to
// the stage below.
#include <gtest/gtest.h>

#include "game/core/GameCoreLayer.h"
#include "game/core/GameData.h"
#include "game/core/GameOther.h"
#include "game/stages/dressup/ManDressUpMediator.h"
#include "game/support/StageProbe.h"
#include "support/GameHarness.h"

using game::ManDressUpMediator;
using platform::Node;
using platform::Vec2;

namespace {

// Puts the groom on a probe stage whose "began" counter shows which touches he let through.
class ManDressUpShowModeTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.boot());
        game.advance(2.0);
        // Set before he is created, so that he is dressed from it; the first test looks for tie 3.
        game::GameData::getInstance()->setManTieNum(3);
        below = platform::createAutoreleased<gametest::ProbeStage>();
        // Clears away the title screen, leaving the probe as the stage beneath him.
        game::GameCoreLayer::getInstance()->removeAllChildren();
        game::GameCoreLayer::getInstance()->addScene(below);
        groom = ManDressUpMediator::create();
        // Show mode is chosen before he joins the stage, so he enters it without the room, panels
        // and buttons.
        groom->setIsShow(true);
        below->addChild(groom);
        groom->setPositionX(250);
        game.frames(1);
    }
    // The coat's position is in its parent's space, so the parent converts it, not the coat
    // itself.
    Vec2 onBody() const {
        Node* coat = groom->getGirl()->getChildByName("coat");
        return coat->getParent()->convertToWorldSpace(coat->getPosition());
    }
    // Takes world coordinates, whose y grows upwards, while touches count y from the top of the
    // 1024-high window: world y 500 is sent as 524. The move is cut into five steps with a frame
    // each, so (-90, 60) goes by (-18, 12) a step, and the finger lifts where the last step ended.
    void drag(const Vec2& from, const Vec2& by) {
        game.touchDown(from.x, 1024 - from.y);
        game.frames(1);
        for (int step = 1; step <= 5; ++step) {
            game.touchMove(from.x + by.x * static_cast<float>(step) / 5,
                           1024 - (from.y + by.y * static_cast<float>(step) / 5));
            game.frames(1);
        }
        game.touchUp(from.x + by.x, 1024 - (from.y + by.y));
        game.frames(1);
    }

    testsupport::GameHarness game;
    // Both are owned by the scene tree once added, so the fixture does not delete them.
    gametest::ProbeStage* below = nullptr;
    ManDressUpMediator* groom = nullptr;
};

TEST_F(ManDressUpShowModeTest, HeIsBuiltDressedWithoutRoomPanelsOrButtons) {
    ASSERT_NE(groom->getGirl(), nullptr);
    EXPECT_EQ(groom->getRoom(), nullptr);
    EXPECT_EQ(groom->getListPanel(), nullptr);
    EXPECT_EQ(groom->getButtonPanel(), nullptr);
    EXPECT_EQ(groom->getRoomButton(), nullptr);
    EXPECT_EQ(groom->getChildren().size(), 1u);  // his scene file alone
    Node* tie = groom->getGirl()->getChildByName("tie");
    ASSERT_EQ(tie->getChildren().size(), 1u);
    EXPECT_EQ(tie->getChildren().front()->getPictureName(), "tie3_man.png");
    // No coat number was set here, so he wears coat 1.
    EXPECT_EQ(groom->getGirl()->getChildByName("coat")->getChildren().front()->getPictureName(),
              "coat1_man.png");
}

TEST_F(ManDressUpShowModeTest, HisBodyFollowsTheFingerAndOtherTouchesPassThrough) {
    const Vec2 start = groom->getGirl()->getPosition();
    // The finger moves in world units but the figure's position is in its parent's, so the
    // distance is divided by the scale: at a scale of 0.5, 90 across would be 180 in position.
    const float scale = game::GameOther::getNodeToParentScale(groom->getGirl()).x;
    drag(onBody(), Vec2(-90, 60));
    EXPECT_NEAR(groom->getGirl()->getPositionX(), start.x - 90 / scale, 0.01);
    EXPECT_NEAR(groom->getGirl()->getPositionY(), start.y + 60 / scale, 0.01);
    // Zero because he took the touch himself. The counter is not reset between drags, so it reads
    // 1 and then 2 below.
    EXPECT_EQ(below->began, 0);

    // A touch beside him reaches the stage below and moves nothing.
    const Vec2 moved = groom->getGirl()->getPosition();
    drag(Vec2(60, 500), Vec2(40, 40));
    EXPECT_EQ(groom->getGirl()->getPosition(), moved);
    EXPECT_EQ(below->began, 1);

    // Hidden, as the show hides the figures not chosen, he takes no touch.
    groom->setVisible(false);
    // Starts on his body again, so only his being hidden can explain why the touch passes through.
    drag(onBody(), Vec2(30, 30));
    EXPECT_EQ(groom->getGirl()->getPosition(), moved);
    EXPECT_EQ(below->began, 2);
}

}  // namespace
