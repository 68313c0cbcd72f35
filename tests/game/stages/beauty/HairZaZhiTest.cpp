// The hairstyle magazine over hair styling: flipping open and shut, five pages
// that wrap both ways, the two models of a page, closing outside the outline,
// closing once, cancelled touches, and the magazine going with its stage.
#include <gtest/gtest.h>

#include "game/app/GameMain.h"
#include "game/core/GameCoreLayer.h"
#include "game/core/GameData.h"
#include "game/core/GameUiLayer.h"
#include "game/stages/beauty/HairMask2Mediator.h"
#include "game/stages/beauty/HairMaskFixture.h"
#include "game/stages/beauty/HairZaZhiMediator.h"
#include "platform/scene/Sprite.h"

using game::GameData;
using game::HairZaZhiMediator;
using platform::Vec2;

namespace {

// Starts each test in hair styling with the magazine already flipped open. The helpers look nodes
// up afresh on each call, and at() and model() need the named node to exist. stage() is null once
// another kind of stage is in place, so magazine() and shown() may be called only while hair
// styling is up.
class HairZaZhiTest : public gametest::HairMaskFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Set before the stage is entered, so that a test can tell a new choice from the starting
        // hairstyle.
        GameData::getInstance()->setHairNum(1);
        ASSERT_TRUE(game.enterStage(game::SCENE_HAIRMASK2));
        stage()->addZaZhi();
        game.advance(1.0);  // flipped open
        ASSERT_NE(magazine(), nullptr);
    }

    game::HairMask2Mediator* stage() const {
        return dynamic_cast<game::HairMask2Mediator*>(game::GameCoreLayer::getInstance()->getUINode());
    }
    HairZaZhiMediator* magazine() const { return stage()->getZaZhi(); }
    // Having a magazine is not enough: it must also hang on the UI layer to count as shown.
    bool shown() const { return magazine() && magazine()->getParent() == game::GameUiLayer::getInstance(); }
    Vec2 at(const std::string& name) { return game.screenCentre(*game.find("zazhi/" + name)); }
    void tapOn(const std::string& name) {
        const Vec2 p = at(name);
        game.tap(p.x, p.y);
        game.frames(1);
    }
    std::string model(const char* holder) {
        const auto& pictures = game.find("zazhi/" + std::string(holder))->getChildren();
        // Exactly one picture is required, so a page turn that left the old model beside the new
        // one gives an empty name and fails the comparison.
        return pictures.size() == 1 ? pictures[0]->getPictureName() : "";
    }
    std::string hairShown() const {
        const auto& pictures = stage()->getHairHolder()->getChildren();
        // The last child is the one added or ordered last, so this names the front picture if
        // several are in the holder.
        return pictures.empty() ? "" : pictures.back()->getPictureName();
    }
};

TEST_F(HairZaZhiTest, FlipsOpenFrameByFrame) {
    // SetUp has already let the flip finish, so it is started again here and the moments below
    // count from this call.
    magazine()->onStart();
    struct Moment {
        double at;
        std::vector<bool> frames;  // zazhi1..4 shown
        bool content;
    };
    const Moment moments[] = {{0.1, {true, false, false, false}, false},
                              {0.3, {false, true, false, false}, false},
                              {0.5, {false, false, true, false}, false},
                              {0.7, {false, false, false, true}, false},
                              {0.9, {false, false, false, true}, true}};
    double now = 0;
    for (const Moment& m : moments) {
        // The moments are absolute times, so only the difference is advanced: 0.1 s first, then
        // 0.2 s for each later row.
        game.advance(m.at - now);
        now = m.at;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(game.find("zazhi" + std::to_string(i + 1) + "_mask")->isVisible(), m.frames[i])
                << "frame " << i + 1 << " at " << m.at;
        }
        EXPECT_EQ(game.find("HairZaZhiMediator/zazhi")->isVisible(), m.content) << m.at;
    }
}

TEST_F(HairZaZhiTest, PagesWrapBothWaysAndOfferTwoHairstylesEach) {
    EXPECT_EQ(magazine()->getPage(), 1);
    // Page p offers hairstyles 2p - 1 and 2p, which makes 1 and 2 here and 9 and 10 on page 5.
    EXPECT_EQ(model("hair13579"), "fairButton1_mask.png");
    EXPECT_EQ(model("hair246810"), "fairButton2_mask.png");
    tapOn("zuoButton_mask");
    EXPECT_EQ(magazine()->getPage(), 5);
    EXPECT_EQ(model("hair13579"), "fairButton9_mask.png");
    EXPECT_EQ(model("hair246810"), "fairButton10_mask.png");
    tapOn("youButton_mask");
    EXPECT_EQ(magazine()->getPage(), 1);
    tapOn("youButton_mask");
    tapOn("youButton_mask");
    EXPECT_EQ(magazine()->getPage(), 3);
    EXPECT_EQ(model("hair13579"), "fairButton5_mask.png");
    EXPECT_EQ(model("hair246810"), "fairButton6_mask.png");
    // One turn back and three forward make four, and the two that wrap count like the others.
    EXPECT_EQ(game.effectCount("pageturn.mp3"), 4) << "every leaf is heard";
}

