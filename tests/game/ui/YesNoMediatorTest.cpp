// The exit question: the button pressed at touch-began decides, wherever the
// finger is lifted; "yes" leaves for the street, "no" only closes; the stage
// underneath hears nothing while the question is open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/GameLoader.h"
#include "game/core/GameCoreLayer.h"
#include "game/core/GameMediator.h"
#include "game/core/GameUiLayer.h"
#include "game/support/StageProbe.h"
#include "game/ui/GameButtonLayer.h"
#include "game/ui/YesNoMediator.h"
#include "platform/base/RefPtr.h"
#include "support/GameHarness.h"

using platform::Node;
using platform::Vec2;

namespace {

using gametest::childOf;
using gametest::ProbeStage;

class YesNoMediatorTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.boot());
        game.advance(1.8);  // the title screen
        game::GameButtonLayer::getInstance()->setButtonType(game::SCENE_SHOW);
        stage = platform::createAutoreleased<ProbeStage>();
        game::GameCoreLayer::getInstance()->addScene(stage.get());
        game::GameUiLayer::getInstance()->addSUI(game::YesNoMediator::create());
        ASSERT_NE(dialog(), nullptr);
        ASSERT_NE(dialog()->getReaderUINode(), nullptr);
        game.clearRecords();
    }

    game::YesNoMediator* dialog() const {
        return childOf<game::YesNoMediator>(game::GameUiLayer::getInstance());
    }
    game::GameLoader* loader() const { return childOf<game::GameLoader>(game::GameUiLayer::getInstance()); }
    // Where the player would put a finger, in top-left window pixels: "yes", "no" or "dim".
    Vec2 spot(const std::string& name) const {
        if (name == "dim") return Vec2(20, 20);  // a corner: only the dim background is there
        Node* button = game.find("YesNoMediator/" + name);
        EXPECT_NE(button, nullptr) << name;
        return button ? game.screenCentre(*button) : Vec2();
    }
    void pressAndLift(const std::string& from, const std::string& to) {
        const Vec2 a = spot(from), b = spot(to);
        game.touchDown(a.x, a.y);
        game.frames(1);
        game.touchMove(b.x, b.y);
        game.frames(1);
        game.touchUp(b.x, b.y);
        game.frames(1);
    }

    testsupport::GameHarness game;
    platform::RefPtr<ProbeStage> stage;  // held: leaving for the street removes it
};

TEST_F(YesNoMediatorTest, TheButtonPressedAtTouchBeganDecides) {
    struct Case {
        const char* pressedOn;
        const char* liftedOn;
        bool leaves;
    };
    const Case cases[] = {
        {"yes", "dim", true}, {"yes", "no", true}, {"no", "yes", false}, {"no", "no", false}};
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.pressedOn) + " -> " + row.liftedOn);
        if (!dialog()) game::GameUiLayer::getInstance()->addSUI(game::YesNoMediator::create());
        pressAndLift(row.pressedOn, row.liftedOn);
        EXPECT_EQ(dialog(), nullptr);
        EXPECT_EQ(game::GameUiLayer::getInstance()->getDimBackground(), nullptr);
        game::GameLoader* curtain = loader();
        ASSERT_EQ(curtain != nullptr, row.leaves);
        if (curtain) {
            EXPECT_EQ(curtain->getLoaderType(), game::SCENE_STREET);
            game.advance(1.2);
        } else {
            EXPECT_TRUE(game::GameButtonLayer::getInstance()->isVisible());
        }
    }
    EXPECT_EQ(stage->began, 0);
}

TEST_F(YesNoMediatorTest, ATouchOnTheDimAreaKeepsTheQuestionOpenUntilNo) {
    pressAndLift("dim", "dim");
    pressAndLift("dim", "yes");  // begun beside the buttons: lifting on "yes" does not count
    ASSERT_NE(dialog(), nullptr);
    EXPECT_NE(game::GameUiLayer::getInstance()->getDimBackground(), nullptr);
    EXPECT_FALSE(game::GameButtonLayer::getInstance()->isVisible());

    pressAndLift("no", "no");
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(loader(), nullptr);
    EXPECT_TRUE(game::GameButtonLayer::getInstance()->isVisible());
    EXPECT_EQ(stage->began, 0);  // modal: the stage heard none of the three touches
}

}  // namespace
