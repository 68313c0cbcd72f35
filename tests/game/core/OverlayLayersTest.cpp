// The overlay layer's dim background and the bar's visibility, the effect
// layer's dragged icon, particle list and scene lock, and the stage layer's task timer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameCoreLayer.h"
#include "game/core/GameData.h"
#include "game/core/GameEffectLayer.h"
#include "game/core/GameUiLayer.h"
#include "game/support/TestPictures.h"
#include "game/ui/GameButtonLayer.h"
#include "platform/app/Director.h"
#include "platform/base/Random48.h"
#include "platform/image/Texture.h"
#include "platform/input/EventListenerTouchOneByOne.h"
#include "platform/input/Touch.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "support/GameHarness.h"

using game::GameCoreLayer;
using game::GameData;
using game::GameEffectLayer;
using game::GameUiLayer;
using platform::Node;
using platform::RefPtr;
using platform::Vec2;

namespace {

// The layers are singletons that outlive a test, so the fixture empties them before and after each
// test and hangs them under the fresh scene.
class OverlayLayersTest : public testsupport::GameFixture {
protected:
    // The base set-up comes first because scene() belongs to it. The pictures are registered
    // before a test can ask a layer for a dim background or an icon; their sizes, 1 by 1 and 20 by
    // 20, are made up for the tests.
    void SetUp() override {
        GameFixture::SetUp();
        gametest::addTestPicture("black_alpha.png", 1, 1);
        gametest::addTestPicture("icon.png", 20, 20);
        for (Node* layer : layers()) {
            // Emptied before joining the scene, so that children left in the singleton by other
            // tests can't spoil the child counts checked below.
            layer->removeAllChildren();
            scene()->addChild(layer);
        }
        // Only its visibility is looked at. Kept out of this scene: the bar builds its buttons once, when it
        // first enters one, and this scene has no pictures to build them from.
        game::GameButtonLayer::getInstance()->setVisible(true);
    }
    void TearDown() override {
        // The layers let go of their children while the scene still stands; only then does the
        // base class take its own things down.
        for (Node* layer : layers()) layer->removeAllChildren();
        GameFixture::TearDown();  // also puts the lock and the task back
    }
    // The order matters: SetUp adds the layers as siblings in this order, stage first and effects
    // last.
    static std::vector<Node*> layers() {
        return {GameCoreLayer::getInstance(), GameUiLayer::getInstance(), GameEffectLayer::getInstance()};
    }
    static bool barVisible() { return game::GameButtonLayer::getInstance()->isVisible(); }

    static std::string fireFile() { return std::string(WEDDING_TEST_DATA) + "/particles/fire.plist"; }

    // These initialisers run when the fixture is constructed, before SetUp, so the singletons have
    // to be obtainable without a scene.
    GameUiLayer* ui = GameUiLayer::getInstance();
    GameEffectLayer* effects = GameEffectLayer::getInstance();
};

TEST_F(OverlayLayersTest, OverlayHidesTheBarUntilItIsRemoved) {
    Node* logo = Node::create();
    // addUI hides the bar but makes no dim background; addSUI, used in the next tests, does both.
    ui->addUI(logo);
    EXPECT_FALSE(barVisible());
    EXPECT_EQ(logo->getParent(), ui);
    EXPECT_EQ(ui->getDimBackground(), nullptr);
    ui->removeUI(logo);
    EXPECT_TRUE(barVisible());
    EXPECT_EQ(logo->getParent(), nullptr);
}

TEST_F(OverlayLayersTest, DimBackgroundFillsTheWindowBehindTheDialog) {
    // The dim picture is one pixel, so filling this window means stretching it to 800 by 600
    // around the centre (400, 300).
    platform::Director::getInstance().setWinSize(platform::Size(800, 600));
    Node* dialog = Node::create();
    ui->addSUI(dialog);
    platform::Sprite* dim = ui->getDimBackground();
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->getPosition(), Vec2(400, 300));
    EXPECT_EQ(dim->getBoundingBox(), platform::Rect(0, 0, 800, 600));
    // Comparing whole vectors fixes the order as well as the members, and a second dim sprite
    // would fail here too.
    EXPECT_EQ(ui->getChildren(), (std::vector<Node*>{dim, dialog}));  // the dialog is drawn above it
    EXPECT_FALSE(barVisible());
}

TEST_F(OverlayLayersTest, SecondDialogSharesTheDimBackgroundAndEitherClosingRemovesIt) {
    Node* first = Node::create();
    Node* second = Node::create();
    ui->addSUI(first);
    ui->addSUI(second);
    // Three children are one dim background and two dialogs; a background for each dialog would
    // make four.
    EXPECT_EQ(ui->getChildrenCount(), 3u);
    // Closing the second dialog takes the shared background away and shows the bar again, although
    // the first dialog is still a child. The layer keeps no count of open dialogs that would delay
    // this.
    ui->removeSUI(second);
    EXPECT_EQ(ui->getDimBackground(), nullptr);
    EXPECT_TRUE(barVisible());
    EXPECT_EQ(ui->getChildren(), std::vector<Node*>{first});
    ui->removeSUI(first);  // nothing left to dim: harmless
    EXPECT_EQ(ui->getChildrenCount(), 0u);
}

