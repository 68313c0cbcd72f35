// Two fingers on the same way out of a screen, lifted one after the other, change
// the stage once: one curtain, one new stage.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "game/app/GameMain.h"
#include "game/robustness/GameInvariants.h"
#include "game/ui/GameButtonLayer.h"
#include "support/GameHarness.h"

namespace {

// Runs each row of kWaysOut in a freshly booted game: reach brings up the screen, two fingers
// press the same node, and they lift one frame apart. The game's invariants are then checked after
// each of 120 frames. Only at the end must the curtain be down and the button layer report the
// stage in leadsTo.
struct WayOut {
    const char* name;
    std::function<void(testsupport::GameHarness&)> reach;  // brings the game to the screen
    const char* button;                                    // the node both fingers press
    game::SCENETYPE leadsTo;
};

// gtest prints a failing parameter through this operator; without it the struct would show up as
// raw bytes.
std::ostream& operator<<(std::ostream& out, const WayOut& way) { return out << way.name; }

const WayOut kWaysOut[] = {
    {"TitleBalloon", [](testsupport::GameHarness& game) { game.advance(7.0); }, "qiqiu3_start",
     game::SCENE_STREET},
    {"StreetMushroom",
     [](testsupport::GameHarness& game) {
         game.advance(2.0);
         game::GameMain::getInstance()->onStreet();
         game.advance(1.5);
     },
     "mogu_jiejing", game::SCENE_HAIRMASK1},
};

class TwoFingerTest : public testing::TestWithParam<WayOut> {};

TEST_P(TwoFingerTest, ChangesTheStageOnce) {
    testsupport::GameHarness game;
    ASSERT_TRUE(game.boot());
    GetParam().reach(game);
    platform::Node* button = game.find(GetParam().button);
    ASSERT_NE(button, nullptr);
    const platform::Vec2 at = game.screenCentre(*button);
    game.fingerDown(0, at.x, at.y);
    // Goes down before finger 0 lifts, so both presses are open at once.
    game.fingerDown(1, at.x + 2, at.y + 2);
    game.frames(1);
    game.fingerUp(0, at.x, at.y);
    game.frames(1);
    game.fingerUp(1, at.x + 2, at.y + 2);
    for (int frame = 0; frame < 2 * 60; ++frame) {
        game.frames(1);
        const std::string broken = gametest::GameInvariants::check(game);
        // Stops at the first broken frame, so the printed time is the moment the rule broke.
        ASSERT_EQ(broken, "") << "at " << game.time() << " s";
    }
    EXPECT_FALSE(gametest::GameInvariants::curtainUp());
    EXPECT_EQ(game::GameButtonLayer::getInstance()->getButtonType(), GetParam().leadsTo);
}

// gtest wants case names that are unique and made of letters, digits and underscores, so a new
// row's name must keep to that.
INSTANTIATE_TEST_SUITE_P(WaysOut, TwoFingerTest, testing::ValuesIn(kWaysOut),
                         [](const testing::TestParamInfo<WayOut>& info) { return info.param.name; });

}  // namespace
