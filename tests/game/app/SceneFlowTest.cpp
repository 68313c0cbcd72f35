// Start-up and the change of stage: the logo, the quick swap to the title
// screen, the curtain's timing and steps, and what each stage sets up.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/app/AppDelegate.h"
#include "game/app/GameLoader.h"
#include "game/app/GameMain.h"
#include "game/bridge/ADManager.h"
#include "game/core/GameBgLayer.h"
#include "game/core/GameCoreLayer.h"
#include "game/core/GameUiLayer.h"
#include "game/screens/HomeMediator.h"
#include "game/screens/LogoMediator.h"
#include "game/support/StageProbe.h"
#include "game/ui/GameButtonLayer.h"
#include "platform/app/Director.h"
#include "platform/image/Image.h"
#include "platform/image/TextureCache.h"
#include "platform/scene/RenderTexture.h"
#include "platform/scene/Sprite.h"
#include "support/GameHarness.h"

using game::GameBgLayer;
using game::GameButtonLayer;
using game::GameCoreLayer;
using game::GameLoader;
using game::GameMain;
using game::GameUiLayer;
using platform::Node;

namespace {

using gametest::childOf;

// The first child of `parent` of class T, or null.
bool showsPicture(Node* parent, const std::string& picture) {
    // Looks at direct children alone and wants the exact file name, so a picture nested deeper in
    // the tree does not count.
    for (Node* child : parent->getChildren()) {
        if (child->getPictureName() == picture) return true;
    }
    return false;
}

// A stage background picture (ambient sprites are pictures too, but never ".jpg").
bool showsBackgroundPicture(Node* layer) {
    for (Node* child : layer->getChildren()) {
        const std::string picture = child->getPictureName();
        // The length test comes first because size() - 4 is unsigned: for a name of three letters
        // it would wrap round and compare would throw. "back_mask.jpg" has 13 characters, so its
        // last four are compared from position 9.
        if (picture.size() > 4 && picture.compare(picture.size() - 4, 4, ".jpg") == 0) return true;
    }
    return false;
}

bool barVisible() { return GameButtonLayer::getInstance()->isVisible(); }

// Each test gets its own harness, booted in SetUp. Times in the tests are game time moved on by
// advance(), counted from start-up or from the call that opens a stage.
class SceneFlowTest : public testing::Test {
protected:
    // A failed boot is fatal here, so the test's body is skipped, though TearDown still runs.
    void SetUp() override { ASSERT_TRUE(game.boot()); }
    // Every node the stages asked their scene files for was there.
    void TearDown() override { EXPECT_EQ(game.missingNodes(), std::vector<std::string>{}); }

    // From start-up to the title screen, with the records cleared.
    void reachTitle() {
        // The quick swap has built the title by 1.55 s and its loader is gone by 1.75 s, as the
        // logo test checks, so 1.8 s is just past both.
        game.advance(1.8);
        ASSERT_NE(childOf<game::HomeMediator>(GameCoreLayer::getInstance()), nullptr);
        ASSERT_EQ(loader(), nullptr);
        // Start-up leaves two hideAdmobJNI calls and the title's music in the records. Tests that
        // compare whole lists after this rely on their being gone.
        game.clearRecords();
    }
    // Looks the loader up afresh at each call, since it goes away by itself when the change of
    // stage ends. A pointer kept across advance() could dangle; null means that no change is
    // running.
    GameLoader* loader() const { return childOf<GameLoader>(GameUiLayer::getInstance()); }

