// The show and the wish dialogue: the bride walks in, the two talk one line
// every 3 s, the outfit is judged once at the third line and the verdict comes
// at 8 s (success) or 14 s (failure), clearing the task. A stage left during
// the dialogue takes its timers along and keeps the task pending.
#include <gtest/gtest.h>

#include "game/app/GameMain.h"
#include "game/core/GameCoreLayer.h"
#include "game/core/GameData.h"
#include "game/core/GameOther.h"
#include "game/core/GameUiLayer.h"
#include "game/stages/dressup/DressUpMediator.h"
#include "game/stages/dressup/FriendDressUpFixture.h"
#include "game/stages/dressup/TaskFlagMediator.h"
#include "game/toolkit/CategoryButtonMediator.h"
#include "game/toolkit/DressListMediator.h"
#include "platform/scene/MenuItemImage.h"

using game::GameData;
using platform::Node;

namespace {

class FriendDialogueTest : public gametest::FriendDressUpFixture {
protected:
    // The lines of both bubbles after each tick (bride | bridesmaid), sampled just after it.
    std::vector<std::string> linesUntil(double seconds) {
        std::vector<std::string> lines;
        lines.push_back(brideLine() + "|" + friendLine());
        for (double t = 3; t <= seconds; t += 3) {
            game.advance(3);
            lines.push_back(brideLine() + "|" + friendLine());
        }
        return lines;
    }
    void dressForChurch() {  // dress 6, bag 3, shoes 2 (hand-held 5 misses): 75
        wear({{game::DT_FRIEND_DRESS, 6},
              {game::DT_FRIEND_COAT, 0},
              {game::DT_FRIEND_PANTS, 0},
              {game::DT_FRIEND_BAG, 3},
              {game::DT_FRIEND_SHOES, 2},
              {game::DT_FRIEND_SHOUCHI, 5}});
    }
};

TEST_F(FriendDialogueTest, ShowBringsTheBrideInAndSendsThePanelsOutOfTheWindow) {
    enterStage(1);
    pressShow();
    game.advance(0.6);
    game::DressUpMediator* bride = stage()->getBride();
    ASSERT_NE(bride, nullptr);
    EXPECT_TRUE(bride->getIsShow());
    // 250 units right of the bridesmaid, whose scene stands in the window's middle (both brought
    // into the window together).
    const float aside =
        stage()->getReaderUINode()->getPositionX() - game::GameOther::getWindowSize().width / 2;
    EXPECT_NEAR(bride->getPositionX() - aside, 250 * game::GameOther::getWindowSmallScale(), 0.5f);
    EXPECT_FALSE(stage()->getShowButton()->isVisible());
    EXPECT_TRUE(stage()->getIsShow());
    Node* buttons = stage()->getButtonPanel()->getReaderUINode();
    for (Node* child : buttons->getChildren()) EXPECT_TRUE(isOffScreen(*child)) << child->getName();

    // Both can now be dragged by their bodies.
    Node* girl = stage()->getGirl();
    const platform::Vec2 before = girl->getPosition();
    const platform::Vec2 at = game.screenCentre(*girl->getChildByName("coat"));
    game.drag(at.x, at.y, at.x - 100, at.y, 0.3);
    game.advance(0.1);
    EXPECT_LT(girl->getPositionX(), before.x - 20);
}

TEST_F(FriendDialogueTest, AMetTaskSaysLetsGoAtSixSecondsAndTheVerdictComesAtEight) {
    enterStage(1);
    dressForChurch();
    pressShow();
    game.frames(1);
    EXPECT_EQ(linesUntil(6), (std::vector<std::string>{"g_pretty_1|", "|f_thanks_1", "g_go_1|"}));
    game.advance(1.9);  // 7.9 s
    EXPECT_EQ(verdictPanel(), nullptr);
    EXPECT_EQ(GameData::getInstance()->getTaskNum(), 1);
    game.advance(0.2);  // 8.1 s
    ASSERT_NE(verdictPanel(), nullptr);
    EXPECT_TRUE(verdictPanel()->getIsSuccess());
    EXPECT_EQ(GameData::getInstance()->getTaskNum(), 0);
    EXPECT_FALSE(stage()->isDialogueRunning());
    EXPECT_EQ(brideLine(), "g_go_1");  // ticks 4 and 5 never come
    game.advance(10);
    EXPECT_EQ(brideLine() + "|" + friendLine(), "g_go_1|");
}

TEST_F(FriendDialogueTest, AMissedTaskNamesThePlaceAndTheVerdictComesAtFourteen) {
    struct Case {
        int task;
        std::string friendPlace, bridePlace;
    };
    const Case cases[] = {{1, "f_church_2", "g_church_2"},
                          {2, "f_seaside_2", "g_seaside_2"},
                          {3, "f_shopping_2", "g_shopping_2"},
                          {0, "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.task);
        GameData::getInstance()->setFriendShoesNum(0);
        enterStage(c.task);  // top 1 and trousers 1: shopping scores 40, the others less
        const double shown = game.time();
        pressShow();
        game.frames(1);
        EXPECT_EQ(linesUntil(12), (std::vector<std::string>{"g_pretty_1|", "|f_thanks_1", "|f_but_2",
                                                            "|" + c.friendPlace, c.bridePlace + "|"}));
        game.advance(shown + 13.9 - game.time());
        EXPECT_EQ(verdictPanel(), nullptr);
        game.advance(0.2);
        ASSERT_NE(verdictPanel(), nullptr);
        EXPECT_FALSE(verdictPanel()->getIsSuccess());
        EXPECT_EQ(GameData::getInstance()->getTaskNum(), 0);
        game::GameUiLayer::getInstance()->removeSUI(verdictPanel());
    }
}

TEST_F(FriendDialogueTest, TheOutfitIsJudgedOnceAtTheThirdLine) {
    enterStage(1);
    pressShow();
    game.advance(6.1);  // "but": not met
    EXPECT_EQ(friendLine(), "f_but_2");
    dressForChurch();  // too late: the verdict keeps what the bridesmaid said
    game.advance(8.0);
    ASSERT_NE(verdictPanel(), nullptr);
    EXPECT_FALSE(verdictPanel()->getIsSuccess());
}

TEST_F(FriendDialogueTest, PressingShowAgainChangesNothing) {
    enterStage(1);
    pressShow();
    game.advance(0.1);
    game::DressUpMediator* bride = stage()->getBride();
    stage()->onShow(nullptr);
    game.advance(3.0);
    EXPECT_EQ(stage()->getBride(), bride);
    EXPECT_EQ(stage()->getTickCount(), 2);
    EXPECT_EQ(game.effectCount("showstart.mp3"), 1) << "the show's start is heard once";
}

// Leaving during the dialogue or during the 2 s before the verdict: the next stage gets no verdict
// over it and the task stays pending.
TEST_F(FriendDialogueTest, LeavingDuringTheDialogueRaisesNoVerdictAndKeepsTheTask) {
    struct Case {
        const char* name;
        double after;  // seconds after the show
        void (*leave)();
    };
    const Case cases[] = {
        {"home during the lines", 4.0, [] { game::GameMain::getInstance()->onHome(true); }},
        {"reset in the last 2 s", 7.5, [] { game::GameMain::getInstance()->onFriendDressup(); }},
        {"street in the last 2 s", 13.8, [] { game::GameMain::getInstance()->onStreet(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enterStage(2);
        if (c.after < 10) dressForChurch();  // met only for the church: task 2 fails at 14 s
        GameData::getInstance()->setTaskNum(c.after < 10 ? 1 : 2);
        pressShow();
        game.advance(c.after);
        c.leave();
        game.advance(20);
        EXPECT_EQ(verdictPanel(), nullptr);
        EXPECT_NE(GameData::getInstance()->getTaskNum(), 0);
    }
}

class FriendDialogueTallTest : public gametest::FriendDressUpFixture {
protected:
    FriendDialogueTallTest() : FriendDressUpFixture(600, 1400) {}
};

// On a tall window 200 design units would leave the buttons on screen.
TEST_F(FriendDialogueTallTest, TheButtonsLeaveTheWindowAndCannotChangeTheOutfit) {
    enterStage(3);
    pressShow();
    game.advance(0.6);
    Node* buttons = stage()->getButtonPanel()->getReaderUINode();
    for (Node* child : buttons->getChildren()) {
        if (child->getName() == game::CategoryButtonMediator::kButtonName) {
            EXPECT_TRUE(isOffScreen(*child)) << "button " << child->getTag();
        }
    }
    Node* first = buttons->getChildren().front();
    const platform::Vec2 at = game.screenCentre(*first);
    game.tap(std::max(at.x, 5.0f), at.y);
    game.advance(0.5);
    EXPECT_EQ(stage()->getListPanel()->getCurrentDressType(), game::DT_NONE);
}

}  // namespace

namespace {

// Window sizes in pixels: the design size and a tall phone.
class FriendBubbleTest : public gametest::FriendDressUpFixture,
                         public testing::WithParamInterface<std::pair<int, int>> {
protected:
    FriendBubbleTest() : FriendDressUpFixture(GetParam().first, GetParam().second) {}

    // The bubble's frame, the one picture of "duihua" drawn for every line.
    static const Node* frameOf(const Node* bubble) {
        for (const Node* child : bubble->getChildren()) {
            const std::string& name = child->getName();
            if (name.size() > 4 && name.compare(name.size() - 4, 4, "huak") == 0) return child;
        }
        return nullptr;
    }
    void expectClearOfTheBar(const Node* bubble) {
        const Node* frame = frameOf(bubble);
        ASSERT_NE(frame, nullptr);
        const platform::Rect box = worldBox(*frame);
        const platform::Rect window(0, 0, static_cast<float>(width_), static_cast<float>(height_));
        EXPECT_TRUE(window.containsPoint({box.getMinX(), box.getMinY()}) &&
                    window.containsPoint({box.getMaxX(), box.getMaxY()}))
            << "bubble " << box.getMinX() << "," << box.getMinY() << " " << box.size.width << "x"
            << box.size.height;
        const Node* setup = game.find("GameButtonLayer/setup");
        ASSERT_NE(setup, nullptr);
        EXPECT_FALSE(box.intersectsRect(worldBox(*setup)));
    }
};

// Both lines can be read and the bar's button still pressed.
TEST_P(FriendBubbleTest, TheBubblesLeaveTheSettingsButtonClear) {
    enterStage(1);
    pressShow();
    game.advance(0.6);
    ASSERT_EQ(brideLine(), "g_pretty_1");
    expectClearOfTheBar(stage()->getBride()->getBubble());
    game.advance(3);
    ASSERT_EQ(friendLine(), "f_thanks_1");
    expectClearOfTheBar(stage()->getBubble());
    const platform::Rect thanks = worldBox(*frameOf(stage()->getBubble()));
    game.advance(3);  // her next line, in the same place
    ASSERT_EQ(friendLine(), "f_but_2");
    const platform::Rect but = worldBox(*frameOf(stage()->getBubble()));
    EXPECT_FLOAT_EQ(but.getMinX(), thanks.getMinX());
    EXPECT_FLOAT_EQ(but.getMinY(), thanks.getMinY());
    EXPECT_FLOAT_EQ(but.size.width, thanks.size.width);
}

INSTANTIATE_TEST_SUITE_P(Windows, FriendBubbleTest,
                         testing::Values(std::pair{768, 1024}, std::pair{1080, 2340}));

}  // namespace
