// The hair wash played with the mouse: foam, shower, conditioner and towel on
// the bride's hair layer, the hint hand's steps, and what a visit leaves behind.
#include <gtest/gtest.h>

#include "game/app/GameMain.h"
#include "game/core/GameCoreLayer.h"
#include "game/core/GameEffectLayer.h"
#include "game/paint/DrawImageManager.h"
#include "game/stages/beauty/HairMask1ButtonMediator.h"
#include "game/stages/beauty/HairMask1Mediator.h"
#include "game/stages/beauty/HairMaskFixture.h"
#include "platform/scene/Sprite.h"

using game::HairMask1Mediator;
using platform::Vec2;

namespace {

// Screen points over the hair layer (the top of the head), and one on the chin below it.
const Vec2 kHairLeft{260, 200}, kHairRight{500, 200}, kHairMiddle{384, 230}, kChin{384, 560};

class HairMask1Test : public gametest::HairMaskFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_TRUE(game.enterStage(game::SCENE_HAIRMASK1));
    }

    HairMask1Mediator* stage() const {
        return dynamic_cast<HairMask1Mediator*>(game::GameCoreLayer::getInstance()->getUINode());
    }
    size_t bubbles() const { return stage()->getPaoPao()->getChildren().size(); }
    int hairAlpha(Vec2 screen) const {
        return alphaAt(stage()->getHairMask(), HairMask1Mediator::kBlankLayer, screen);
    }
};

TEST_F(HairMask1Test, ShampooRaisesOneBubblePerMoveInsideTheFoamOnly) {
    ASSERT_NE(stage(), nullptr);
    pickUp("famo_1");
    EXPECT_TRUE(playing("mianmo.mp3"));
    game.advance(1.0);  // held still: no moves, no foam
    EXPECT_EQ(bubbles(), 0u);
    moveTo(kChin, 10);  // below the foam area all the way
    EXPECT_EQ(bubbles(), 0u);
    moveTo(kHairMiddle, 1);
    moveTo(kHairRight, 10);
    EXPECT_EQ(bubbles(), 11u);
    release();
    EXPECT_FALSE(playing("mianmo.mp3"));
}

// Minutes of rubbing: the foam stops growing at its cap, and the newest bubbles are the ones kept.
TEST_F(HairMask1Test, LongRubbingKeepsTheFoamAtItsCapWithTheNewestBubbles) {
    pickUp("famo_1");
    moveTo(kHairLeft, 1);
    for (int sweep = 0; sweep < 4; ++sweep) {  // 320 moves over the foam
        moveTo(kHairRight, 40);
        moveTo(kHairLeft, 40);
    }
    EXPECT_EQ(bubbles(), HairMask1Mediator::kMaxPaoPao);
    platform::Node* foam = stage()->getPaoPao();
    const Vec2 newest = foam->getChildren().back()->getPosition();
    const Vec2 finger = foam->convertToNodeSpace(world(kHairLeft));
    EXPECT_NEAR(newest.x, finger.x, 1);
    EXPECT_NEAR(newest.y, finger.y, 1);
    release();
}

TEST_F(HairMask1Test, ABubbleIsPoppedOnlyOnceFullGrown) {
    HairMask1Mediator* wash = stage();
    ASSERT_NE(wash, nullptr);
    const Vec2 at = world(kHairMiddle);
    wash->addPaoPao(at);
    game.frames(3);
    wash->removePaoPao(at);  // still growing
    game.advance(1.0);
    ASSERT_EQ(bubbles(), 1u);
    EXPECT_EQ(wash->getPaoPao()->getChildren()[0]->getOpacity(), 255);
    wash->removePaoPao(at);
    game.advance(0.6);
    EXPECT_EQ(bubbles(), 0u);
}

