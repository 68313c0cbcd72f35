// The button bar as a player meets it: which buttons each stage shows, folding the
// menu out and in (also by touching the stage), muting, and where reset, next,
// home, the camera and exit lead.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/app/GameLoader.h"
#include "game/core/GameCoreLayer.h"
#include "game/core/GameMediator.h"
#include "game/core/GameSoundManager.h"
#include "game/core/GameUiLayer.h"
#include "game/support/StageProbe.h"
#include "game/ui/GameButtonLayer.h"
#include "game/ui/PrintScreen.h"
#include "game/ui/YesNoMediator.h"
#include "platform/scene/Sprite.h"
#include "support/GameHarness.h"

using game::GameButtonLayer;
using game::SCENETYPE;
using platform::Node;
using platform::Vec2;

namespace {

using gametest::childOf;
using gametest::ProbeStage;

// A stage that claims every touch and counts what it hears.
int countLines(const std::vector<std::string>& lines, const std::string& prefix) {
    // Matching by prefix lets a recorded line count even when more text follows the given part;
    // pass kClick to count the ordinary button clicks.
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& line) { return line.starts_with(prefix); }));
}

// The recorded line of the ordinary button click. Tests count it both ways: one per press that
// clicks, none where the bar must stay silent or plays another sound.
const std::string kClick = "audio effect buttonup.mp3";

// gtest builds a new fixture object for each test, so each one starts its own harness and boots
// its own game. The helpers look nodes up by path or type on every call instead of keeping
// pointers, since loading a stage or opening a panel changes the tree between steps.
class GameButtonLayerTest : public testing::Test {
protected:
    // The order matters: boot, let the title screen's curtain go, then clear the records. A
    // curtain left from the start would be found by loader() and taken for one that a button
    // raised, and sounds from the start would add to the counts.
    void SetUp() override {
        ASSERT_TRUE(game.boot());
        game.advance(1.8);  // the title screen, without curtain
        ASSERT_EQ(loader(), nullptr);
        game.clearRecords();
    }

    static GameButtonLayer* bar() { return GameButtonLayer::getInstance(); }
    // Also finds buttons that are hidden at the moment, which is why tests can ask the result for
    // isVisible() and expect false.
    Node* button(const std::string& name) const { return game.find("GameButtonLayer/" + name); }
    // Goes through a real tap on the node, not a call of the handler. ASSERT_TRUE needs a void
    // function and leaves only this helper when it fails; the calling test runs on with the
    // failure recorded.
    void press(const std::string& name) { ASSERT_TRUE(game.tapNode("GameButtonLayer/" + name)) << name; }
    // Null while no stage change is under way, so this doubles as the check whether a button led
    // anywhere.
    game::GameLoader* loader() const { return childOf<game::GameLoader>(game::GameUiLayer::getInstance()); }
    // Counts since the last clearRecords(), so clear after openMenuOn() or the press on "setup" is
    // included.
    int clicks() const { return countLines(game.audioLines(), kClick); }
    // The bar set up for `type` with its menu folded out and come to rest.
    void openMenuOn(SCENETYPE type) {
        // The type comes first because it decides which menus are shown; on a type without the
        // left menu there would be nothing to unfold.
        bar()->setButtonType(type);
        press("setup");
        game.advance(0.6);
        ASSERT_TRUE(bar()->isMenuOpen());
    }
    // The returned pointer is borrowed: the core layer keeps the stage in the tree. Hold a RefPtr
    // instead if the stage may be removed before its counters are read.
    ProbeStage* addProbeStage() {
        auto* probe = platform::createAutoreleased<ProbeStage>();
        game::GameCoreLayer::getInstance()->addScene(probe);
        return probe;
    }
    // A point in design units from the upper-left corner, in window coordinates (768 x 1024).
    static Vec2 at(float x, float y) { return Vec2(x, 1024 - y); }

    testsupport::GameHarness game;
};

