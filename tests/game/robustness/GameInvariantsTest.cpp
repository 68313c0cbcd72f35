// The checks the monkey and the broken-assets runs rely on: a sound game passes them,
// and each kind of damage is reported in words.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

#include "game/core/GameCoreLayer.h"
#include "game/core/GameEffectLayer.h"
#include "game/core/GameSoundManager.h"
#include "game/core/GameUiLayer.h"
#include "game/robustness/GameInvariants.h"
#include "game/robustness/StageLeftovers.h"
#include "game/screens/NoOpenMediator.h"
#include "game/ui/GameButtonLayer.h"
#include "platform/scene/Node.h"
#include "platform/scene/Sprite.h"
#include "support/GameHarness.h"

namespace {

struct Damage {
    const char* name;
    std::function<void()> spoil;
    const char* reported;  // part of the message
};

std::ostream& operator<<(std::ostream& out, const Damage& damage) { return out << damage.name; }

const Damage kDamages[] = {
    {"LayerGone", [] { game::GameEffectLayer::getInstance()->removeFromParent(); },
     "GameEffectLayer missing"},
    {"NodeAtNaN",
     [] {
         game::GameCoreLayer::getInstance()->getChildren().front()->setPositionY(
             std::numeric_limits<float>::quiet_NaN());
     },
     "not a number"},
    {"NodeScaledToInfinity",
     [] { game::GameCoreLayer::getInstance()->getChildren().front()->setScale(INFINITY); }, "not a number"},
    {"BarLeftHidden", [] { game::GameButtonLayer::getInstance()->setVisible(false); },
     "button bar is hidden"},
    {"TwoStages", [] { game::GameCoreLayer::getInstance()->addChild(game::NoOpenMediator::create()); },
     "2 stages"},
    {"DimBackgroundAlone", [] { game::GameUiLayer::getInstance()->addBg(); }, "dim background"},
};

class GameInvariantsTest : public testing::TestWithParam<Damage> {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.boot());
        game.advance(2.0);  // the title screen, no curtain
        ASSERT_EQ(gametest::GameInvariants::check(game), "");
    }
    // The layers outlive the game (the next boot adds them to its new scene); the bar's flag is put back.
    void TearDown() override { game::GameButtonLayer::getInstance()->setVisible(true); }

    testsupport::GameHarness game;
};

TEST_P(GameInvariantsTest, DamageIsReported) {
    GetParam().spoil();
    const std::string report = gametest::GameInvariants::check(game);
    EXPECT_NE(report.find(GetParam().reported), std::string::npos) << "reported: \"" << report << "\"";
}

INSTANTIATE_TEST_SUITE_P(Damages, GameInvariantsTest, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

TEST(GameInvariantsCurtainTest, TheBarUnderTheCurtainIsReported) {
    testsupport::GameHarness game;
    ASSERT_TRUE(game.boot());
    game.advance(1.55);  // the quick swap from the logo has just put its curtain up
    ASSERT_TRUE(gametest::GameInvariants::curtainUp());
    EXPECT_EQ(gametest::GameInvariants::check(game), "");
    game::GameButtonLayer::getInstance()->setVisible(true);
    EXPECT_NE(gametest::GameInvariants::check(game).find("under the loading curtain"), std::string::npos);
}

// A stage taken away without the curtain (which would clear the effect layer) shows what the
// leftovers check sees.
TEST(StageLeftoversTest, WhatAGoneStageLeftBehindIsReportedAndNothingElse) {
    struct Case {
        const char* name;
        std::function<void()> duringTheStage;
        const char* reported;  // part of the message; empty: nothing
    };
    game::GameSoundManager* sound = game::GameSoundManager::getInstance();
    const Case cases[] = {
        {"nothing left", [] {}, ""},
        {"a drop icon", [] { game::GameEffectLayer::getInstance()->addChild(platform::Sprite::create()); },
         "Sprite stays on the effect layer"},
        {"a loop never stopped", [sound] { sound->playLoopEffect("chuifengji.mp3"); },
         "looping sound chuifengji.mp3 outlives"},
        {"a loop stopped",
         [sound] {
             sound->playLoopEffect("chuifengji.mp3");
             sound->stopLoopEffect("chuifengji.mp3");
         },
         ""},
        {"a one-shot sound", [sound] { sound->playEffect("jump.mp3"); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::GameHarness game;
        ASSERT_TRUE(game.boot());
        gametest::StageLeftovers leftovers(game);
        std::string report;
        auto run = [&](int frames) {
            for (int i = 0; i < frames && report.empty(); ++i) {
                game.frames(1);
                report = leftovers.observe();
            }
        };
        run(120);  // the logo, then the title screen
        ASSERT_EQ(report, "");
        c.duringTheStage();
        run(1);
        game::GameCoreLayer::getInstance()->removeAllChildren();
        run(1);
        if (*c.reported) {
            EXPECT_NE(report.find(c.reported), std::string::npos) << "reported: \"" << report << "\"";
        } else {
            EXPECT_EQ(report, "");
        }
        game::GameEffectLayer::getInstance()->removeAllChildren();
    }
}

}  // namespace
