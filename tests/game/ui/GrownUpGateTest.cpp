// The grown-up's gate: only the number asked for lets an outward action through;
// a wrong number, the close button and the Back key close it with nothing sent;
// the keyboard answers as touch does; only the first finger decides; every
// opening asks anew; and the photo panel's mail goes through it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "game/core/GameUiLayer.h"
#include "game/support/StageProbe.h"
#include "game/ui/GameButtonLayer.h"
#include "game/ui/GrownUpGate.h"
#include "game/ui/PrintScreen.h"
#include "platform/app/Director.h"
#include "platform/input/KeyCode.h"
#include "platform/scene/Sprite.h"
#include "support/GameHarness.h"

using game::GrownUpGate;
using platform::Vec2;

namespace {

using gametest::childOf;

bool showsPicture(const platform::Node* node, const std::string& picture) {
    if (node->getPictureName() == picture) return true;
    return std::any_of(node->getChildren().begin(), node->getChildren().end(),
                       [&](const platform::Node* child) { return showsPicture(child, picture); });
}

void type(int digit) {
    auto& dispatcher = platform::Director::getInstance().getEventDispatcher();
    dispatcher.dispatchKey(platform::digitKey(digit), true);
    dispatcher.dispatchKey(platform::digitKey(digit), false);
}

class GrownUpGateTest : public testing::Test {
public:  // the cases below act through the fixture
    void SetUp() override {
        ASSERT_TRUE(game.boot());
        game.advance(1.8);  // the title screen
        game.clearRecords();
    }

    GrownUpGate* gate() const { return childOf<GrownUpGate>(game::GameUiLayer::getInstance()); }
    void open() {
        GrownUpGate::guard([this] { ++sent; });
        ASSERT_NE(gate(), nullptr);
    }
    int indexOf(int number) const {
        const auto& choices = gate()->getChoices();
        return static_cast<int>(std::find(choices.begin(), choices.end(), number) - choices.begin());
    }
    int wrongIndex() const { return (indexOf(gate()->getAnswer()) + 1) % GrownUpGate::kChoices; }
    Vec2 centreOf(platform::Node* node) const {
        EXPECT_NE(node, nullptr);
        return node ? game.screenCentre(*node) : Vec2();
    }
    Vec2 choice(int index) const { return centreOf(gate()->getChoiceButton(index)); }
    void tapAt(const Vec2& at) {
        game.tap(at.x, at.y);
        game.frames(1);
    }

