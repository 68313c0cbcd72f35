// The verdict panel: what it says, the furniture reward it draws at and below
// the room's limits, and its "goBtn", answered once: the gift box with the
// reward after a success, the street after a failure.
#include <gtest/gtest.h>

#include "game/core/GameCoreLayer.h"
#include "game/core/GameData.h"
#include "game/core/GameReaderManager.h"
#include "game/core/GameUiLayer.h"
#include "game/screens/StreetMediator.h"
#include "game/stages/dressup/FriendDressUpFixture.h"
#include "game/stages/dressup/HeZiMediator.h"
#include "game/stages/dressup/TaskFlagMediator.h"
#include "platform/base/Random48.h"
#include "platform/scene/Sprite.h"

using game::GameData;
using game::TaskFlagMediator;
using platform::Node;
using platform::Vec2;

namespace {

// Each test starts from a stage entered through the base fixture and puts the verdict panel up
// itself, so the result is chosen by the test and not earned by dressing anyone. The furniture
// limits live in the shared GameData, which is why the tests read them through maxima() and set
// them through setMaxima().
class TaskFlagTest : public gametest::FriendDressUpFixture {
protected:
    TaskFlagMediator* showVerdict(bool success) {
        TaskFlagMediator* panel = TaskFlagMediator::create();
        // The result is set before the panel joins the layer, and one frame runs before returning,
        // so callers find the cards, the sound and the reward already settled.
        panel->setIsSuccess(success);
        game::GameUiLayer::getInstance()->addSUI(panel);
        game.frames(1);
        return panel;
    }
    Node* panelNode(TaskFlagMediator* panel, const char* name) const {
        return game::GameReaderManager::getNodeFromParent(panel->getReaderUINode(), name);
    }
    void tapGo(TaskFlagMediator* panel) { tapNode(*panelNode(panel, "goBtn"), 0.1); }
    // The order is bed, carpet, curtain, dresser, wardrobe. It has to match setMaxima() and the
    // order of the furniture types counted from DT_JIAJU_BED, because the draw test uses that
    // difference as an index.
    static std::vector<int> maxima() {
        const GameData* d = GameData::getInstance();
        return {d->getJiaJuBedMaxNum(), d->getJiaJuCarpetMaxNum(), d->getJiaJuCurtainMaxNum(),
                d->getJiaJuDresserMaxNum(), d->getJiaJuWardrobeMaxNum()};
    }
    // Needs five entries in the order of maxima(); the indexes are not checked.
    static void setMaxima(const std::vector<int>& m) {
        GameData* d = GameData::getInstance();
        d->setJiaJuBedMaxNum(m[0]);
        d->setJiaJuCarpetMaxNum(m[1]);
        d->setJiaJuCurtainMaxNum(m[2]);
        d->setJiaJuDresserMaxNum(m[3]);
        d->setJiaJuWardrobeMaxNum(m[4]);
    }
};

TEST_F(TaskFlagTest, TheVerdictShowsOneOfItsTwoCardsAndOnlyASuccessWinsFurniture) {
    enterStage(1);
    TaskFlagMediator* lost = showVerdict(false);
    EXPECT_FALSE(panelNode(lost, "friendlike_tishik")->isVisible());
    EXPECT_TRUE(panelNode(lost, "didntlike_tishik")->isVisible());
    EXPECT_EQ(lost->getRewardType(), game::DT_NONE);
    EXPECT_EQ(game.effectCount("notquite.mp3"), 1) << "a gentle not-quite";
    EXPECT_EQ(game.effectCount("delight.mp3"), 0);
    // A lost verdict must leave every kind at its starting 1, which is also the base the count
    // after the win is measured from.
    EXPECT_EQ(maxima(), (std::vector<int>{1, 1, 1, 1, 1}));
    game::GameUiLayer::getInstance()->removeSUI(lost);

    TaskFlagMediator* won = showVerdict(true);
    EXPECT_TRUE(panelNode(won, "friendlike_tishik")->isVisible());
    EXPECT_FALSE(panelNode(won, "didntlike_tishik")->isVisible());
    EXPECT_TRUE(game::isFurniture(won->getRewardType()));
    // The kind drawn stood at 1, so its new piece is number 2, whichever kind it was.
    EXPECT_EQ(won->getRewardNum(), 2);
    EXPECT_TRUE(won->getIsNewPiece());
    EXPECT_EQ(game.effectCount("delight.mp3"), 1);
    EXPECT_EQ(game.effectCount("notquite.mp3"), 1);
    int raised = 0;
    // Sums how far the kinds have risen above 1. Which kind wins is random, but {1, 2, 1, 1, 1}
    // and {1, 1, 1, 1, 2} both give 1.
    for (int m : maxima()) raised += m - 1;
    EXPECT_EQ(raised, 1);
    // Entering the scene again draws no second reward.
    platform::RefPtr<TaskFlagMediator> keep(won);
    // The reference held in keep lets the panel outlive its removal, so the very same object can
    // enter the scene twice.
    won->removeFromParent();
    game::GameUiLayer::getInstance()->addSUI(won);
    game.frames(1);
    raised = 0;
    for (int m : maxima()) raised += m - 1;
    // A second draw would have made this 2.
    EXPECT_EQ(raised, 1);
}

TEST_F(TaskFlagTest, TheDrawRaisesOnlyAKindBelowItsLimit) {
    enterStage(1);
    struct Case {
        std::vector<int> before;
        game::DRESSTYPE only;  // the one kind that can still be raised
    };
    // Every row has four kinds at their limit and one below it. The limit is 3 for each kind but
    // the curtain, which is full at 2, so {2, 3, 2, 3, 3} leaves just the bed.
    const Case cases[] = {
        {{3, 3, 1, 3, 3}, game::DT_JIAJU_CURTAIN},  {{2, 3, 2, 3, 3}, game::DT_JIAJU_BED},
        {{3, 3, 2, 3, 2}, game::DT_JIAJU_WARDROBE}, {{3, 1, 2, 3, 3}, game::DT_JIAJU_CARPET},
        {{3, 3, 2, 2, 3}, game::DT_JIAJU_DRESSER},
    };
    for (const Case& c : cases) {
        // With one kind open the result may not depend on the random sequence, so several seeds
        // must give the same answer.
        for (uint64_t seed : {1u, 7u, 12345u}) {
            platform::Random48::shared().setSeed(seed);
            // Set again for every seed, because the draw before has used up the one open place.
            setMaxima(c.before);
            TaskFlagMediator* panel = TaskFlagMediator::create();
            // The draw is called directly on a panel that was not added to any layer, so it is
            // tested apart from the verdict's cards and sounds.
            panel->onLuckJiaju();
            std::vector<int> after = c.before;
            // For the carpet the index is 1, so {3, 1, 2, 3, 3} must become {3, 2, 2, 3, 3} with
            // reward number 2.
            after[c.only - game::DT_JIAJU_BED] += 1;
            EXPECT_EQ(panel->getRewardType(), c.only);
            EXPECT_EQ(panel->getRewardNum(), after[c.only - game::DT_JIAJU_BED]);
            EXPECT_EQ(maxima(), after);
        }
    }
}

TEST_F(TaskFlagTest, WithTheRoomFullTheRewardIsBedThreeAndNothingChanges) {
    enterStage(1);
    // This is the full room: the curtain's 2 is its limit, the other kinds stop at 3.
    setMaxima({3, 3, 2, 3, 3});
    TaskFlagMediator* panel = showVerdict(true);
    EXPECT_EQ(panel->getRewardType(), game::DT_JIAJU_BED);
    EXPECT_EQ(panel->getRewardNum(), 3);
    EXPECT_FALSE(panel->getIsNewPiece());
    EXPECT_EQ(maxima(), (std::vector<int>{3, 3, 2, 3, 3}));

    // The box shows that bed and says the room has every piece.
    tapGo(panel);
    game::HeZiMediator* box = giftBox();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->getPrize(), nullptr);
    EXPECT_EQ(box->getPrize()->getPictureName(), "bed3_hezi.png");
    const Vec2 centre = game.screenCentre(*box->getReaderUINode()->getChildByName("guanbi"));
    // The prize and the "hezi_all" notice are looked for half a second after this tap, once the
    // box has had time to react.
    game.tap(centre.x, centre.y);
    game.advance(0.5);
    EXPECT_TRUE(game.isShown(*box->getPrize()));
    EXPECT_TRUE(game.isShown("HeZiMediator/hezi_all"));
}

