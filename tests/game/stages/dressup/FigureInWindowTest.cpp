// Figures placed beside each other are brought into the window together: the
// bride who walks into the bridesmaid's stage, and the bride with the groom or
// the bridesmaid in the wedding show, at a tablet, a tall phone and a large
// tablet window. They keep their written spacing; a pair that fits lies wholly
// inside, one wider than the window (the tall phone) is centred.
#include <gtest/gtest.h>

#include <string>

#include "game/app/GameMain.h"
#include "game/core/GameCoreLayer.h"
#include "game/core/GameOther.h"
#include "game/stages/dressup/DressUpMediator.h"
#include "game/stages/dressup/FriendDressUpFixture.h"
#include "game/stages/show/ShowMediator.h"
#include "game/support/TestPictures.h"
#include "game/toolkit/FigureFit.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

using platform::Node;
using platform::Rect;

namespace {

struct Shape {
    int width, height;
};

class FigureInWindowTest : public gametest::FriendDressUpFixture, public testing::WithParamInterface<Shape> {
protected:
    FigureInWindowTest() : FriendDressUpFixture(GetParam().width, GetParam().height) {}

    // The pair lies wholly inside the window, or, wider than it, is cut alike at both sides.
    void expectBroughtIn(const Node& left, const Node& right) {
        const Rect a = game::FigureFit::drawnBox(left), b = game::FigureFit::drawnBox(right);
        ASSERT_GT(a.size.width * b.size.width, 0);
        const Rect pair = a.unionWith(b);
        const auto width = static_cast<float>(GetParam().width);
        if (pair.size.width < width) {
            EXPECT_GE(pair.getMinX(), -0.5f);
            EXPECT_LE(pair.getMaxX(), width + 0.5f);
        } else {
            EXPECT_NEAR(pair.getMinX(), width - pair.getMaxX(), 1.0f);
        }
    }
    // World x of the node's position.
    static float worldX(const Node& node) {
        return node.getParent()->convertToWorldSpace(node.getPosition()).x;
    }
};

TEST_P(FigureInWindowTest, TheBrideWalksIntoTheBridesmaidsStageAndBothStandInTheWindow) {
    enterStage(1);
    const float written = game::FriendDressUpMediator::kBrideX * game::GameOther::getWindowSmallScale();
    pressShow();
    game.advance(0.6);  // the walk
    game::DressUpMediator* bride = stage()->getBride();
    ASSERT_NE(bride, nullptr);
    expectBroughtIn(*stage()->getGirl(), *bride->getGirl());
    EXPECT_NEAR(worldX(*bride->getGirl()) - worldX(*stage()->getGirl()), written, 0.5f)
        << "the written spacing";
}

TEST_P(FigureInWindowTest, TheShowsGroomAndBridesmaidStandWithTheBrideInTheWindow) {
    game::GameMain::getInstance()->onShow();
    game.advance(2.5);
    auto* show = dynamic_cast<game::ShowMediator*>(game::GameCoreLayer::getInstance()->getUINode());
    ASSERT_NE(show, nullptr);
    const float written = game::ShowMediator::kFigureOffset * game::GameOther::getWindowSmallScale();
    for (game::FigureStageMediator* partner : {static_cast<game::FigureStageMediator*>(show->getGroom()),
                                               static_cast<game::FigureStageMediator*>(show->getFriend())}) {
        expectBroughtIn(*show->getBride()->getGirl(), *partner->getGirl());
        EXPECT_NEAR(worldX(*partner->getGirl()) - worldX(*show->getBride()->getGirl()), written, 0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, FigureInWindowTest,
                         testing::Values(Shape{768, 1024}, Shape{1080, 2340}, Shape{1536, 2048}),
                         [](const testing::TestParamInfo<Shape>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

// The rule on figures of test pictures in a 768-wide window: where the group stands (its pictures'
// left edge, world x) and how wide it is, against the shift it gets.
TEST(FigureFitTest, AGroupThatFitsStaysAndOneThatDoesNotMovesInByTheLeastDistanceOrIsCentred) {
    testsupport::GameHarness game;
    ASSERT_TRUE(game.bootScene());
    gametest::addTestPicture("fit_test.png", 100, 50);
    const struct {
        float left, right;  // left edges of two 100-wide figures
        float shift;
    } cases[] = {{0, 668, 0}, {300, 500, 0}, {300, 700, -32}, {-40, 300, 40}, {-100, 800, -16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << ", " << c.right);
        platform::RefPtr<Node> group(Node::create());
        game.scene()->addChild(group.get());
        Node* figures[2] = {};
        for (int i = 0; i < 2; ++i) {
            figures[i] = Node::create();
            platform::Sprite* picture = platform::Sprite::create("fit_test.png");
            ASSERT_NE(picture, nullptr);
            picture->setAnchorPoint(platform::Vec2(0, 0));
            figures[i]->addChild(picture);
            figures[i]->setPosition(i == 0 ? c.left : c.right, 0);
            group->addChild(figures[i]);
        }
        EXPECT_NEAR(game::FigureFit::groupShift({figures[0], figures[1]}), c.shift, 0.01f);
        group->removeFromParent();
    }
}

}  // namespace
