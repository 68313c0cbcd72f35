// What `expect` means: each word checked against a small scene (or the game, for
// the stage), the sounds and Java calls of the steps since the previous group of
// expectations, pixels compared with a kept shot, layouts that follow the game's
// scale rules at other window shapes, and a run that names every failed line and
// ends with status 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/app/AppDelegate.h"
#include "game/app/GameMain.h"
#include "host/headless/HeadlessRunner.h"
#include "platform/TestScratch.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/java/JavaBridge.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "support/GameHarness.h"

namespace {

// A panel holding the picture "dui.png" (its tick), near the top-left of the window.
class ExpectationCheckerTest : public testsupport::GameFixture {
protected:
    // The base fixture's SetUp has to come first, since scene() and frames() work on the game it
    // starts. The closing frame lets the new nodes go through one tick before a test asks about
    // them.
    void SetUp() override {
        GameFixture::SetUp();
        panel = platform::Node::create();
        panel->setName("panel");
        scene()->addChild(panel);
        tick = platform::Sprite::create("dui.png");
        ASSERT_NE(tick, nullptr);
        tick->setName("tick");
        tick->setPosition(100, 1024 - 60);  // 60 pixels below the top
        panel->addChild(tick);
        frames(1);
    }

    // Both point into the scene built by SetUp; the tests change the nodes through them and never
    // delete them.
    platform::Node* panel = nullptr;
    platform::Sprite* tick = nullptr;
};

// An expectation that holds gives an empty string; otherwise the text says what was found instead.
// The empty string is therefore the pass value throughout these tests.
TEST_F(ExpectationCheckerTest, ShownAndHiddenFollowWhatThePlayerCanSee) {
    EXPECT_EQ(expect("shown panel/tick"), "");
    EXPECT_EQ(expect("shown tick"), "") << "the unnamed levels between need not be written";
    EXPECT_EQ(expect("hidden tick"), "found it shown");
    EXPECT_EQ(expect("shown panel/nothing"), "found no node panel/nothing");
    EXPECT_EQ(expect("hidden nothing"), "found no node nothing") << "a mistyped path never passes";

    // Hiding the parent is enough to make the tick count as hidden, and the answer names the
    // panel, the node that is the cause, rather than the tick that was asked about.
    panel->setVisible(false);
    EXPECT_EQ(expect("shown tick"), "found panel not visible");
    EXPECT_EQ(expect("hidden tick"), "");
    panel->setVisible(true);
    tick->setOpacity(0);
    EXPECT_EQ(expect("shown tick"), "found tick fully transparent");
    tick->setOpacity(255);
    tick->setPosition(-200, 1024 - 60);  // past the window's left edge
    // rfind with position 0 is a starts-with test. The coordinates after "(at " are left out, so
    // the check does not depend on how they are printed.
    EXPECT_EQ(expect("shown tick").rfind("found it outside the window (at ", 0), 0u) << expect("shown tick");
    EXPECT_EQ(expect("hidden tick"), "");
}

// A path may name a container: the picture is then looked for among its descendants. A wrong guess
// is answered with the picture that was found.
TEST_F(ExpectationCheckerTest, PictureIsTheNodesOrAVisibleDescendants) {
    EXPECT_EQ(expect("picture tick dui.png"), "");
    EXPECT_EQ(expect("picture panel dui.png"), "") << "a slot holding the item's sprite";
    EXPECT_EQ(expect("picture panel getfree.png"), "found dui.png");
    // A hidden descendant gives no picture, so a slot whose item is invisible reads as empty even
    // though the sprite is still its child.
    tick->setVisible(false);
    EXPECT_EQ(expect("picture panel dui.png"), "found no picture");
}

TEST_F(ExpectationCheckerTest, OpacityAndPositionWithinTheirTolerance) {
    // Without cascading, the panel's opacity would not reach the tick. With it, the tick's own 255
    // scaled by the panel's 128 is drawn at 128.
    panel->setCascadeOpacityEnabled(true);
    panel->setOpacity(128);
    EXPECT_EQ(expect("opacity tick 128 0"), "") << "the opacity as drawn, cascaded from the panel";
    // 140 is 12 away from the drawn 128, one more than the tolerance of 11, so this fails and
    // reports the actual value.
    EXPECT_EQ(expect("opacity tick 140 11"), "found 128");
    EXPECT_EQ(expect("position tick 100 60 0.5"), "") << "window pixels from the top-left, as taps";
    // The tick sits at world y 964, which is 60 from the top of a 1024 high window. Here x is 3
    // pixels off with 2 allowed, and the answer gives both coordinates.
    EXPECT_EQ(expect("position tick 103 60 2"), "found 100.0 60.0");
}

// The number is the least share of the node's area that must differ from the kept shot: 0.3 asks
// for 30 percent, and 0 is met even by an unchanged picture.
TEST_F(ExpectationCheckerTest, ChangedCountsPixelsInsideTheNodeSinceTheShot) {
    keepShot("before");
    EXPECT_EQ(expect("changed tick 0.01 since before"), "found 0 of it changed");
    EXPECT_EQ(expect("changed tick 0 since before"), "") << "nothing asked, nothing needed";
    // The tint takes red and green out of the sprite, which changes enough of its pixels to pass
    // 0.3. Setting it back to white below restores the same pixels, so the comparison is with the
    // shot and not with the previous state.
    tick->setColor({0, 0, 255});
    EXPECT_EQ(expect("changed tick 0.3 since before"), "");
    EXPECT_EQ(expect("changed tick 0.3 since later"), "bad expectation: no shot \"later\" before this line");
    tick->setColor({255, 255, 255});
    EXPECT_EQ(expect("changed tick 0.01 since before"), "found 0 of it changed")
        << "the same as before again";
}

// Expectations with no frame between them form one group and see the same sounds and calls. The
// first expectation after a frame opens a new group, which forgets what the earlier group could
// already see.
TEST_F(ExpectationCheckerTest, SoundsAndCallsSinceThePreviousGroupOfExpectations) {
    auto& audio = platform::AudioPlayer::getInstance();
    auto& java = platform::JavaBridge::getInstance();
    audio.playEffect("jump.mp3", false, 1, 0, 1);
    java.callStaticVoidMethod(platform::JavaBridge::kUtilityClass, "showCBRewardJNI");
    frames(1);
    // One group: both lines look at the same steps.
    EXPECT_EQ(expect("sound jump.mp3"), "");
    EXPECT_EQ(expect("java showCBRewardJNI"), "");
    EXPECT_EQ(expect("sound click.mp3"), "found jump.mp3");

    // This frame ends the first group. The music starts after it and is still heard by the next
    // expectation, with no further frame needed, while jump.mp3 and the Java call are gone.
    frames(1);
    audio.playMusic("bg1.mp3", true);
    EXPECT_EQ(expect("sound bg1.mp3"), "");
    EXPECT_EQ(expect("sound jump.mp3"), "found bg1.mp3") << "heard before the last group";
    EXPECT_EQ(expect("java showCBRewardJNI"), "found no Java call");
    // The looping music started before the previous group, and going on playing is not a new
    // sound, so nothing is found.
    frames(1);
    EXPECT_EQ(expect("sound bg1.mp3"), "found no sound");
}

TEST(ExpectationStageTest, StageIsTheControllerOnScreenOnceTheCurtainIsGone) {
    testsupport::GameHarness game;
    ASSERT_TRUE(game.boot());
    game.advance(4.5);
    EXPECT_EQ(game.expect("stage HomeMediator"), "");
    game::GameMain::getInstance()->onStreet();
    // 0.3 s after the change the old controller is still reported, with "+curtain" added, so an
    // expectation for either plain stage name would fail here. Another 2.5 s is enough for the
    // curtain to go.
    game.advance(0.3);
    EXPECT_EQ(game.expect("stage StreetMediator"), "found HomeMediator+curtain");
    game.advance(2.5);
    EXPECT_EQ(game.expect("stage StreetMediator"), "");
    EXPECT_EQ(game.expect("stage MakeUpMediator"), "found StreetMediator");
}

// The tour's points, written at 768 x 1024, land on the same part of the screen at other shapes.
TEST(ScriptLayoutTest, DesignPointsFollowTheGamesScaleRules) {
    struct Case {
        int width, height;
        const char* layout;
        // The design point is in 768 x 1024 units and the window point in pixels, both from the
        // top-left. For "top_right small" at 1080 wide, 718 is 50 units from the right edge: 1080
        // - 50 * 1.40625 = 1009.6875.
        platform::Vec2 design, window;
    };
    // 1080 x 2340: small and width scales 1.40625, big and height 2.28516; 1536 x 2048: all 2.
    const Case cases[] = {
        {768, 1024, "bottom big", {100, 200}, {100, 200}},
        {768, 1024, "top_right small", {700, 100}, {700, 100}},
        {1080, 2340, "bottom small", {384, 512}, {540, 1620}},
        {1080, 2340, "bottom big", {384, 1024}, {540, 2340}},
        {1080, 2340, "top_left small", {50, 150}, {70.3125f, 210.9375f}},
        {1080, 2340, "top_right small", {718, 150}, {1009.6875f, 210.9375f}},
        {1080, 2340, "right_center height", {673, 512}, {862.9f, 1170}},
        {1080, 2340, "left_center height", {95, 512}, {217.1f, 1170}},
        {1080, 2340, "center small", {384, 664}, {540, 1383.75f}},
        {1536, 2048, "bottom_left height", {282, 919}, {564, 1838}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " " + c.layout);
        testsupport::GameHarness::Options options;
        options.width = c.width;
        options.height = c.height;
        testsupport::GameHarness harness(options);
        ASSERT_TRUE(harness.bootScene());
        std::istringstream words(c.layout);
        std::string place, scale, problem;
        words >> place >> scale;
        auto layout = host::ScriptLayout::parse({place, scale}, problem);
        ASSERT_TRUE(layout) << problem;
        platform::Vec2 window = layout->toWindow(c.design);
        // The tolerance of 0.1 covers expected values written to one decimal, such as 862.9 for
        // 1080 - 95 * 2.28516 = 862.91. The way back must return to the design point much more
        // closely.
        EXPECT_NEAR(window.x, c.window.x, 0.1);
        EXPECT_NEAR(window.y, c.window.y, 0.1);
        platform::Vec2 back = layout->fromWindow(window);
        EXPECT_NEAR(back.x, c.design.x, 1e-3);
        EXPECT_NEAR(back.y, c.design.y, 1e-3);
    }
}

// A position under a layout is in design units at any shape, and so is its tolerance: the tour's
// timed positions hold on a phone as on a tablet.
TEST(ExpectationLayoutTest, PositionsAndTolerancesUnderALayoutAreDesignUnits) {
    testsupport::GameHarness harness({.width = 1080, .height = 2340});
    ASSERT_TRUE(harness.bootScene());
    auto* tick = platform::Sprite::create("dui.png");
    ASSERT_NE(tick, nullptr);
    tick->setName("tick");
    // Design (384, 512) under "bottom small" is the window's (540, 1620) here (small scale 1.40625);
    // 1.2 pixels to the right of it is 0.85 design units.
    tick->setPosition(540 + 1.2f, 2340 - 1620);
    harness.scene()->addChild(tick);
    // 1.2 / 1.40625 is about 0.85, inside the tolerance of 1. Measured in pixels the same sprite
    // is 1.2 off and fails, as the last line shows.
    EXPECT_EQ(harness.expect("position tick 384 512 1", "bottom small"), "");
    EXPECT_EQ(harness.expect("position tick 384 514 1", "bottom small"), "found 384.9 512.0");
    EXPECT_EQ(harness.expect("position tick 540 1620 1"), "found 541.2 1620.0") << "without a layout, pixels";
}

// aimAt returns an empty string and fills in the window point when the node can be tapped;
// otherwise it returns the reason. The tag after the colon separates two nodes that are both named
// "tick".
TEST_F(ExpectationCheckerTest, ATapAimsAtTheVisibleMiddleOfANodeChosenByNameAndTag) {
    auto* other = platform::Sprite::create("dui.png");
    ASSERT_NE(other, nullptr);
    other->setName("tick");
    other->setTag(2);
    other->setPosition(-10, 1024 - 300);  // its left part past the window's edge
    panel->addChild(other);
    tick->setTag(1);

    platform::Vec2 at;
    EXPECT_EQ(checker().aimAt("tick:1", at), "");
    EXPECT_NEAR(at.x, 100, 0.5);
    EXPECT_NEAR(at.y, 60, 0.5);
    EXPECT_EQ(checker().aimAt("tick:2", at), "");
    const float halfWidth = other->getContentSize().width / 2;
    // The sprite's centre is at x = -10, so its visible part runs from 0 to halfWidth - 10. With a
    // half width of 50 that is 0 to 40, and the aim is at 20.
    EXPECT_NEAR(at.x, (halfWidth - 10) / 2, 0.5) << "the middle of the part inside the window";
    EXPECT_NEAR(at.y, 300, 0.5);
    EXPECT_EQ(checker().aimAt("tick:3", at), "found no node tick:3");
    other->setVisible(false);
    EXPECT_EQ(checker().aimAt("tick:2", at), "found tick not visible");
}

TEST(ExpectationRunTest, EveryFailedLineIsNamedAndTheRunEndsWithStatusOne) {
    testscratch::ScratchDir scratch{"expect-run"};
    host::HostOptions options;
    options.headless = true;
    options.scriptFile = (scratch.path() / "run.txt").string();
    options.outDirectory = (scratch.path() / "out").string();
    options.seed = 1;
    options.assetDirectory = testsupport::assetDir();
    // The stream is a temporary, so the script is written out and closed at the end of this
    // statement, before the run opens it.
    std::ofstream(options.scriptFile) << "wait 4.5\n"
                                         "expect stage HomeMediator\n"
                                         "expect stage StreetMediator\n"
                                         "expect shown no_such_node\n"
                                         "layout top_right small\n"
                                         "tap 800 100\n"  // past the window's right edge
                                         "tap qiqiu9_start\n"
                                         "shot after\n";
    game::AppDelegate app;
    std::ostringstream errors;
    EXPECT_EQ(host::HeadlessRunner::run(options, app, errors), host::HeadlessRunner::kFailed);
    const std::string& file = options.scriptFile;
    EXPECT_EQ(errors.str(), file + ":3: expect stage StreetMediator: found HomeMediator\n" + file +
                                ":4: expect shown no_such_node: found no node no_such_node\n" + file +
                                ":6: tap 800 100: outside the window, at 800.0 100.0\n" + file +
                                ":7: tap qiqiu9_start: found no node qiqiu9_start\n");
    EXPECT_TRUE(std::filesystem::exists(scratch.path() / "out" / "after.png"))
        << "the run goes on after a failure";
}

}  // namespace
