// Hair styling played with the mouse: the figure of each page, the treatment
// and the heated cap with its scene lock, the dryer, straightener, scissors and
// dye on the bride, and the magazine button.
#include <gtest/gtest.h>

#include "game/app/GameMain.h"
#include "game/core/GameCoreLayer.h"
#include "game/core/GameData.h"
#include "game/core/GameEffectLayer.h"
#include "game/core/GameUiLayer.h"
#include "game/stages/beauty/HairMask2ButtonMediator.h"
#include "game/stages/beauty/HairMask2Mediator.h"
#include "game/stages/beauty/HairMaskFixture.h"
#include "game/stages/beauty/HairZaZhiMediator.h"
#include "platform/app/Director.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/scene/Sprite.h"

using game::GameData;
using game::HairMask2Mediator;
using platform::Vec2;

namespace {

class HairMask2Test : public gametest::HairMaskFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        GameData::getInstance()->setHairNum(1);
        ASSERT_TRUE(game.enterStage(game::SCENE_HAIRMASK2));
        game.advance(3.0);  // the strip's slide back to the first page
    }

    HairMask2Mediator* stage() const {
        return dynamic_cast<HairMask2Mediator*>(game::GameCoreLayer::getInstance()->getUINode());
    }
    // Swipes the panel one page on.
    void nextPage() {
        game.drag(700, 960, 300, 960, 0.3);
        game.advance(0.5);
    }
    int littleAlpha(Vec2 screen) const {
        return alphaAt(stage()->getLittleHairLayer(), HairMask2Mediator::kBlankLayer, screen);
    }
    Vec2 onScreen(platform::Node* node) const { return game.screenCentre(*node); }
    int look(const char* name) const { return stage()->getHairLook(name)->getOpacity(); }
    // Drags the tool so that the point where it acts passes over `screen`; `tip` is where it acts
    // from the finger, in screen pixels.
    void actAt(const std::string& tool, Vec2 screen, Vec2 tip) {
        pickUp(tool);
        moveTo({screen.x - tip.x, screen.y - tip.y}, 1);  // straight there, over nothing else
        moveTo({screen.x - tip.x + 20, screen.y - tip.y + 20});
        release();
    }
    std::vector<platform::Node*> strands() const {
        std::vector<platform::Node*> found;
        for (platform::Node* node : stage()->getInitHair()->getChildren())
            if (node->getName() == "zafa") found.push_back(node);
        return found;
    }
    size_t childrenOfHair() const { return stage()->getHairHolder()->getChildren().size(); }

    // The tilted treatment acts up and left of the finger; the dryer's nozzle left of it.
    const Vec2 kTreatmentTip{-40, -69}, kNozzle{-85, 0};
};

TEST_F(HairMask2Test, EachPageShowsItsFigure) {
    ASSERT_NE(stage(), nullptr);
    struct Case {
        int page;
        bool little, girl, own, styled;
    };
    for (const Case& c : {Case{0, true, false, false, false}, Case{1, false, true, true, false},
                          Case{2, false, true, false, true}, Case{3, false, false, false, false}}) {
        stage()->decodeHair(c.page);
        EXPECT_EQ(stage()->getLittleGirl()->isVisible(), c.little) << c.page;
        EXPECT_EQ(game.find("girl")->isVisible(), c.girl) << c.page;
        EXPECT_EQ(stage()->getInitHair()->isVisible(), c.own) << c.page;
        EXPECT_EQ(stage()->getHairHolder()->isVisible(), c.styled) << c.page;
    }
}

TEST_F(HairMask2Test, TheTreatmentPaintsTheSmallFigureUntilThePageTurns) {
    const Vec2 layer = onScreen(stage()->getLittleHairLayer());
    const Vec2 hair{layer.x, layer.y - 60};  // above her fringe
    EXPECT_EQ(littleAlpha(hair), 0);
    actAt("famo_1", hair, kTreatmentTip);
    EXPECT_GT(littleAlpha(hair), 100);
    game.advance(7.0);  // the cap comes and goes
    nextPage();
    EXPECT_EQ(stage()->getPanel()->getCurrentPage(), 1);
    EXPECT_EQ(littleAlpha(hair), 0);
}

