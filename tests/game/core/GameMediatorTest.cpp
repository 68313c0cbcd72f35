// The base controller: touch listener set-up, hint hand motions, pop-in and close.
#include <gtest/gtest.h>

#include "game/core/GameBgLayer.h"
#include "game/core/GameMediator.h"
#include "game/support/TestPictures.h"
#include "platform/base/RefPtr.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "support/GameHarness.h"

using game::GameMediator;
using platform::Node;
using platform::RefPtr;
using platform::Vec2;

namespace {

// A controller that claims touches inside its 100 x 100 square and counts what it hears.
class ProbeMediator : public GameMediator {
public:
    static ProbeMediator* create() { return platform::createAutoreleased<ProbeMediator>(); }
    bool init() override {
        setContentSize(platform::Size(100, 100));
        return GameMediator::init();
    }
    // Claims whatever touch it is offered, so whether a controller underneath hears the same touch
    // depends on swallowing alone.
    bool onTouchBegan(platform::Touch*, platform::Event*) override {
        ++began;
        return true;
    }
    // Counts departures from the scene, which lets a test tell one removal from two.
    void onExit() override {
        ++exits;
        GameMediator::onExit();
    }
    int began = 0;
    int exits = 0;

private:
    // The constructor is private so that instances come from create(), and the template that calls
    // it must therefore be a friend.
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);
    ProbeMediator() = default;
};

// A controller whose build step counts itself and loads a stand-in scene file.
class BuiltMediator : public GameMediator {
public:
    static BuiltMediator* create() { return platform::createAutoreleased<BuiltMediator>(); }
    void onRun() override {
        ++builds;
        // Handing over a root here gives the test something to compare after the controller leaves
        // and enters again.
        setReaderUINode(Node::create());
    }
    int builds = 0;

private:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);
    BuiltMediator() = default;
};

// Builds the chain scene, controller, parent node. The hint hands are put into the parent node, so
// its child count shows how many hands there are.
class GameMediatorTest : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        gametest::addTestPicture("head.png", 40, 20);
        mediator = ProbeMediator::create();
        scene()->addChild(mediator.get());
        parent = Node::create();
        mediator->addChild(parent.get());
    }
    // Both references are released before the base fixture takes the game down, so neither node
    // outlives it through this class.
    void TearDown() override {
        mediator = nullptr;
        parent = nullptr;
        GameFixture::TearDown();
    }

    // Holding a reference keeps the controller alive after it has removed itself from the scene,
    // when its parent and exit count are still read.
    RefPtr<ProbeMediator> mediator;
    RefPtr<Node> parent;
};

TEST_F(GameMediatorTest, HandIsPlacedByTheMiddleOfItsLeftEdge) {
    mediator->addHead(parent.get(), Vec2(30, 40));
    platform::Sprite* hand = mediator->getHead();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->getParent(), parent.get());
    EXPECT_EQ(hand->getAnchorPoint(), Vec2(0, 0.5f));
    EXPECT_EQ(hand->getPosition(), Vec2(30, 40));
}

TEST_F(GameMediatorTest, HandShowsInFrontOfWhatItsParentHolds) {
    // As a stage's scene root holds the bride and her hair at raised z-orders.
    Node* hair = Node::create();
    // The hand has to end up above z-order 8, not merely be added later.
    parent->addChild(hair, 8);
    mediator->addHead(parent.get(), Vec2(30, 40));
    ASSERT_NE(mediator->getHead(), nullptr);
    EXPECT_GT(mediator->getHead()->getLocalZOrder(), hair->getLocalZOrder());
}

// A second request while a hand is present is ignored: same sprite, old position (30, 40), and
// still one child.
TEST_F(GameMediatorTest, SecondHandKeepsTheFirstWhereItIs) {
    mediator->addHead(parent.get(), Vec2(30, 40));
    platform::Sprite* first = mediator->getHead();
    mediator->addHead(parent.get(), Vec2(90, 90));
    EXPECT_EQ(mediator->getHead(), first);
    EXPECT_EQ(first->getPosition(), Vec2(30, 40));
    EXPECT_EQ(parent->getChildrenCount(), 1u);
}