TEST_F(OverlayLayersTest, DraggedIconAppearsOnlyOnceTheFingerMoves) {
    // A height other than 1024 makes the expected scale differ from 1, so an icon left unscaled
    // would be noticed.
    platform::Director::getInstance().setWinSize(platform::Size(768, 2048));
    RefPtr<platform::Touch> touch = platform::Touch::create(1, Vec2(100, 200));
    effects->onListTouchBegin("icon.png", touch.get());
    platform::Sprite* icon = effects->getDragIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->isVisible());
    EXPECT_FLOAT_EQ(icon->getScale(), 2);  // window height / 1024
    // Moving the touch changes only the touch object. The icon follows when the layer is told
    // through onListTouchMoved and reads the new position from the touch.
    touch->moveTo(Vec2(150, 260));
    effects->onListTouchMoved(touch.get());
    EXPECT_TRUE(icon->isVisible());
    EXPECT_EQ(icon->getPosition(), Vec2(150, 260));
}

TEST_F(OverlayLayersTest, DroppedIconFliesBackAndGoes) {
    RefPtr<platform::Touch> touch = platform::Touch::create(1, Vec2(100, 200));
    effects->onListTouchBegin("icon.png", touch.get());
    // This plain pointer is used only during the flight. After the icon has gone, the test asks
    // the layer instead of the pointer.
    platform::Sprite* icon = effects->getDragIcon();
    effects->onListTouchEnd(nullptr, Vec2(300, 400));
    advance(0.05);
    // At 0.05 seconds the icon is still to the right of its start at x = 100; by 0.15 seconds the
    // flight is over and the layer holds neither pointer nor child.
    EXPECT_GT(icon->getPositionX(), 100);
    advance(0.1);
    EXPECT_EQ(effects->getDragIcon(), nullptr);
    EXPECT_EQ(effects->getChildrenCount(), 0u);
}

TEST_F(OverlayLayersTest, NewDragForgetsTheOldIconWithoutRemovingIt) {
    RefPtr<platform::Touch> touch = platform::Touch::create(1, Vec2(100, 200));
    effects->onListTouchBegin("icon.png", touch.get());
    // The second call makes a new icon without taking the first one out, hence two children.
    effects->onListTouchBegin("icon.png", touch.get());
    EXPECT_EQ(effects->getChildrenCount(), 2u);
    effects->onListTouchEnd(nullptr, Vec2(0, 0));
    // 0.2 seconds outlasts the flight back, so the one child left is an icon the drop did not
    // handle.
    advance(0.2);
    EXPECT_EQ(effects->getChildrenCount(), 1u);
}

TEST_F(OverlayLayersTest, ParticlesSpreadWithTheWindowButKeepTheirSize) {
    platform::Director::getInstance().setWinSize(platform::Size(384, 1024));  // small scale 0.5
    // Loading the same file directly gives the unscaled values to compare with, so the
    // expectations follow the file's contents.
    RefPtr<platform::ParticleSystem> authored = platform::ParticleSystem::create(fireFile());
    ASSERT_NE(authored, nullptr);
    RefPtr<Node> tool = Node::create();
    effects->addParticleEffect(fireFile(), tool.get(), Vec2(30, 40));
    ASSERT_EQ(effects->getParticleList().size(), 1u);
    platform::ParticleSystem* system = effects->getParticleList()[0].particle;
    EXPECT_EQ(system->getParent(), effects);
    EXPECT_EQ(system->getLocalZOrder(), -1);
    EXPECT_EQ(system->getPosition(), Vec2(30, 40));
    EXPECT_FLOAT_EQ(system->getScale(), 0.5f);
    // Doubling the start size cancels the node's scale: 2 * 0.5 = 1. The emitter shrinks with the
    // window while each particle is drawn as large as authored.
    EXPECT_FLOAT_EQ(system->getStartSize(), authored->getStartSize() * 2);
    EXPECT_FLOAT_EQ(system->getStartSizeVar(), authored->getStartSizeVar() * 2);
}