TEST_F(HairMask1Test, TheShowerPopsTheFoamUnderItsSprayAndRinsesTheHair) {
    pickUp("famo_1");
    moveTo(kHairLeft, 1);  // straight onto the foam's row
    moveTo(kHairRight);
    release();
    game.advance(0.6);
    ASSERT_GT(bubbles(), 0u);
    const int before = hairAlpha(kHairMiddle);
    pickUp("famo_chongxi");
    EXPECT_TRUE(playing("shower.mp3"));
    EXPECT_EQ(sprays(), 1u);
    // The spray falls from the head above the finger: sweep it along the foam's row.
    moveTo({kHairLeft.x, kHairLeft.y + 60});
    moveTo({kHairRight.x, kHairRight.y + 60}, 40);
    moveTo({kHairLeft.x, kHairLeft.y + 60}, 40);
    release();
    EXPECT_FALSE(playing("shower.mp3"));
    EXPECT_EQ(sprays(), 0u);
    game.advance(0.6);
    EXPECT_EQ(bubbles(), 0u);
    EXPECT_GT(hairAlpha({kHairMiddle.x - 40, kHairMiddle.y}), before);
}

TEST_F(HairMask1Test, ConditionerPaintsWhereItPassesAndTheTowelWipesItOff) {
    EXPECT_EQ(hairAlpha(kHairLeft), 0);
    use("famo_2", {kHairLeft, kHairMiddle});
    const int painted = hairAlpha(kHairLeft);
    EXPECT_GT(painted, 100);
    EXPECT_GT(hairAlpha(kHairMiddle), 100);
    EXPECT_EQ(hairAlpha(kHairRight), 0);  // not passed over
    use("famo_cachu", {kHairLeft, kHairMiddle, kHairLeft, kHairMiddle, kHairLeft});
    EXPECT_LT(hairAlpha(kHairLeft), painted / 2);
}

TEST_F(HairMask1Test, TheHintFollowsTheWashOrderAndNeverGoesBack) {
    struct Case {
        std::vector<std::string> tools;
        std::vector<int> steps;       // the hint step after each drag
        std::vector<bool> handShown;  // whether a hand shows after each drag
    };
    const Case cases[] = {
        {{"famo_1", "famo_chongxi", "famo_2", "famo_cachu"}, {2, 3, 4, 4}, {true, true, true, false}},
        // Conditioner first: straight to the towel; shampoo and shower then hint nothing.
        {{"famo_2", "famo_1", "famo_chongxi"}, {4, 4, 4}, {true, false, false}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(game.enterStage(game::SCENE_HAIRMASK1));
        ASSERT_NE(stage(), nullptr);
        EXPECT_EQ(stage()->getHeadStep(), 1);
        EXPECT_NE(stage()->getHead(), nullptr);
        for (size_t i = 0; i < c.tools.size(); ++i) {
            use(c.tools[i], {kHairMiddle});
            EXPECT_EQ(stage()->getHeadStep(), c.steps[i]) << c.tools[i];
            EXPECT_EQ(stage()->getHead() != nullptr, c.handShown[i]) << c.tools[i];
        }
    }
}

TEST_F(HairMask1Test, ComingBackShowsCleanHair) {
    use("famo_2", {kHairLeft, kHairRight});
    ASSERT_GT(hairAlpha(kHairLeft), 100);
    ASSERT_TRUE(game.enterStage(game::SCENE_HAIRMASK1));
    EXPECT_EQ(hairAlpha(kHairLeft), 0);
    EXPECT_EQ(hairAlpha(kHairRight), 0);
    use("famo_2", {kHairLeft});
    EXPECT_EQ(hairAlpha(kHairRight), 0);  // the new stroke paints onto a blank layer
}

TEST_F(HairMask1Test, LeavingMidDragEndsTheDragAsIfTheFingerLifted) {
    pickUp("famo_chongxi");
    moveTo(kHairLeft);
    moveTo(kHairRight);
    ASSERT_TRUE(playing("shower.mp3"));
    ASSERT_EQ(sprays(), 1u);
    ASSERT_TRUE(game.enterStage(game::SCENE_STREET));  // a second finger on the bar, say
    EXPECT_FALSE(playing("shower.mp3"));
    EXPECT_EQ(sprays(), 0u);
    EXPECT_TRUE(game::DrawImageManager::getInstance()->getPendingStamps().empty());
    EXPECT_EQ(game::DrawImageManager::getInstance()->getTargetSprite(), nullptr);
    release();  // the first finger lifts over the street
    ASSERT_TRUE(game.enterStage(game::SCENE_HAIRMASK1));
    EXPECT_EQ(hairAlpha(kHairLeft), 0);
}

}  // namespace