// One row per assigned stage type. No row has both next and exit: the two stages with a following
// step show next, and the later ones with a right menu show exit.
TEST_F(GameButtonLayerTest, EachStageTypeShowsItsMenusAndRightButton) {
    struct Row {
        int type;
        bool left, right, next, exit;
    };
    const Row rows[] = {
        {game::SCENE_LOGO, false, false, false, false},
        {game::SCENE_HOME, false, false, false, false},
        {game::SCENE_STREET, true, false, false, false},
        {game::SCENE_FRIENDDRESSUP, true, false, false, false},
        {game::SCENE_HAIRMASK1, true, true, true, false},
        {game::SCENE_MASK, true, true, true, false},
        {game::SCENE_HAIRMASK2, true, true, false, true},
        {game::SCENE_MAKEUP, true, true, false, true},
        {game::SCENE_DRESSUP, true, true, false, true},
        {game::SCENE_MANDRESSUP, true, true, false, true},
        {game::SCENE_SHOW, true, true, false, true},
    };
    // All rows run on the same bar, so each one also checks that the former type's buttons are
    // taken away. Going from SCENE_MASK to SCENE_HAIRMASK2, for example, must hide next and show
    // exit.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        bar()->setButtonType(static_cast<SCENETYPE>(row.type));
        EXPECT_EQ(bar()->getButtonType(), row.type);
        EXPECT_EQ(game.isShown("GameButtonLayer/left_menu"), row.left);
        EXPECT_EQ(game.isShown("GameButtonLayer/right_menu"), row.right);
        EXPECT_EQ(button("next")->isVisible(), row.next);
        EXPECT_EQ(button("exit")->isVisible(), row.exit);
    }
    // Unassigned values keep the menus as they were but show no right button.
    for (int unassigned : {4, 7}) {
        // Starts from a type with both menus and exit showing. Only then do the checks below tell
        // "menus left as they were" from "menus never shown", and prove that exit was switched
        // off.
        bar()->setButtonType(game::SCENE_SHOW);
        bar()->setButtonType(static_cast<SCENETYPE>(unassigned));
        EXPECT_EQ(bar()->getButtonType(), unassigned);
        EXPECT_TRUE(game.isShown("GameButtonLayer/left_menu"));
        EXPECT_TRUE(game.isShown("GameButtonLayer/right_menu"));
        EXPECT_FALSE(button("exit")->isVisible());
        EXPECT_FALSE(button("next")->isVisible());
    }
}

TEST_F(GameButtonLayerTest, MenuFoldsOutWithOvershootAndBackAfterPullingBack) {
    bar()->setButtonType(game::SCENE_STREET);
    // Folded: everything lies under setup, which is on top.
    for (const char* name : {"home", "sound_on", "reset", "camera"})
        EXPECT_EQ(button(name)->getPosition(), at(50, 150));
    EXPECT_FALSE(button("close")->isVisible());
    EXPECT_FALSE(button("sound_off")->isVisible());

    press("setup");
    EXPECT_EQ(clicks(), 1);
    EXPECT_FALSE(button("setup")->isVisible());
    EXPECT_TRUE(button("close")->isVisible());
    // y grows upwards, so the lowest value is the farthest way down. The camera travels from y =
    // 1024 - 150 = 874 to 1024 - 450 = 574, and the overshoot counts only if some frame is below
    // 569. Starting at the window's top lets the first frame replace the value.
    float lowest = 1024;
    for (int frame = 0; frame < 36; ++frame) {
        game.frames(1);
        lowest = std::min(lowest, button("camera")->getPositionY());
    }
    EXPECT_LT(lowest, at(50, 450).y - 5);  // the back-out ease overshoots the open place
    // Home goes 100 units to the right of the corner, the others go down in steps of 100. The two
    // sound buttons share one place because only one of them shows at a time, and close takes the
    // place where setup was.
    const struct {
        const char* name;
        Vec2 open;
    } open[] = {{"home", at(150, 150)}, {"sound_on", at(50, 250)}, {"sound_off", at(50, 250)},
                {"reset", at(50, 350)}, {"camera", at(50, 450)},   {"close", at(50, 150)}};
    for (const auto& place : open) {
        EXPECT_NEAR(button(place.name)->getPositionX(), place.open.x, 0.01) << place.name;
        EXPECT_NEAR(button(place.name)->getPositionY(), place.open.y, 0.01) << place.name;
    }

    press("close");
    EXPECT_EQ(clicks(), 2);
    EXPECT_TRUE(button("setup")->isVisible());
    EXPECT_FALSE(button("close")->isVisible());
    // Must be set back: the low point of the unfolding would otherwise satisfy the next check
    // without the folding having pulled away at all.
    lowest = 1024;
    for (int frame = 0; frame < 36; ++frame) {
        game.frames(1);
        lowest = std::min(lowest, button("camera")->getPositionY());
    }
    EXPECT_LT(lowest, at(50, 450).y - 5);  // the back-in ease first pulls away from the corner
    for (const char* name : {"home", "sound_on", "reset", "camera"}) {
        EXPECT_NEAR(button(name)->getPositionY(), at(50, 150).y, 0.01) << name;
        EXPECT_NEAR(button(name)->getPositionX(), at(50, 150).x, 0.01) << name;
    }
}

