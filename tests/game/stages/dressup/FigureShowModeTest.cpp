// The bride and the groom in show mode, as the bridesmaid's stage and the show
// bring them in: the figure only, dressed, dragged by its body one finger at a
// time while it is visible, every other touch left to the stage below.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/core/GameCoreLayer.h"
#include "game/core/GameData.h"
#include "game/core/GameOther.h"
#include "game/stages/dressup/DressUpMediator.h"
#include "game/stages/dressup/JiaJuMediator.h"
#include "game/stages/dressup/ManDressUpMediator.h"
#include "game/support/StageProbe.h"
#include "game/toolkit/CategoryButtonMediator.h"
#include "game/toolkit/DressListMediator.h"
#include "platform/scene/MenuItemImage.h"
#include "support/GameHarness.h"

using game::FigureStageMediator;
using platform::Node;
using platform::Vec2;

namespace {

struct Figure {
    const char* name;
    std::function<FigureStageMediator*()> create;
    std::function<void()> choose;  // what the player chose before, in the store
    const char* chosenSlot;
    const char* chosenPicture;
    const char* body;  // the slot under "girl" the drags below start on
    const char* bodyPicture;
};

const Figure kFigures[] = {
    {"bride", [] { return game::DressUpMediator::create(); },
     [] { game::GameData::getInstance()->setNecklaceNum(2); }, "necklace", "necklace2_dress.png", "dress",
     "dress4.png"},
    {"groom", [] { return game::ManDressUpMediator::create(); },
     [] { game::GameData::getInstance()->setManTieNum(3); }, "tie", "tie3_man.png", "coat", "coat1_man.png"},
};

class FigureShowModeTest : public testsupport::GameFixture, public testing::WithParamInterface<Figure> {
protected:
    FigureShowModeTest() : GameFixture(Start::TitleScreen) {}
    void SetUp() override {
        GameFixture::SetUp();
        GetParam().choose();
        below = platform::createAutoreleased<gametest::ProbeStage>();
        game::GameCoreLayer::getInstance()->removeAllChildren();
        game::GameCoreLayer::getInstance()->addScene(below);
        figure = GetParam().create();
        figure->setIsShow(true);
        below->addChild(figure);
        figure->setPositionX(150);
        game.frames(1);
    }
    Vec2 at() const { return figure->getGirl()->getPosition(); }
    std::string pictureIn(const char* slot) const {
        Node* node = figure->getGirl()->getChildByName(slot);
        return node && !node->getChildren().empty() ? node->getChildren().front()->getPictureName() : "";
    }
    // A world point on the body: the middle of its garment.
    Vec2 onBody() const {
        Node* garment = figure->getGirl()->getChildByName(GetParam().body);
        return garment->getParent()->convertToWorldSpace(garment->getPosition());
    }
    // The figure's units per world unit, on each axis.
    Vec2 scale() const { return game::GameOther::getNodeToParentScale(figure->getGirl()); }
    void down(const Vec2& p, int finger = 0) { game.fingerDown(finger, p.x, 1024 - p.y); }
    void move(const Vec2& p, int finger = 0) {
        game.fingerMove(finger, p.x, 1024 - p.y);
        game.frames(1);
    }
    void up(const Vec2& p, int finger = 0) { game.fingerUp(finger, p.x, 1024 - p.y); }
    void drag(const Vec2& from, const Vec2& by) {
        down(from);
        for (int step = 1; step <= 5; ++step) move(from + by * (static_cast<float>(step) / 5));
        up(from + by);
        game.frames(1);
    }