    testsupport::GameHarness game;
    int sent = 0;
};

TEST_F(GrownUpGateTest, OnlyTheNumberAskedForLetsTheActionOut) {
    struct Case {
        const char* what;
        std::function<void(GrownUpGateTest&)> act;
        int sent;
    };
    const Case cases[] = {
        {"the right number", [](GrownUpGateTest& t) { t.tapAt(t.choice(t.indexOf(t.gate()->getAnswer()))); },
         1},
        {"a wrong number", [](GrownUpGateTest& t) { t.tapAt(t.choice(t.wrongIndex())); }, 0},
        {"the close button", [](GrownUpGateTest& t) { t.tapAt(t.centreOf(t.gate()->getCloseButton())); }, 0},
        {"the Back key", [](GrownUpGateTest& t) { t.game.pressBack(); }, 0},
        {"the right number typed",
         [](GrownUpGateTest& t) {
             type(t.gate()->getAnswer() / 10);
             type(t.gate()->getAnswer() % 10);
         },
         1},
        {"a wrong number typed",
         [](GrownUpGateTest& t) {
             const int wrong = t.gate()->getChoices()[static_cast<std::size_t>(t.wrongIndex())];
             type(wrong / 10);
             type(wrong % 10);
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sent = 0;
        open();
        c.act(*this);
        game.advance(0.2);
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(gate(), nullptr) << "the gate closes either way";
    }
    // The Back key closed the gate only: the Java side's exit question was not asked for.
    EXPECT_EQ(game.count("showMessage"), 0);
}

TEST_F(GrownUpGateTest, TapsBesideTheButtonsAndHalfATypedNumberKeepItOpen) {
    open();
    tapAt(Vec2(20, 20));    // the dim area
    tapAt(Vec2(384, 400));  // the card, above the numbers
    type(gate()->getAnswer() / 10);
    game.advance(1);
    ASSERT_NE(gate(), nullptr);
    EXPECT_EQ(sent, 0);
    type(gate()->getAnswer() % 10);
    EXPECT_EQ(sent, 1);
}

TEST_F(GrownUpGateTest, OnlyTheFirstFingerDecides) {
    open();
    const Vec2 right = choice(indexOf(gate()->getAnswer())), wrong = choice(wrongIndex());
    // A second finger on the right number while the first rests on the dim area: nothing.
    game.fingerDown(0, 20, 20);
    game.fingerDown(1, right.x, right.y);
    game.fingerUp(1, right.x, right.y);
    game.fingerUp(0, 20, 20);
    game.frames(1);
    ASSERT_NE(gate(), nullptr);
    EXPECT_EQ(sent, 0);
    // The first finger on the right number, a second on a wrong one: the first decides.
    game.fingerDown(0, right.x, right.y);
    game.fingerDown(1, wrong.x, wrong.y);
    game.fingerUp(1, wrong.x, wrong.y);
    ASSERT_NE(gate(), nullptr);
    game.fingerUp(0, right.x, right.y);
    game.frames(1);
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(gate(), nullptr);
}

TEST_F(GrownUpGateTest, EveryOpeningAsksANewQuestionAmongFourDifferentNumbers) {
    std::set<int> answers;
    for (int i = 0; i < 12; ++i) {
        open();
        const int answer = gate()->getAnswer();
        answers.insert(answer);
        const auto& choices = gate()->getChoices();
        EXPECT_EQ(std::set<int>(choices.begin(), choices.end()).size(), 4u);
        EXPECT_EQ(std::count(choices.begin(), choices.end(), answer), 1);
        for (int number : choices) EXPECT_TRUE(number >= 21 && number <= 99 && number % 10 != 0) << number;
        EXPECT_TRUE(showsPicture(gate(), "gate_q_" + std::to_string(answer) + ".png")) << answer;
        game.pressBack();
        game.frames(1);
    }
    EXPECT_GT(answers.size(), 6u);
    // The numbers a guess confuses with the answer come first: its digits swapped, ten either side.
    EXPECT_EQ(GrownUpGate::makeChoices(47, 1), (GrownUpGate::Choices{74, 47, 57, 37}));
    EXPECT_EQ(GrownUpGate::makeChoices(99, 0)[0], 99);
    EXPECT_EQ(GrownUpGate::makeChoices(99, 0)[1], 89);  // 99 swapped is itself, 109 is not askable
}

TEST_F(GrownUpGateTest, MailingFromThePhotoPanelSendsNothingUntilTheGateIsPassed) {
    game::GameUiLayer::getInstance()->addSUI(game::PrintScreen::create());
    auto* panel = childOf<game::PrintScreen>(game::GameUiLayer::getInstance());
    ASSERT_NE(panel, nullptr);
    const Vec2 email = centreOf(panel->getEmailButton());

    tapAt(email);
    ASSERT_NE(gate(), nullptr);
    game.advance(1);
    EXPECT_EQ(game.count("sendEmailPrintScreen"), 0);
    EXPECT_EQ(game.count("getSDPictures"), 0);  // not even the picture is written for it
    tapAt(centreOf(gate()->getCloseButton()));
    game.advance(1);
    EXPECT_EQ(game.count("sendEmailPrintScreen"), 0);
    // The panel is as it was under the gate: open, dimmed, the bar hidden.
    ASSERT_EQ(childOf<game::PrintScreen>(game::GameUiLayer::getInstance()), panel);
    EXPECT_NE(game::GameUiLayer::getInstance()->getDimBackground(), nullptr);
    EXPECT_FALSE(game::GameButtonLayer::getInstance()->isVisible());

    tapAt(email);
    ASSERT_NE(gate(), nullptr);
    tapAt(choice(indexOf(gate()->getAnswer())));
    game.advance(0.3);
    EXPECT_EQ(game.count("sendEmailPrintScreen"), 1);
    // Saving a photo needs no gate.
    tapAt(centreOf(panel->getPhotosButton()));
    EXPECT_EQ(gate(), nullptr);
    game.advance(0.3);
    EXPECT_EQ(game.count("savePrintScreen"), 1);
}

}  // namespace