TEST_F(TaskFlagTest, GoAfterASuccessHandsTheRewardToTheBoxOnce) {
    enterStage(1);
    TaskFlagMediator* panel = showVerdict(true);
    // Type, number and limits are copied now, since the panel is expected to be gone after the
    // taps.
    const game::DRESSTYPE type = panel->getRewardType();
    const int num = panel->getRewardNum();
    const std::vector<int> won = maxima();
    // Two fingers on "goBtn" in one frame, then a tap again.
    const Vec2 at = game.screenCentre(*panelNode(panel, "goBtn"));
    game.fingerDown(1, at.x, at.y);
    game.fingerDown(2, at.x, at.y);
    // Both presses are down before this frame runs, so the panel has to answer one and ignore the
    // other.
    game.frames(1);
    game.fingerUp(1, at.x, at.y);
    game.fingerUp(2, at.x, at.y);
    game.tap(at.x, at.y);
    game.frames(2);
    EXPECT_EQ(verdictPanel(), nullptr);
    int boxes = 0;
    for (Node* child : game::GameUiLayer::getInstance()->getChildren()) {
        // Counted over the layer's children, since giftBox() gives back a single box and would not
        // reveal a second one.
        boxes += dynamic_cast<game::HeZiMediator*>(child) ? 1 : 0;
    }
    EXPECT_EQ(boxes, 1);
    ASSERT_NE(giftBox(), nullptr);
    EXPECT_EQ(giftBox()->getRewardType(), type);
    EXPECT_EQ(giftBox()->getRewardNum(), num);
    // Handing the reward over must not draw again, so the limits stay as the verdict left them.
    EXPECT_EQ(maxima(), won);
    // The box stands on the dim background, the button bar stays hidden.
    EXPECT_NE(game::GameUiLayer::getInstance()->getDimBackground(), nullptr);
    EXPECT_FALSE(game.isShown("GameButtonLayer"));
}

TEST_F(TaskFlagTest, GoAfterAFailureLeadsToTheStreetOnce) {
    enterStage(1);
    TaskFlagMediator* panel = showVerdict(false);
    const Vec2 at = game.screenCentre(*panelNode(panel, "goBtn"));
    game.tap(at.x, 50);  // off the button: nothing
    game.frames(1);
    EXPECT_EQ(verdictPanel(), panel);
    game.clearRecords();
    game.tap(at.x, at.y);
    // The second tap falls while the first is still being answered and must not disturb the change
    // to the street.
    game.tap(at.x, at.y);
    // Gives the change of stage time to finish before the current stage is looked up.
    game.advance(1.2);
    EXPECT_EQ(verdictPanel(), nullptr);
    EXPECT_NE(dynamic_cast<game::StreetMediator*>(game::GameCoreLayer::getInstance()->getUINode()), nullptr);
    EXPECT_EQ(game::GameUiLayer::getInstance()->getDimBackground(), nullptr);
}

}  // namespace