TEST_F(GameButtonLayerTest, ExitAndNextPulseEveryFewSeconds) {
    bar()->setButtonType(game::SCENE_MASK);
    // Both start values lie outside the pulse's range, so the first frame replaces them. The
    // frames sampled have to include both ends of the swing, 0.9 and 1.1.
    float smallest = 2, largest = 0;
    for (int frame = 0; frame < 150; ++frame) {
        game.frames(1);
        smallest = std::min(smallest, button("next")->getScale());
        largest = std::max(largest, button("next")->getScale());
    }
    EXPECT_NEAR(smallest, 0.9f, 0.02);
    EXPECT_NEAR(largest, 1.1f, 0.02);
}

TEST_F(GameButtonLayerTest, TouchingTheStageFoldsAnOpenMenuAndStillReachesTheStage) {
    openMenuOn(game::SCENE_STREET);
    ProbeStage* stage = addProbeStage();
    // Drops the click of "setup", so the one click counted below belongs to the folding.
    game.clearRecords();

    // The open buttons are centred no farther right than x = 150, so a tap at x = 400 lands on the
    // stage and not on the bar.
    game.tap(400, 600);
    EXPECT_EQ(stage->began, 1);
    EXPECT_EQ(stage->ended, 1);
    EXPECT_FALSE(bar()->isMenuOpen());
    EXPECT_EQ(clicks(), 1);
    game.advance(0.6);
    EXPECT_NEAR(button("camera")->getPositionY(), at(50, 150).y, 0.01);

    // Folded already: the stage still hears the touch, the bar stays silent.
    game.tap(400, 600);
    // The probe's counters and the records run on from the first tap: began goes from 1 to 2,
    // while the clicks stay at 1.
    EXPECT_EQ(stage->began, 2);
    EXPECT_EQ(clicks(), 1);
}

TEST_F(GameButtonLayerTest, SoundButtonsMuteAndRestoreTheMusicWithTheMenuOpen) {
    openMenuOn(game::SCENE_STREET);
    ProbeStage* stage = addProbeStage();
    game.clearRecords();

    press("sound_on");
    // Exactly two lines with the pause as the last one: the click is played before the sound is
    // muted, so the player still hears the press.
    EXPECT_EQ(game.audioLines().size(), 2u);
    EXPECT_EQ(countLines(game.audioLines(), kClick), 1);
    EXPECT_EQ(game.audioLines().back(), "audio pauseMusic");
    EXPECT_TRUE(game::GameSoundManager::getInstance()->getIsPauseSound());
    EXPECT_TRUE(button("sound_off")->isVisible());
    EXPECT_FALSE(button("sound_on")->isVisible());
    EXPECT_TRUE(bar()->isMenuOpen());
    EXPECT_EQ(stage->began, 0);  // the bar's own buttons do not reach the stage

    // Leaves only what "sound_off" causes, so the whole list can be compared and an extra click
    // would show up.
    game.clearRecords();
    press("sound_off");
    // The click is asked for while still muted, so only the music is heard coming back.
    EXPECT_EQ(game.audioLines(), std::vector<std::string>{"audio resumeMusic"});
    EXPECT_FALSE(game::GameSoundManager::getInstance()->getIsPauseSound());
    EXPECT_TRUE(button("sound_on")->isVisible());
    EXPECT_FALSE(button("sound_off")->isVisible());
    EXPECT_TRUE(bar()->isMenuOpen());
}