    testsupport::GameHarness game;
};

TEST_F(SceneFlowTest, LogoShowsForOneAndAHalfSecondsThenTheTitleWithoutCurtain) {
    game.advance(0.1);
    EXPECT_NE(childOf<game::LogoMediator>(GameUiLayer::getInstance()), nullptr);
    EXPECT_FALSE(barVisible());
    EXPECT_EQ(GameButtonLayer::getInstance()->getButtonType(), game::SCENE_LOGO);
    EXPECT_FALSE(game.touchDown(384, 512));  // the logo cannot be skipped
    game.touchUp(384, 512);
    // 0.1 + 1.35 = 1.45 s, just short of the swap. The next 0.1 s steps over the mark at 1.5 s.
    game.advance(1.35);
    EXPECT_NE(childOf<game::LogoMediator>(GameUiLayer::getInstance()), nullptr);
    game.advance(0.1);
    // The quick swap: no picture of the old screen, no "loading.png", the title built at once.
    EXPECT_EQ(childOf<game::LogoMediator>(GameUiLayer::getInstance()), nullptr);
    // The quick swap uses the same loader class as the curtain. What tells them apart is that this
    // one has neither a frozen picture nor "loading.png".
    ASSERT_NE(loader(), nullptr);
    EXPECT_EQ(childOf<platform::RenderTexture>(loader()), nullptr);
    EXPECT_FALSE(showsPicture(loader(), "loading.png"));
    EXPECT_NE(childOf<game::HomeMediator>(GameCoreLayer::getInstance()), nullptr);
    EXPECT_EQ(GameButtonLayer::getInstance()->getButtonType(), game::SCENE_HOME);
    EXPECT_FALSE(barVisible());
    game.advance(0.2);
    EXPECT_EQ(loader(), nullptr);
    EXPECT_TRUE(barVisible());
    // One call comes from the logo and one from the title. The quick swap adds none of its own,
    // unlike the curtain, which hides the banner as it goes up.
    EXPECT_EQ(game.javaLines(), (std::vector<std::string>{"java hideAdmobJNI", "java hideAdmobJNI"}));
    EXPECT_EQ(game.audioLines(), std::vector<std::string>{"audio music bg1.mp3 loop"});
}

// The steps fall at 0.2, 0.4, 0.6, 0.8 and 1.0 s. The checks are made about 0.05 s to the side of
// a step, so that a frame more or less does not change the result.
TEST_F(SceneFlowTest, CurtainFreezesTheOldScreenAndRunsItsStepsEveryFifthOfASecond) {
    reachTitle();
    // Kept for comparing addresses while the old stage still stands; it must not be used once that
    // stage is removed at 0.4 s.
    Node* oldStage = GameCoreLayer::getInstance()->getUINode();
    GameMain::getInstance()->onHome(true);
    ASSERT_NE(loader(), nullptr);
    platform::RenderTexture* frozen = childOf<platform::RenderTexture>(loader());
    ASSERT_NE(frozen, nullptr);
    EXPECT_EQ(frozen->getPosition(), platform::Vec2(384, 512));
    platform::RefPtr<platform::Image> picture = frozen->newImage();
    // Fatal on purpose: the next line indexes straight into the pixel data, which needs a whole
    // picture behind it.
    ASSERT_TRUE(picture && !picture->isEmpty());
    // The alpha byte of the middle pixel: row 512 of a picture 768 wide, column 384, four bytes a
    // pixel, fourth byte. That is (393216 + 384) * 4 + 3 = 1574403.
    EXPECT_EQ(picture->getData()[(512 * 768 + 384) * 4 + 3], 255);  // the title's background, not empty
    EXPECT_TRUE(showsPicture(loader(), "loading.png"));
    EXPECT_FALSE(barVisible());
    // No frame has run since onHome, so the call is made while the curtain goes up and not in one
    // of its later steps.
    EXPECT_EQ(game.javaLines(), std::vector<std::string>{"java hideAdmobJNI"});

    game.advance(0.35);  // face saved at 0.2; the old stage is still there
    EXPECT_EQ(GameCoreLayer::getInstance()->getUINode(), oldStage);
    game.advance(0.1);  // 0.45: old stage and background removed
    EXPECT_EQ(GameCoreLayer::getInstance()->getChildrenCount(), 0u);
    EXPECT_EQ(GameBgLayer::getInstance()->getChildrenCount(), 0u);
    EXPECT_EQ(GameCoreLayer::getInstance()->getUINode(), nullptr);
    game.advance(0.3);  // 0.75: no ambient star or ribbon of the old stage has come back
    EXPECT_EQ(GameBgLayer::getInstance()->getChildrenCount(), 0u);
    game.advance(0.1);  // 0.85: the new stage is built under the curtain
    EXPECT_NE(childOf<game::HomeMediator>(GameCoreLayer::getInstance()), nullptr);
    EXPECT_FALSE(barVisible());
    EXPECT_NE(loader(), nullptr);
    // The build at 0.8 s does not end the curtain. It stays for one more step, so the new stage is
    // complete before it is seen.
    game.advance(0.1);  // 0.95
    EXPECT_NE(loader(), nullptr);
    game.advance(0.1);  // 1.05: the curtain is gone, the bar back
    EXPECT_EQ(loader(), nullptr);
    EXPECT_TRUE(barVisible());
}

TEST_F(SceneFlowTest, StageChangeKeepsPicturesWithinTheBudgetAndTrimsOverIt) {
    reachTitle();
    platform::TextureCache& cache = platform::TextureCache::getInstance();
    EXPECT_TRUE(cache.contains("logo.png"));
    GameMain::getInstance()->onStreet();
    // 0.65 s lies between the step at 0.6 and the build at 0.8, so what the cache holds now is
    // what the trim left.
    game.advance(0.65);  // after the trim, before the new stage loads anything
    EXPECT_TRUE(cache.contains("getfree.png"));
    EXPECT_TRUE(cache.contains("logo.png"));  // well within the budget: going back decodes nothing

    // 0.65 + 0.5 = 1.15 s, past the curtain's end at 1.0, so the next change starts from a
    // finished stage.
    game.advance(0.5);  // the street is up
    // Over budget, the street's pictures (no longer shown) go; the badge stays.
    cache.setBudget(1);
    // Counted with the budget already at one byte, which any picture exceeds. More than one left
    // shows that a low budget alone does not drop pictures in use.
    const std::size_t onStreet = cache.size();
    EXPECT_GT(onStreet, 1u);  // what the street shows stays
    GameMain::getInstance()->onHome(true);
    game.advance(0.65);
    // Only what the bar and the curtain still show is left.
    EXPECT_LT(cache.size(), onStreet / 2);
    EXPECT_TRUE(cache.contains("getfree.png"));
    // The cache is one shared instance that outlives the test, so the usual budget is put back for
    // whatever runs next in the same process.
    cache.setBudget(platform::kTextureBudgetBytes);
}

TEST_F(SceneFlowTest, CurtainTakesEveryTouch) {
    reachTitle();
    // The same point is touched before and after the curtain goes up, so the curtain alone
    // explains the different answer. No frame runs in between: it takes touches as soon as
    // onStreet returns.
    EXPECT_FALSE(game.touchDown(10, 10));
    game.touchUp(10, 10);
    GameMain::getInstance()->onStreet();
    EXPECT_TRUE(game.touchDown(10, 10));
    game.touchUp(10, 10);
}

TEST_F(SceneFlowTest, EachStageSetsUpItsMusicBackgroundBarAdsAndEffects) {
    // One stage change and what it must leave behind. The ads are listed in calling order, without
    // the curtain's own hideAdmobJNI, which the loop puts in front.
    struct Row {
        std::function<void()> open;
        game::SCENETYPE type;
        std::string music;       // empty: unchanged
        std::string background;  // empty: none
        std::vector<std::string> ads;
        // The effects that must be on afterwards, given as 0 or 1 in this order in the rows.
        bool xing, caiDai, meiGui;
        std::vector<std::string> effects = {};  // played as the stage starts
    };
    // The rows run one after another in a single game, so their order matters: a row with empty
    // music expects no music call and keeps the tune of an earlier row. The street starts bg.mp3,
    // and it plays on until the show asks for bg1.mp3.
    const std::vector<Row> rows = {
        {[] { GameMain::getInstance()->onStreet(); },
         game::SCENE_STREET,
         "bg.mp3",
         "",
         {"hideAdmobJNI", "showChartBoostJNI"},
         0,
         0,
         0},
        {[] { GameMain::getInstance()->onHairMask1(); },
         game::SCENE_HAIRMASK1,
         "",
         "back_mask1.jpg",
         {"showAdmobJNI", "showChartBoostJNI"},
         0,
         0,
         0},
        {[] { GameMain::getInstance()->onHairMask2(); },
         game::SCENE_HAIRMASK2,
         "",
         "back_mask2.jpg",
         {"showAdmobJNI"},
         0,
         0,
         0},
        {[] { GameMain::getInstance()->onMask(); },
         game::SCENE_MASK,
         "",
         "back_mask.jpg",
         {"showAdmobJNI", "showChartBoostJNI"},
         1,
         0,
         0},
        {[] { GameMain::getInstance()->onMakeUp(); },
         game::SCENE_MAKEUP,
         "",
         "back_mask.jpg",
         {"showAdmobJNI", "showAdmobInterstitialAdJNI"},
         1,
         0,
         0},
        {[] { GameMain::getInstance()->onDressUp(); },
         game::SCENE_DRESSUP,
         "",
         "back_dressup.jpg",
         {"showAdmobJNI", "showChartBoostJNI"},
         1,
         0,
         0},
        {[] { GameMain::getInstance()->onFriendDressup(); },
         game::SCENE_FRIENDDRESSUP,
         "",
         "back_friend.jpg",
         {"showAdmobJNI", "showChartBoostJNI"},
         1,
         0,
         0},
        {[] { GameMain::getInstance()->onManDressUp(); },
         game::SCENE_MANDRESSUP,
         "",
         "background_man.jpg",
         {"showAdmobJNI", "showChartBoostJNI"},
         1,
         0,
         0},
        {[] { GameMain::getInstance()->onShow(); },
         game::SCENE_SHOW,
         "bg1.mp3",
         "back_dressup.jpg",
         {"showAdmobJNI", "showChartBoostJNI"},
         0,
         0,
         1,
         {"buttondown.mp3", "buttondown.mp3"}},  // the pickers show their choices
        {[] { GameMain::getInstance()->onHome(true); },
         game::SCENE_HOME,
         "bg1.mp3",
         "",
         {"hideAdmobJNI"},
         1,
         1,
         0},
    };
    reachTitle();
    for (const Row& row : rows) {
        // Adds the stage's number to any failure message, since all rows share the same checks.
        SCOPED_TRACE(row.type);
        // Without this the check of getIsShan below would pass even if the change of stage left
        // the effect alone.
        GameBgLayer::getInstance()->setIsShan(true);  // every effect is switched off by the new stage
        // Cleared before the stage is opened, because the curtain's own ad call is made inside
        // open().
        game.clearRecords();
        row.open();
        // Just past the curtain's last step at 1.0 s, so the next row does not open a stage under
        // a curtain still up.
        game.advance(1.05);
        std::vector<std::string> expectedJava = {"java hideAdmobJNI"};  // the curtain itself
        for (const std::string& ad : row.ads) expectedJava.push_back("java " + ad);
        EXPECT_EQ(game.javaLines(), expectedJava);
        std::vector<std::string> expectedAudio;
        if (!row.music.empty()) expectedAudio.push_back("audio music " + row.music + " loop");
        for (const std::string& effect : row.effects) {
            expectedAudio.push_back("audio effect " + effect);
        }
        std::vector<std::string> heard;  // without the effects' ids, which count through the run
        // "audio effect start.wav -> 1" becomes "audio effect start.wav". A music line has no
        // arrow, so find gives npos and substr keeps the whole line.
        for (const std::string& line : game.audioLines()) heard.push_back(line.substr(0, line.find(" -> ")));
        EXPECT_EQ(heard, expectedAudio);
        GameBgLayer* background = GameBgLayer::getInstance();
        if (!row.background.empty()) {
            EXPECT_TRUE(showsPicture(background, row.background));
        } else {
            EXPECT_FALSE(showsBackgroundPicture(background));
        }
        EXPECT_EQ(GameButtonLayer::getInstance()->getButtonType(), row.type);
        EXPECT_FALSE(background->getIsShan());
        EXPECT_EQ(background->getIsXing(), row.xing);
        EXPECT_EQ(background->getIsCaiDai(), row.caiDai);
        EXPECT_EQ(background->getIsMeiGui(), row.meiGui);
        // No stage in the table switches this one on, so it has no column of its own.
        EXPECT_FALSE(background->getIsCanTing());
    }
}

TEST_F(SceneFlowTest, MakeupSetsTheBarAtOnceBeforeTheCurtainBuildsTheStage) {
    reachTitle();
    GameMain::getInstance()->onMakeUp();
    // Checked with no frame run since onMakeUp, so the bar's type must be set in the call itself,
    // about 0.8 s before the stage is built.
    EXPECT_EQ(GameButtonLayer::getInstance()->getButtonType(), game::SCENE_MAKEUP);
    EXPECT_NE(loader(), nullptr);
}

TEST_F(SceneFlowTest, StageWithoutSetupLeavesAnEmptyStageWithEffectsOff) {
    reachTitle();
    // Made by hand because this stage type is one the loader has no set-up for. The curtain must
    // still run its full course: clear the title away, build nothing and remove itself.
    GameLoader* unknown = GameLoader::create();
    unknown->setLoaderType(game::SCENE_LOGO);
    GameUiLayer::getInstance()->addUI(unknown);
    game.advance(1.05);
    EXPECT_EQ(GameCoreLayer::getInstance()->getChildrenCount(), 0u);
    EXPECT_FALSE(showsBackgroundPicture(GameBgLayer::getInstance()));
    EXPECT_FALSE(GameBgLayer::getInstance()->getIsXing());
    EXPECT_FALSE(GameBgLayer::getInstance()->getIsCaiDai());
    EXPECT_EQ(loader(), nullptr);
    // The records were cleared on the title screen, so an empty list means that the change neither
    // started nor switched any music.
    EXPECT_TRUE(game.audioLines().empty());
}

TEST_F(SceneFlowTest, LaunchAsksForTheWindowAndFrameRate) {
    platform::Director& director = platform::Director::getInstance();
    ASSERT_NE(director.getWindowView(), nullptr);
    EXPECT_EQ(director.getWindowView()->getTitle(), "Confetti Lane");
    EXPECT_FALSE(director.isDisplayStats());
    // SetUp has already launched the game, so these are the values the launch left in the
    // director.
    EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 60);
    const platform::WindowAttributes attributes = game::AppDelegate().getWindowAttributes();
    // The four colour channels are checked by their sum, so how the 32 bits are shared among them
    // is left open.
    EXPECT_EQ(attributes.redBits + attributes.greenBits + attributes.blueBits + attributes.alphaBits, 32);
    EXPECT_EQ(attributes.depthBits, 24);
    EXPECT_EQ(attributes.stencilBits, 8);
}