    gametest::ProbeStage* below = nullptr;
    FigureStageMediator* figure = nullptr;
};

TEST_P(FigureShowModeTest, ItIsBuiltDressedWithoutPanelsOrButtons) {
    ASSERT_NE(figure->getGirl(), nullptr);
    EXPECT_EQ(figure->getListPanel(), nullptr);
    EXPECT_EQ(figure->getButtonPanel(), nullptr);
    EXPECT_EQ(gametest::childOf<game::CategoryButtonMediator>(figure), nullptr);
    EXPECT_EQ(gametest::childOf<game::DressListMediator>(figure), nullptr);
    EXPECT_EQ(gametest::childOf<game::JiaJuMediator>(figure), nullptr);
    EXPECT_EQ(gametest::childOf<platform::MenuItemImage>(figure), nullptr);
    EXPECT_EQ(pictureIn(GetParam().chosenSlot), GetParam().chosenPicture);
    EXPECT_EQ(pictureIn(GetParam().body), GetParam().bodyPicture);
}

TEST_P(FigureShowModeTest, ItsBodyFollowsTheFingerAndOtherTouchesPassThrough) {
    const Vec2 start = at();
    drag(onBody(), Vec2(-90, 60));
    EXPECT_NEAR(at().x, start.x - 90 / scale().x, 0.01);
    EXPECT_NEAR(at().y, start.y + 60 / scale().y, 0.01);
    EXPECT_EQ(below->began, 0);  // its touch is its own

    // A touch beside it reaches the stage below and moves nothing.
    const Vec2 moved = at();
    drag(Vec2(5, 1000), Vec2(40, -40));
    EXPECT_EQ(at(), moved);
    EXPECT_EQ(below->began, 1);

    // Hidden, as the show hides the figures not chosen, it takes no touch.
    figure->setVisible(false);
    drag(onBody(), Vec2(30, 30));
    EXPECT_EQ(at(), moved);
    EXPECT_EQ(below->began, 2);
}

TEST_P(FigureShowModeTest, ASecondFingerOnItWhileOneDragsIsRefused) {
    const Vec2 start = at();
    const Vec2 from = onBody();
    down(from, 0);
    down(Vec2(from.x + 20, from.y), 1);  // refused, so the stage below hears it
    EXPECT_EQ(below->began, 1);
    move(Vec2(from.x + 220, from.y), 1);
    EXPECT_EQ(at(), start);
    move(Vec2(from.x + 50, from.y), 0);
    EXPECT_GT(at().x, start.x);
    up(Vec2(from.x + 50, from.y), 0);
    up(Vec2(from.x + 220, from.y), 1);

    // Once the first finger is up another one can take it.
    const Vec2 now = at();
    down(onBody(), 1);
    move(Vec2(onBody().x, onBody().y - 30), 1);
    EXPECT_LT(at().y, now.y);
}

INSTANTIATE_TEST_SUITE_P(Figures, FigureShowModeTest, testing::ValuesIn(kFigures),
                         [](const testing::TestParamInfo<Figure>& info) {
                             return std::string(info.param.name);
                         });

// The bride's own life in the show: her bubble stays hidden, and she blinks.
class BrideShowModeTest : public FigureShowModeTest {};

TEST_P(BrideShowModeTest, HerBubbleIsHiddenAndSheBlinksEveryTwoSecondsForATenthOfASecond) {
    auto* bride = dynamic_cast<game::DressUpMediator*>(figure);
    ASSERT_NE(bride, nullptr);
    ASSERT_NE(bride->getBubble(), nullptr);
    EXPECT_FALSE(bride->getBubble()->isVisible());
    EXPECT_EQ(bride->getList(), nullptr);
    Node* lids = figure->getGirl()->getChildByName("yanpi");
    ASSERT_NE(lids, nullptr);
    EXPECT_FALSE(lids->isVisible());
    game.advance(1.9);
    EXPECT_FALSE(lids->isVisible());
    game.advance(0.15);
    EXPECT_TRUE(lids->isVisible());
    game.advance(0.1);
    EXPECT_FALSE(lids->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Bride, BrideShowModeTest, testing::Values(kFigures[0]),
                         [](const testing::TestParamInfo<Figure>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