// Each row presses a real button and reads the target from the curtain it raises. Reset loads the
// stage's own type again, next goes one stage on, and home always leads to SCENE_HOME here.
TEST_F(GameButtonLayerTest, ResetNextAndHomeLeadWhereTheStageTypeSays) {
    struct Row {
        SCENETYPE type;
        const char* button;
        SCENETYPE loads;
    };
    const Row rows[] = {
        {game::SCENE_STREET, "reset", game::SCENE_STREET},
        {game::SCENE_HAIRMASK1, "reset", game::SCENE_HAIRMASK1},
        {game::SCENE_HAIRMASK2, "reset", game::SCENE_HAIRMASK2},
        {game::SCENE_MASK, "reset", game::SCENE_MASK},
        {game::SCENE_MAKEUP, "reset", game::SCENE_MAKEUP},
        {game::SCENE_DRESSUP, "reset", game::SCENE_DRESSUP},
        {game::SCENE_FRIENDDRESSUP, "reset", game::SCENE_FRIENDDRESSUP},
        {game::SCENE_MANDRESSUP, "reset", game::SCENE_MANDRESSUP},
        {game::SCENE_SHOW, "reset", game::SCENE_SHOW},
        {game::SCENE_HAIRMASK1, "next", game::SCENE_HAIRMASK2},
        {game::SCENE_MASK, "next", game::SCENE_MAKEUP},
        {game::SCENE_DRESSUP, "home", game::SCENE_HOME},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.button) + " on " + std::to_string(row.type));
        // Needed in every row, also for next, because the press in the row before folded the menu
        // and loaded another stage.
        openMenuOn(row.type);
        game.clearRecords();
        press(row.button);
        EXPECT_EQ(clicks(), 1);
        EXPECT_FALSE(bar()->isMenuOpen());
        game::GameLoader* curtain = loader();
        ASSERT_NE(curtain, nullptr);
        EXPECT_EQ(curtain->getLoaderType(), row.loads);
        EXPECT_TRUE(curtain->getIsLogo());
        // Lets the curtain finish. If it were still there, loader() would hand the next row this
        // row's curtain and its target would be compared with the wrong type.
        game.advance(1.2);
        ASSERT_EQ(loader(), nullptr);
    }
}

TEST_F(GameButtonLayerTest, ResetAndNextDoNothingButFoldWhereTheyHaveNoTarget) {
    // The handlers are called directly because these types do not offer the buttons: logo and home
    // show no menus, street and show have no next. The sender passed is null, so onReset and
    // onNext must work without it.
    const struct {
        SCENETYPE type;
        void (GameButtonLayer::*action)(platform::Ref*);
    } rows[] = {{game::SCENE_LOGO, &GameButtonLayer::onReset},
                {game::SCENE_HOME, &GameButtonLayer::onReset},
                {game::SCENE_STREET, &GameButtonLayer::onNext},
                {game::SCENE_SHOW, &GameButtonLayer::onNext}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        // Opened on the street, as logo and home show no left menu to unfold; the type under test
        // is set afterwards.
        openMenuOn(game::SCENE_STREET);
        bar()->setButtonType(row.type);
        (bar()->*row.action)(nullptr);
        EXPECT_EQ(loader(), nullptr);
        EXPECT_FALSE(bar()->isMenuOpen());
    }
}

TEST_F(GameButtonLayerTest, CameraOpensThePhotoPanelWithItsOwnSound) {
    openMenuOn(game::SCENE_DRESSUP);
    game.clearRecords();
    press("camera");
    // The camera replaces the usual click by its own effect, so a press must not give both.
    EXPECT_EQ(clicks(), 0);
    EXPECT_EQ(countLines(game.audioLines(), "audio effect takephotos.mp3"), 1);
    EXPECT_NE(childOf<game::PrintScreen>(game::GameUiLayer::getInstance()), nullptr);
    EXPECT_NE(game::GameUiLayer::getInstance()->getDimBackground(), nullptr);
    // The bar gives way to the panel and folds as well, so it is not found open when it comes
    // back.
    EXPECT_FALSE(bar()->isVisible());
    EXPECT_FALSE(bar()->isMenuOpen());
}

TEST_F(GameButtonLayerTest, ExitFoldsTheMenuAndAsksTheQuestion) {
    openMenuOn(game::SCENE_SHOW);
    game.clearRecords();
    press("exit");
    EXPECT_EQ(clicks(), 1);
    EXPECT_FALSE(bar()->isMenuOpen());
    EXPECT_FALSE(bar()->isVisible());
    EXPECT_NE(childOf<game::YesNoMediator>(game::GameUiLayer::getInstance()), nullptr);
    EXPECT_NE(game::GameUiLayer::getInstance()->getDimBackground(), nullptr);
    // Exit alone loads nothing; no curtain may appear while the question is still unanswered.
    EXPECT_EQ(loader(), nullptr);
}

TEST_F(GameButtonLayerTest, AHiddenBarLeavesItsOpenMenuAlone) {
    openMenuOn(game::SCENE_STREET);
    game.clearRecords();
    // The same tap at (400, 600) folds the menu when the bar is visible, so being hidden is the
    // only difference tested here.
    bar()->setVisible(false);  // as under a curtain started by the stage itself
    game.tap(400, 600);
    EXPECT_TRUE(bar()->isMenuOpen());
    EXPECT_EQ(clicks(), 0);
    bar()->setVisible(true);
}

}  // namespace