TEST_F(GameMediatorTest, RemoveHeadTakesTheHandAwayAndIsHarmlessWithoutOne) {
    // The call comes before any hand exists and again after the hand is gone. Neither may fail.
    mediator->removeHead();
    mediator->addHead(parent.get(), Vec2(30, 40));
    mediator->removeHead();
    EXPECT_EQ(mediator->getHead(), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    mediator->removeHead();
}

TEST_F(GameMediatorTest, OneWayHintRestartsFromItsStartEvery2Point1Seconds) {
    const Vec2 a(0, 0), b(160, 0);
    mediator->addOneMoveHead(parent.get(), a, b);
    platform::Sprite* hand = mediator->getHead();
    // The move is even and takes 1.6 s, so half of that time covers half of the 160 units.
    advance(0.8);
    EXPECT_NEAR(hand->getPositionX(), 80, 2);
    advance(0.8);
    EXPECT_NEAR(hand->getPositionX(), 160, 0.5);
    EXPECT_EQ(hand->getOpacity(), 255);
    // Now at 1.85 s, midway between the end of the move at 1.6 s and the restart at 2.1 s. The
    // hand fades without leaving b.
    advance(0.25);
    EXPECT_LT(hand->getOpacity(), 200);  // fading out at b
    EXPECT_NEAR(hand->getPositionX(), 160, 0.5);
    advance(0.3);  // 2.15 s: back at a, fully shown, moving again
    EXPECT_EQ(hand->getOpacity(), 255);
    // Only 0.05 s of the second round has passed, about 5 units at 100 units per second.
    EXPECT_LT(hand->getPositionX(), 10);
    // At 3.75 s the second round is 1.65 s old, so its move has just ended at b again.
    advance(1.6);
    EXPECT_NEAR(hand->getPositionX(), 160, 3);
}

TEST_F(GameMediatorTest, BackAndForthHintReturnsToItsStart) {
    mediator->addMoveHead(parent.get(), Vec2(0, 0), Vec2(0, 160));
    platform::Sprite* hand = mediator->getHead();
    // Each direction takes 1.6 s, so the hand is at the far end at 1.6 s and home at 3.2 s.
    advance(1.6);
    EXPECT_NEAR(hand->getPositionY(), 160, 0.5);
    advance(1.6);
    EXPECT_NEAR(hand->getPositionY(), 0, 0.5);
}

TEST_F(GameMediatorTest, PopInGrowsTheSceneFileToItsScale) {
    Node* file = Node::create();
    file->setScale(0.8f, 1.25f);  // stretched to a window of another shape
    mediator->setReaderUINode(file);
    EXPECT_EQ(file->getParent(), mediator.get());
    // The scale drops to 0 at once, before a frame is drawn, and then grows to the file's own x
    // and y scales. Using one common scale, or 1, would lose the stretch of 0.8 by 1.25.
    mediator->onAction();
    EXPECT_FLOAT_EQ(file->getScaleX(), 0);
    EXPECT_FLOAT_EQ(file->getScaleY(), 0);
    advance(0.5);
    EXPECT_FLOAT_EQ(file->getScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(file->getScaleY(), 1.25f);
}

TEST_F(GameMediatorTest, EndRunsItsClosingOnceAndRemovesOnce) {
    Node* file = Node::create();
    mediator->setReaderUINode(file);
    mediator->onEnd();
    advance(0.25);
    const float halfway = file->getScale();
    mediator->onEnd();  // must not restart the shrinking
    advance(0.0167);
    EXPECT_LT(file->getScale(), halfway);
    advance(0.3);
    // About 0.57 s after the first call the controller has left its parent. The single exit shows
    // that the second call did not add another removal.
    EXPECT_EQ(mediator->getParent(), nullptr);
    EXPECT_EQ(mediator->exits, 1);
}

TEST_F(GameMediatorTest, BackgroundSceneFileGoesToTheBackgroundLayer) {
    Node* background = Node::create();
    mediator->setReaderUIBgNode(background);
    EXPECT_EQ(background->getParent(), game::GameBgLayer::getInstance());
    EXPECT_EQ(mediator->getReaderUIBgNode(), background);
    // The node belongs to the shared background layer, not to the controller, so it is taken out
    // here by hand.
    game::GameBgLayer::getInstance()->removeAllChildren();
}

// The fixture's own controller lies beneath these two and is not counted. Both new ones are added
// after it, with the upper one last so that it is asked first.
TEST_F(GameMediatorTest, SwallowingIsReadWhenTheControllerEnters) {
    // Two claiming controllers over the same point; the upper one is asked first.
    RefPtr<ProbeMediator> lower = ProbeMediator::create();
    RefPtr<ProbeMediator> upper = ProbeMediator::create();
    upper->setSwallowTouches(false);
    scene()->addChild(lower.get());
    scene()->addChild(upper.get());
    touchDown(Vec2(50, 50));
    touchUp(Vec2(50, 50));
    EXPECT_EQ(upper->began, 1);
    EXPECT_EQ(lower->began, 1);

    upper->setSwallowTouches(true);  // too late: read at entering
    touchDown(Vec2(50, 50), 2);
    touchUp(Vec2(50, 50), 2);
    // The flag was changed while the upper controller was already in the scene, so its touches
    // still pass through and the lower one reaches 2.
    EXPECT_EQ(lower->began, 2);

    // Leaving and entering again is what makes the new flag count: the third touch raises the
    // upper count to 3 while the lower stays at 2.
    upper->removeFromParentAndCleanup(false);
    scene()->addChild(upper.get());  // entering again reads it anew
    touchDown(Vec2(50, 50), 3);
    touchUp(Vec2(50, 50), 3);
    EXPECT_EQ(upper->began, 3);
    EXPECT_EQ(lower->began, 2);
}

TEST_F(GameMediatorTest, ItIsBuiltAtItsFirstEntryOnlyAndKeepsItsFirstSceneFileRoot) {
    RefPtr<BuiltMediator> stage = BuiltMediator::create();
    EXPECT_EQ(stage->builds, 0);  // nothing before it enters
    scene()->addChild(stage.get());
    ASSERT_EQ(stage->builds, 1);
    Node* root = stage->getReaderUINode();
    ASSERT_NE(root, nullptr);
    // The reference in stage keeps the controller alive while it has no parent.
    stage->removeFromParentAndCleanup(false);
    scene()->addChild(stage.get());
    EXPECT_EQ(stage->builds, 1);
    // The single child shows that entering again neither rebuilt the stage nor attached the first
    // root twice.
    EXPECT_EQ(stage->getChildrenCount(), 1u);

    // A second root would leave the first on screen, unreachable: refused, and said so.
    Node* second = Node::create();
    // The name is set because the log message quotes it, which tells a maintainer which root was
    // refused.
    second->setName("again");
    stage->setReaderUINode(second);
    EXPECT_EQ(stage->getReaderUINode(), root);
    EXPECT_EQ(second->getParent(), nullptr);
    EXPECT_EQ(stage->getChildrenCount(), 1u);
    ASSERT_FALSE(logLines().empty());
    EXPECT_NE(logLines().back().find("MEDIATOR: a second scene-file root (\"again\")"), std::string::npos)
        << logLines().back();
}

}  // namespace