TEST_F(HairMask2Test, EachToolSoundsSpraysAndTiltsAsItShouldWhileInUse) {
    struct Case {
        int page;
        const char* tool;
        const char* loop;  // "" for none
        size_t sprays;     // following the tool on the effect layer
        float tilt;        // degrees, clockwise
        const char* picture;
        const char* once = "";  // played as it is picked up
    };
    const Case cases[] = {
        {0, "famo_1", "mianmo.mp3", 0, -30, "famo_1_style.png"},
        {0, "famo_chongxi", "shower.mp3", 1, 0, "_shower_mask.png"},
        {1, "chuifengji", "chunfengji.mp3", 1, 30, "chuifengji_tool.png"},
        {1, "jiandao", "", 0, 30, "jiandao_mask.png"},
        {1, "zhibanjia", "", 1, 0, "_zhibanjia_mask.png", "sizzle.mp3"},
        {2, "ranfa", "", 0, 0, "ranfa_tool.png"},
    };
    int page = 0;
    for (const Case& c : cases) {
        for (; page < c.page; ++page) nextPage();
        pickUp(c.tool);
        moveTo({finger_.x, finger_.y - 120});  // up over the stage, clear of any figure's hair
        game.advance(0.2);                     // the tilt takes 0.3 s
        platform::Sprite* icon = stage()->getPanel()->getDropIcon();
        ASSERT_NE(icon, nullptr) << c.tool;
        EXPECT_EQ(icon->getPictureName(), c.picture) << c.tool;
        EXPECT_NEAR(icon->getRotation(), c.tilt, 0.01f) << c.tool;
        for (const char* loop : {"mianmo.mp3", "shower.mp3", "chunfengji.mp3"})
            EXPECT_EQ(playing(loop), std::string(loop) == c.loop) << c.tool << " " << loop;
        EXPECT_EQ(sprays(), c.sprays) << c.tool;
        if (*c.once) {
            EXPECT_EQ(game.effectCount(c.once), 1) << c.tool;
        }
        release();
        EXPECT_FALSE(playing("mianmo.mp3") || playing("shower.mp3") || playing("chunfengji.mp3")) << c.tool;
        EXPECT_EQ(sprays(), 0u) << c.tool;
        game.advance(7.0);  // the heated cap after the treatment
    }
}

TEST_F(HairMask2Test, TheCapLocksTheSceneWhileItSteams) {
    HairMask2Mediator* styling = stage();
    platform::Sprite* cap = styling->getCap();
    const Vec2 hair = onScreen(styling->getLittleHairLayer());
    actAt("famo_1", hair, kTreatmentTip);  // the release is 0.5 s old
    EXPECT_TRUE(GameData::getInstance()->getIsLockScene());
    EXPECT_TRUE(cap->isVisible());
    EXPECT_TRUE(game.touchDown(384, 300)) << "the lock takes the touch";
    game.touchUp(384, 300);
    game.advance(1.2);  // down in 0.5 s, then a 1 s wait
    ASSERT_NE(styling->getSteam(), nullptr);
    EXPECT_EQ(cap->getPosition(), styling->getCapHome());
    game.advance(3.5);
    EXPECT_EQ(styling->getSteam(), nullptr);
    EXPECT_FALSE(GameData::getInstance()->getIsLockScene());
    EXPECT_FALSE(game.touchDown(384, 300));
    game.touchUp(384, 300);
    game.advance(1.2);
    EXPECT_FALSE(cap->isVisible());
}

TEST_F(HairMask2Test, LeavingWhileTheCapSteamsReleasesTheSceneLock) {
    // Through the curtain (a second finger on the bar's home, say), and the stage taken away alone.
    for (bool curtain : {true, false}) {
        ASSERT_TRUE(game.enterStage(game::SCENE_HAIRMASK2));
        actAt("famo_1", onScreen(stage()->getLittleHairLayer()), kTreatmentTip);
        ASSERT_TRUE(GameData::getInstance()->getIsLockScene());
        if (curtain) {
            ASSERT_TRUE(game.enterStage(game::SCENE_STREET));
        } else {
            game::GameCoreLayer::getInstance()->removeAllChildren();
        }
        EXPECT_FALSE(GameData::getInstance()->getIsLockScene()) << (curtain ? "curtain" : "alone");
    }
}

TEST_F(HairMask2Test, TheCurtainReleasesALockLeftByAnyStage) {
    GameData::getInstance()->setIsLockScene(true);
    ASSERT_TRUE(game.enterStage(game::SCENE_STREET));
    EXPECT_FALSE(GameData::getInstance()->getIsLockScene());
}