TEST_F(OverlayLayersTest, ParticleEditsTouchOnlyTheOwnersFirstEntry) {
    RefPtr<Node> tool = Node::create();
    RefPtr<Node> other = Node::create();
    effects->addParticleEffect(fireFile(), tool.get(), Vec2(0, 0));
    effects->addParticleEffect(fireFile(), other.get(), Vec2(0, 0));
    effects->addParticleEffect(fireFile(), tool.get(), Vec2(0, 0));
    // The copied list keeps the particle pointers reachable after an entry has been erased. They
    // stay valid because a removed system remains a child of the layer for a while.
    std::vector<game::EFFECTPARTICLE> before = effects->getParticleList();
    ASSERT_EQ(before.size(), 3u);

    RefPtr<Node> stranger = Node::create();
    // A node without an entry must leave the list as it is, for a move and for a removal alike.
    effects->moveParticleEffect(stranger.get(), Vec2(9, 9));
    effects->removeParticleEffect(stranger.get());
    EXPECT_EQ(effects->getParticleList().size(), 3u);

    effects->moveParticleEffect(tool.get(), Vec2(50, 60));
    EXPECT_EQ(before[0].particle->getPosition(), Vec2(50, 60));
    // The third entry has the same owner as the first but stays put, because the search ends at
    // the first match.
    EXPECT_EQ(before[2].particle->getPosition(), Vec2(0, 0));

    effects->removeParticleEffect(tool.get());
    ASSERT_EQ(effects->getParticleList().size(), 2u);
    // The remaining entries close up in their old order, so tool's second effect is now the one a
    // further call would find.
    EXPECT_EQ(effects->getParticleList()[0].particle, before[1].particle);
    EXPECT_EQ(effects->getParticleList()[1].particle, before[2].particle);
    EXPECT_FALSE(before[0].particle->isActive());  // stopped emitting, a child until its particles die
    EXPECT_EQ(before[0].particle->getParent(), effects);
    EXPECT_TRUE(before[2].particle->isActive());
}

TEST_F(OverlayLayersTest, MissingParticleFileAddsNothing) {
    RefPtr<Node> tool = Node::create();
    effects->addParticleEffect("no_such_android.plist", tool.get(), Vec2(1, 1));
    EXPECT_TRUE(effects->getParticleList().empty());
}

TEST_F(OverlayLayersTest, SceneLockTakesEveryTouchBeforeAnyoneElse) {
    // A stage listener and a bar-like listener at fixed priority −1, both claiming.
    int stageTouches = 0, barTouches = 0;
    Node* stage = Node::create();
    GameCoreLayer::getInstance()->addScene(stage);
    auto* stageListener = platform::EventListenerTouchOneByOne::create();
    // The count is above zero after the increment, so this both counts the touch and claims it.
    stageListener->onTouchBegan = [&](platform::Touch*, platform::Event*) { return ++stageTouches > 0; };
    auto& dispatcher = platform::Director::getInstance().getEventDispatcher();
    dispatcher.addEventListenerWithSceneGraphPriority(stageListener, stage);
    auto* barListener = platform::EventListenerTouchOneByOne::create();
    barListener->onTouchBegan = [&](platform::Touch*, platform::Event*) {
        // Returning false leaves the touch unclaimed, so it can go on to the stage listener; that
        // is why both counters read 1 after the first touch.
        ++barTouches;
        return false;
    };
    dispatcher.addEventListenerWithFixedPriority(barListener, -1);

    EXPECT_TRUE(touchDown(Vec2(10, 10)));
    touchUp(Vec2(10, 10));
    EXPECT_EQ(stageTouches, 1);
    EXPECT_EQ(barTouches, 1);

    GameData::getInstance()->setIsLockScene(true);
    // The touch is still reported as claimed, now by the lock, while neither counter moves.
    EXPECT_TRUE(touchDown(Vec2(10, 10), 2));
    touchUp(Vec2(10, 10), 2);
    EXPECT_EQ(stageTouches, 1);
    EXPECT_EQ(barTouches, 1);

    GameData::getInstance()->setIsLockScene(false);
    touchDown(Vec2(10, 10), 3);
    EXPECT_EQ(stageTouches, 2);
}

TEST_F(OverlayLayersTest, TaskTimerPicksATaskEvery240SecondsWhileNoneIsPending) {
    platform::Random48::shared().setSeed(5);
    // A second generator with the same seed foretells the first draw, from 1 to 3. This holds only
    // as long as nothing else draws from the shared generator before the tick.
    const int expected = platform::Random48(5).nextMod(3) + 1;
    // 239.9 seconds stop just short of the tick, and the next 0.2 bring the total to 240.1, just
    // past it.
    advance(239.9);
    EXPECT_EQ(GameData::getInstance()->getTaskNum(), 0);
    advance(0.2);
    EXPECT_EQ(GameData::getInstance()->getTaskNum(), expected);
    // A pending task is kept; once it is done, the next tick picks again.
    advance(240);
    EXPECT_EQ(GameData::getInstance()->getTaskNum(), expected);
    // Zero stands for no pending task, which is what lets the next tick pick one.
    GameData::getInstance()->setTaskNum(0);
    advance(240);
    EXPECT_GE(GameData::getInstance()->getTaskNum(), 1);
    EXPECT_LE(GameData::getInstance()->getTaskNum(), 3);
}

TEST_F(OverlayLayersTest, StageLayerForgetsItsControllerWhenItLeaves) {
    Node* stage = Node::create();
    GameCoreLayer::getInstance()->addScene(stage);
    EXPECT_EQ(GameCoreLayer::getInstance()->getUINode(), stage);
    EXPECT_EQ(stage->getParent(), GameCoreLayer::getInstance());
    // The layer must drop its pointer to the stage along with the child, or getUINode would hand
    // out a node that may already be gone.
    GameCoreLayer::getInstance()->removeAllChildren();
    EXPECT_EQ(GameCoreLayer::getInstance()->getUINode(), nullptr);
}

}  // namespace
