// The bride in show mode, as the bridesmaid's stage and the show bring her in:
// character only, dressed and blinking, dragged by her body one finger at a
// time, every other touch left to the stage below.
#include <gtest/gtest.h>

#include "game/core/GameCoreLayer.h"
#include "game/core/GameData.h"
#include "game/stages/dressup/DressUpMediator.h"
#include "game/support/StageProbe.h"
#include "game/toolkit/CategoryButtonMediator.h"
#include "game/toolkit/DressListMediator.h"
#include "support/GameHarness.h"

using game::DressUpMediator;
using platform::Node;
using platform::Vec2;

namespace {

class DressUpShowModeTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.boot());
        game.advance(2.0);
        game::GameData::getInstance()->setNecklaceNum(2);
        below = platform::createAutoreleased<gametest::ProbeStage>();
        game::GameCoreLayer::getInstance()->removeAllChildren();
        game::GameCoreLayer::getInstance()->addScene(below);
        bride = DressUpMediator::create();
        bride->setIsShow(true);
        below->addChild(bride);
        game.frames(1);
    }
    Vec2 girlAt() const { return bride->getGirl()->getPosition(); }
    // A world point on her body: the middle of her dress.
    Vec2 onBody() const {
        Node* dress = bride->getGirl()->getChildByName("dress");
        return dress->getParent()->convertToWorldSpace(dress->getPosition());
    }
    void down(const Vec2& p, int finger = 0) { game.fingerDown(finger, p.x, 1024 - p.y); }
    void move(const Vec2& p, int finger = 0) {
        game.fingerMove(finger, p.x, 1024 - p.y);
        game.frames(1);
    }
    void up(const Vec2& p, int finger = 0) { game.fingerUp(finger, p.x, 1024 - p.y); }

    testsupport::GameHarness game;
    gametest::ProbeStage* below = nullptr;
    DressUpMediator* bride = nullptr;
};

TEST_F(DressUpShowModeTest, SheIsBuiltDressedWithoutListOrButtonsAndHerBubbleHidden) {
    EXPECT_EQ(bride->getList(), nullptr);
    EXPECT_EQ(bride->getButtonPanel(), nullptr);
    EXPECT_EQ(gametest::childOf<game::CategoryButtonMediator>(bride), nullptr);
    EXPECT_EQ(gametest::childOf<game::DressListMediator>(bride), nullptr);
    ASSERT_NE(bride->getBubble(), nullptr);
    EXPECT_FALSE(bride->getBubble()->isVisible());
    Node* necklace = bride->getGirl()->getChildByName("necklace");
    ASSERT_EQ(necklace->getChildren().size(), 1u);
    EXPECT_EQ(necklace->getChildren()[0]->getPictureName(), "necklace2_dress.png");
    EXPECT_EQ(bride->getGirl()->getChildByName("dress")->getChildren()[0]->getPictureName(), "dress4.png");
}

TEST_F(DressUpShowModeTest, SheBlinksEveryTwoSecondsForATenthOfASecond) {
    Node* lids = bride->getGirl()->getChildByName("yanpi");
    ASSERT_NE(lids, nullptr);
    EXPECT_FALSE(lids->isVisible());
    game.advance(1.9);
    EXPECT_FALSE(lids->isVisible());
    game.advance(0.15);
    EXPECT_TRUE(lids->isVisible());
    game.advance(0.1);
    EXPECT_FALSE(lids->isVisible());
}

TEST_F(DressUpShowModeTest, HerBodyFollowsTheFingerAndStaysWhereItIsLeft) {
    const Vec2 start = girlAt();
    const float scale = bride->getReaderUINode()->getScaleX();
    const Vec2 from = onBody();
    down(from);
    move(Vec2(from.x - 100, from.y + 40));
    move(Vec2(from.x - 150, from.y + 60));
    up(Vec2(from.x - 150, from.y + 60));
    EXPECT_NEAR(girlAt().x, start.x - 150 / scale, 0.01);
    EXPECT_NEAR(girlAt().y, start.y + 60 / scale, 0.01);
    EXPECT_EQ(below->began, 0);  // her touch is hers alone

    // A later touch beside her moves nothing and reaches the stage below.
    const Vec2 leftAt = girlAt();
    down(Vec2(5, 1000));
    move(Vec2(300, 900));
    up(Vec2(300, 900));
    EXPECT_EQ(girlAt(), leftAt);
    EXPECT_EQ(below->began, 1);
}

TEST_F(DressUpShowModeTest, ASecondFingerOnHerWhileOneDragsIsRefused) {
    const Vec2 start = girlAt();
    const Vec2 from = onBody();
    down(from, 0);
    down(Vec2(from.x + 20, from.y), 1);  // refused, so the stage below hears it
    EXPECT_EQ(below->began, 1);
    move(Vec2(from.x + 220, from.y), 1);
    EXPECT_EQ(girlAt(), start);
    move(Vec2(from.x + 50, from.y), 0);
    EXPECT_GT(girlAt().x, start.x);
    up(Vec2(from.x + 50, from.y), 0);
    up(Vec2(from.x + 220, from.y), 1);

    // Once the first finger is up another one can take her.
    const Vec2 now = girlAt();
    down(onBody(), 1);
    move(Vec2(onBody().x, onBody().y - 30), 1);
    EXPECT_LT(girlAt().y, now.y);
}

}  // namespace