TEST_F(HairMask2Test, TheDryerDriesOnlyWetHairUnderItsNozzleButAlwaysRaisesTheStrands) {
    nextPage();
    HairMask2Mediator* styling = stage();
    const Vec2 hair = onScreen(styling->getHairLook("shi_fair_mask"));
    actAt("chuifengji", {30, 200}, kNozzle);  // off the hair, by the window's edge
    EXPECT_EQ(look("shi_fair_mask"), 255);
    for (platform::Node* strand : strands()) EXPECT_FALSE(strand->isVisible());
    game.advance(5.0);
    for (platform::Node* strand : strands()) EXPECT_TRUE(strand->isVisible());

    actAt("zhibanjia", hair, {0, 0});  // not dry yet: nothing
    EXPECT_EQ(look("zhi_fair_mask"), 0);
    actAt("chuifengji", hair, kNozzle);
    game.advance(2.5);
    EXPECT_GT(look("gan_fair_mask"), 0);
    EXPECT_LT(look("gan_fair_mask"), 255);
    actAt("zhibanjia", hair, {0, 0});  // half dry: still nothing
    EXPECT_EQ(look("zhi_fair_mask"), 0);
    game.advance(3.0);
    EXPECT_EQ(look("shi_fair_mask"), 0);
    EXPECT_EQ(look("gan_fair_mask"), 255);
    actAt("zhibanjia", hair, {0, 0});
    game.advance(5.0);
    EXPECT_EQ(look("gan_fair_mask"), 0);
    EXPECT_EQ(look("zhi_fair_mask"), 255);
}

// Every use of the dryer or the straightener leaves a spray finishing on the effect layer; each
// must go once its last particle has died, however long the child plays in one stage.
TEST_F(HairMask2Test, FinishedSpraysLeaveTheEffectLayerOverTenMinutesOfDrags) {
    nextPage();
    const platform::Node* effects = game::GameEffectLayer::getInstance();
    const Vec2 hair = onScreen(stage()->getHairLook("shi_fair_mask"));
    size_t most = 0;
    int drags = 0;
    for (const double end = game.time() + 600; game.time() < end; ++drags) {
        pickUp(drags % 2 ? "zhibanjia" : "chuifengji");
        moveTo(hair);
        release();
        most = std::max(most, effects->getChildrenCount());
    }
    EXPECT_GT(drags, 200);
    // The spray just released and those of the last two seconds still fading.
    EXPECT_LE(most, 3u);
    game.advance(2.5);  // the straightener's steam lives up to 2 s
    EXPECT_EQ(effects->getChildrenCount(), 0u);
}

TEST_F(HairMask2Test, ScissorsCutTheStrandsTheyReachAndSnip) {
    nextPage();
    HairMask2Mediator* styling = stage();
    styling->decodeZaFaVisible(true);
    platform::Node* strand = strands().front();
    const Vec2 at = strand->getParent()->convertToWorldSpace(strand->getPosition());
    pickUp("jiandao");
    game.advance(0.4);  // the tilt
    platform::Sprite* scissors = styling->getPanel()->getDropIcon();
    ASSERT_NE(scissors, nullptr);
    const Vec2 tip = styling->getPanel()->scissorsTip(world(finger_));
    moveTo({finger_.x + (at.x - tip.x), finger_.y - (at.y - tip.y)}, 1);
    EXPECT_EQ(scissors->getPictureName(), "_jiandao_mask.png");
    game.advance(0.6);
    EXPECT_EQ(strand->getOpacity(), 0);
    EXPECT_EQ(scissors->getPictureName(), "jiandao_mask.png");
    size_t bursts = 0;
    for (platform::Node* node : styling->getInitHair()->getChildren())
        if (dynamic_cast<platform::ParticleSystem*>(node)) ++bursts;
    EXPECT_EQ(bursts, 1u);
    EXPECT_EQ(game.effectCount("snip.mp3"), 1) << "one snip for the cut";
    release();
    // Strands shown again by a later use of the dryer stay cut.
    styling->decodeChuiFengJi({0, 0});
    game.advance(5.1);
    EXPECT_TRUE(strand->isVisible());
    EXPECT_EQ(strand->getOpacity(), 0);
    EXPECT_EQ(strands().back()->getOpacity(), 255);
}