TEST_F(SceneFlowTest, BackgroundStopsTheLoopAndPausesTheSound) {
    // The title's music has to be playing first, or there would be nothing to pause and resume.
    reachTitle();
    game.background();
    EXPECT_FALSE(platform::Director::getInstance().isAnimating());
    EXPECT_TRUE(game.audio().isMusicPaused());
    game.foreground();
    EXPECT_TRUE(platform::Director::getInstance().isAnimating());
    EXPECT_TRUE(game.audio().isMusicPlaying());
}

TEST_F(SceneFlowTest, RewardReportsFromTheJavaSideReachTheGame) {
    reachTitle();
    game.reward(true, 3);
    // One frame runs before the checks, so the report need not take effect within the call that
    // delivers it.
    game.frames(1);
    EXPECT_TRUE(game::ADManager::getCacheRewardState());
    EXPECT_EQ(game::ADManager::rewardCount, 3);
    EXPECT_TRUE(game.logged("_isRewardCacheDone = true :3"));
    // The second report shows that the state follows the latest one and does not stay true once
    // set.
    game.reward(false, 0);
    game.frames(1);
    EXPECT_FALSE(game::ADManager::getCacheRewardState());
    EXPECT_TRUE(game.logged("_isRewardCacheDone = false"));
}

TEST_F(SceneFlowTest, BackKeyAsksForTheExitAlert) {
    reachTitle();
    game.pressBack();
    // Exactly one: a single press must not ask for the alert twice.
    EXPECT_EQ(game.count("showMessage"), 1);
}

}  // namespace