TEST_F(HairZaZhiTest, AModelsHairstyleIsWornAndTheMagazineCloses) {
    struct Case {
        int page;
        const char* model;
        int hairNum;
    };
    // Each choice closes the magazine, so the cases after the first have to open it again. Pages
    // are reached by turning forward only, which works from any starting page because page 5 wraps
    // to 1.
    for (const Case& c : {Case{3, "rentai13579_mask", 5}, Case{3, "rentai246810_mask", 6},
                          Case{5, "rentai246810_mask", 10}}) {
        if (!shown()) {
            stage()->addZaZhi();
            game.advance(1.0);
        }
        while (magazine()->getPage() != c.page) tapOn("youButton_mask");
        // The effect count runs on through all the cases, so each one is compared with the count
        // just before its tap.
        const int sparkles = game.effectCount("buttonclothes.mp3");
        tapOn(c.model);
        EXPECT_EQ(game.effectCount("buttonclothes.mp3"), sparkles + 1) << "the choice is heard";
        EXPECT_EQ(GameData::getInstance()->getHairNum(), c.hairNum);
        EXPECT_EQ(hairShown(), "hair" + std::to_string(c.hairNum) + "_makeup.png");
        EXPECT_TRUE(magazine()->isClosing());
        game.advance(0.9);
        EXPECT_FALSE(shown());
        EXPECT_EQ(game::GameUiLayer::getInstance()->getDimBackground(), nullptr);
    }
}

TEST_F(HairZaZhiTest, ATapOutsideTheOutlineClosesWithoutAChoice) {
    game.tap(10, 1010);  // the window's corner
    EXPECT_TRUE(magazine()->isClosing());
    game.advance(0.9);
    EXPECT_FALSE(shown());
    EXPECT_EQ(GameData::getInstance()->getHairNum(), 1);
    EXPECT_EQ(game.effectCount("buttonclothes.mp3"), 0);
}

TEST_F(HairZaZhiTest, OnceClosingItTakesTouchesAndDoesNothingElse) {
    // Taken while the magazine is still fully open, since the model's node is needed to find the
    // point.
    const Vec2 left = at("rentai13579_mask");
    game.tap(10, 1010);
    game.advance(0.3);
    EXPECT_TRUE(game.touchDown(left.x, left.y)) << "still takes the touch";
    game.touchUp(left.x, left.y);
    game.tap(10, 1010);  // outside again: no second closing
    EXPECT_EQ(GameData::getInstance()->getHairNum(), 1);
    // The waits add up to 0.3 + 0.55 = 0.85 s from the first tap. A closing started afresh by the
    // second tap would have had only about 0.55 s by now.
    game.advance(0.55);  // 0.85 s after the first close
    EXPECT_FALSE(shown());
    EXPECT_EQ(game::GameUiLayer::getInstance()->getChildrenCount(), 0u);
    EXPECT_NE(game.find("right_menu"), nullptr);
    EXPECT_TRUE(game.isShown("right_menu")) << "the button bar is back";
}

TEST_F(HairZaZhiTest, ACancelledTouchLeavesNothingForTheNextRelease) {
    // If the cancelled press were still remembered, the next release could turn the page to 2,
    // although it lands on no button.
    const Vec2 right = at("youButton_mask");
    game.touchDown(right.x, right.y);
    game.touchCancel(right.x, right.y);
    // A press inside the outline but on no button: it must not turn the page.
    const Vec2 spine = at("rentai13579_mask");
    // Halfway between the two models' centres, at the height of the left one.
    game.tap((spine.x + at("rentai246810_mask").x) / 2, spine.y);  // the spine, between the models
    EXPECT_EQ(magazine()->getPage(), 1);
    EXPECT_FALSE(magazine()->isClosing());
}

TEST_F(HairZaZhiTest, LeavingTheStageTakesTheMagazineWithIt) {
    // The point has to be read before the stage changes, because at() needs the model's node.
    const Vec2 left = at("rentai13579_mask");
    ASSERT_TRUE(game.enterStage(game::SCENE_STREET));  // a second finger on the bar before it hid
    // The UI layer is asked directly, as stage() no longer finds a hair styling stage to get the
    // magazine from.
    EXPECT_EQ(game::GameUiLayer::getInstance()->getChildrenCount(), 0u);
    EXPECT_EQ(game::GameUiLayer::getInstance()->getDimBackground(), nullptr);
    game.tap(left.x, left.y);  // where a model was
    game.advance(0.5);
    EXPECT_EQ(GameData::getInstance()->getHairNum(), 1);
}

}  // namespace