TEST_F(HairMask2Test, TheDyeChangesTheHairstyleOnceAndOnlyBelowEleven) {
    struct Case {
        int hairNum;
        int afterDye;
    };
    for (const Case& c : {Case{3, 13}, Case{10, 20}, Case{11, 11}, Case{16, 16}}) {
        GameData::getInstance()->setHairNum(c.hairNum);
        stage()->addHair();
        const Vec2 hair = world(onScreen(stage()->getHairHolder()));
        const int squirts = game.effectCount("squirt.mp3");
        stage()->decodeRanFa(hair);
        stage()->decodeRanFa(hair);  // a second move over it: no second dye
        EXPECT_EQ(GameData::getInstance()->getHairNum(), c.afterDye) << c.hairNum;
        EXPECT_EQ(game.effectCount("squirt.mp3"), squirts + (c.afterDye != c.hairNum ? 1 : 0)) << c.hairNum;
        game.advance(5.1);
        ASSERT_EQ(childrenOfHair(), 1u) << c.hairNum;
        EXPECT_EQ(stage()->getHairHolder()->getChildren()[0]->getPictureName(),
                  "hair" + std::to_string(c.afterDye) + "_makeup.png");
    }
}

TEST_F(HairMask2Test, TheOldHairstyleGoesByItselfEvenWhenReplacedOrLeftFirst) {
    nextPage();
    nextPage();
    const Vec2 hair = onScreen(stage()->getHairHolder());
    pickUp("ranfa");
    EXPECT_NE(stage()->getHead(), nullptr);  // the dye's hint hand
    moveTo(hair);
    release();
    EXPECT_EQ(stage()->getHead(), nullptr);
    EXPECT_EQ(GameData::getInstance()->getHairNum(), 11);
    EXPECT_EQ(childrenOfHair(), 2u);
    // A magazine choice within the 5 s frees the old picture first.
    GameData::getInstance()->setHairNum(4);
    stage()->addHair();
    game.advance(5.5);
    ASSERT_EQ(childrenOfHair(), 1u);
    EXPECT_EQ(stage()->getHairHolder()->getChildren()[0]->getPictureName(), "hair4_makeup.png");
    // Leaving within the 5 s.
    stage()->decodeRanFa(world(hair));
    game::GameMain::getInstance()->onMask();
    game.advance(6.0);
    EXPECT_EQ(GameData::getInstance()->getHairNum(), 14);
    platform::Node* maskHair = game.find("MaskMediator/hair");
    ASSERT_NE(maskHair, nullptr);
    ASSERT_EQ(maskHair->getChildren().size(), 1u);
    EXPECT_EQ(maskHair->getChildren()[0]->getPictureName(), "hair14_makeup.png")
        << "the mask stage shows it dyed";
}

TEST_F(HairMask2Test, TheMagazineButtonOpensTheMagazineAndIsNeverDragged) {
    nextPage();
    nextPage();
    const Vec2 button = tool("hair");
    game.touchDown(button.x, button.y);
    game.advance(1.0);  // well past the hold that picks tools up
    EXPECT_EQ(stage()->getPanel()->getDropTargetNode(), nullptr);
    EXPECT_EQ(stage()->getZaZhi(), nullptr);
    game.touchUp(button.x, button.y);  // a press that did not move is a tap
    game.advance(0.1);
    ASSERT_NE(stage()->getZaZhi(), nullptr);
    EXPECT_EQ(stage()->getZaZhi()->getParent(), game::GameUiLayer::getInstance());
    EXPECT_NE(game::GameUiLayer::getInstance()->getDimBackground(), nullptr);
    stage()->getZaZhi()->onEnd();
    game.advance(1.0);
    ASSERT_EQ(game::GameUiLayer::getInstance()->getChildrenCount(), 0u);
    finger_ = button;
    game.touchDown(button.x, button.y);
    moveTo({button.x, button.y - 200});  // straight up, the swipe that picks tools up
    EXPECT_EQ(stage()->getPanel()->getDropTargetNode(), nullptr);
    release();
}

TEST(HairMask2WindowTest, TheCapComesDownFromTheWindowsTopEdgeWhateverItsSize) {
    for (auto [width, height] :
         {std::pair{768, 1024}, std::pair{600, 1066}, std::pair{1080, 1440}, std::pair{1024, 768}}) {
        testsupport::GameHarness::Options options;
        options.width = width;
        options.height = height;
        testsupport::GameHarness game(options);
        ASSERT_TRUE(game.boot());
        game.advance(2.0);  // the title screen
        ASSERT_TRUE(game.enterStage(game::SCENE_HAIRMASK2));
        auto* styling = dynamic_cast<HairMask2Mediator*>(game::GameCoreLayer::getInstance()->getUINode());
        ASSERT_NE(styling, nullptr);
        platform::Sprite* cap = styling->getCap();
        styling->decodeDianReMao();
        // It comes down from the window's top edge, wherever the small figure stands.
        EXPECT_NEAR(cap->getParent()->convertToWorldSpace(cap->getPosition()).y, static_cast<float>(height),
                    0.5f)
            << width << " x " << height;
    }
}

}  // namespace
