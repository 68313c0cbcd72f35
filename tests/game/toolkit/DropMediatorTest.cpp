// Drag and drop: the floating copy on the effect layer, the move hook that a
// hidden icon suspends, icon replacement and the flight back to the target.
#include <gtest/gtest.h>

#include "game/core/GameEffectLayer.h"
#include "game/support/TestPictures.h"
#include "game/toolkit/DropMediator.h"
#include "platform/app/Director.h"
#include "platform/image/TextureCache.h"
#include "platform/input/Touch.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "support/GameHarness.h"

using game::DropMediator;
using platform::RefPtr;
using platform::Vec2;

namespace {

class ProbeDrop : public DropMediator {
public:
    static ProbeDrop* create() { return platform::createAutoreleased<ProbeDrop>(); }
    void onVirtualDropBegin(platform::Touch*) override {
        ++begins;
        // The hook calls straight through `getDropIcon()`, so the first icon has to exist before
        // the begin hook runs. This hides the floating copy, not the target.
        if (hideIcon) getDropIcon()->setVisible(false);
        if (swapIcon) addDropIcon(platform::TextureCache::getInstance().addImage("in_use.png"), Vec2(1, 2));
    }
    void onVirtualDropMove(platform::Touch*) override { ++moves; }
    void onVirtualDropEnd(platform::Touch*) override { ++ends; }
    bool hideIcon = false, swapIcon = false;
    int begins = 0, moves = 0, ends = 0;

private:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);
    // The constructor is private, so the friend factory above is how a probe gets made.
    ProbeDrop() = default;
};

class DropMediatorTest : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        gametest::addTestPicture("tool.png", 30, 30);
        gametest::addTestPicture("in_use.png", 50, 50);
        scene()->addChild(game::GameEffectLayer::getInstance());
        // The factory hands back an autoreleased object. The `RefPtr` adds a reference of its own,
        // so a test can still read the counters after the panel has left the scene.
        drop = ProbeDrop::create();
        scene()->addChild(drop.get());
        page = platform::Node::create();
        // The target sits at 50 inside a page at 200, so its world x is 250. The touch below
        // starts at that same point, (250, 60).
        page->setPosition(200, 0);
        drop->addChild(page.get());
        target = platform::Sprite::create("tool.png");
        target->setPosition(50, 60);
        page->addChild(target.get());
        touch = platform::Touch::create(1, Vec2(250, 60));
    }
    void TearDown() override {
        touch = nullptr;
        target = nullptr;
        page = nullptr;
        drop = nullptr;
        GameFixture::TearDown();
    }

    RefPtr<ProbeDrop> drop;
    RefPtr<platform::Node> page;
    RefPtr<platform::Sprite> target;
    RefPtr<platform::Touch> touch;
};

}  // namespace

TEST_F(DropMediatorTest, WithoutATargetNothingHappens) {
    // No target was set, so the whole begin, move, end sequence must pass without making an icon
    // or reaching a hook.
    drop->onDropBegin(touch.get());
    drop->onDropMove(touch.get());
    drop->onDropEnd(touch.get());
    EXPECT_EQ(drop->getDropIcon(), nullptr);
    EXPECT_EQ(drop->begins + drop->moves + drop->ends, 0);
}

TEST_F(DropMediatorTest, TheIconIsTheTargetsPictureAtTheBigScaleAndEveryMoveReachesTheHook) {
    platform::Director::getInstance().setWinSize(platform::Size(1536, 1024));  // big scale 2
    drop->setDropTargetNode(target.get());
    drop->onDropBegin(touch.get());
    platform::Sprite* icon = drop->getDropIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getTexture(), target->getTexture());
    EXPECT_EQ(icon->getPosition(), Vec2(250, 60));
    EXPECT_FLOAT_EQ(icon->getScale(), 2);
    EXPECT_EQ(drop->begins, 1);
    // The icon takes the touch location itself, with no grab offset: after the moves to 300 and
    // 350 it stands at (350, 80).
    for (float x : {300.0f, 350.0f}) {
        touch->moveTo(Vec2(x, 80));
        drop->onDropMove(touch.get());
    }
    EXPECT_EQ(drop->moves, 2);
    EXPECT_EQ(icon->getPosition(), Vec2(350, 80));
}

TEST_F(DropMediatorTest, AHiddenIconStillFollowsAndStillFliesBackToTheScrolledTarget) {
    drop->hideIcon = true;
    drop->setDropTargetNode(target.get());
    drop->onDropBegin(touch.get());
    // Beginning the drag hides the target. The hook hid only the icon, so these are two separate
    // switches.
    EXPECT_FALSE(target->isVisible());
    touch->moveTo(Vec2(400, 500));
    drop->onDropMove(touch.get());
    EXPECT_EQ(drop->getDropIcon()->getPosition(), Vec2(400, 500));
    // Following the finger and calling the move hook are decided separately: the hidden icon
    // reached (400, 500), yet the hook was not called.
    EXPECT_EQ(drop->moves, 0);
    // The target's world x becomes -100 + 50 = -50, so the flight must aim at where the target is
    // at release, not at the 250 where the drag began.
    page->setPositionX(-100);  // the page scrolled during the drag
    drop->onDropEnd(touch.get());
    EXPECT_EQ(drop->ends, 1);
    // The panel drops its icon on landing. This reference keeps the sprite readable for the checks
    // after that.
    RefPtr<platform::Sprite> icon = drop->getDropIcon();
    advance(0.15);
    // Halfway between 400 and -50 is 175. Being there after 0.15 s, within 3, means a steady
    // flight of about 0.3 s; the next step brings the total to 0.32 s, just past its end.
    EXPECT_NEAR(icon->getPositionX(), (400 - 50) / 2.0f, 3);
    EXPECT_FALSE(target->isVisible());
    advance(0.17);
    EXPECT_FLOAT_EQ(icon->getPositionX(), -50) << "to the target's anchor in world space";
    EXPECT_EQ(icon->getParent(), nullptr);
    EXPECT_EQ(drop->getDropIcon(), nullptr);
    EXPECT_TRUE(target->isVisible());
    EXPECT_EQ(drop->getDropTargetNode(), nullptr);
}

TEST_F(DropMediatorTest, ReplacingTheIconRemovesTheOldOneAtOnce) {
    drop->swapIcon = true;
    size_t before = game::GameEffectLayer::getInstance()->getChildrenCount();
    drop->setDropTargetNode(target.get());
    drop->onDropBegin(touch.get());
    // Beginning the drag adds one icon and the hook adds another. A count of one more, not two,
    // shows that the first left the layer within the same call.
    EXPECT_EQ(game::GameEffectLayer::getInstance()->getChildrenCount(), before + 1);
    EXPECT_EQ(drop->getDropIcon()->getPosition(), Vec2(1, 2));
    EXPECT_EQ(drop->getDropIcon()->getPictureName(), "in_use.png");
}

TEST_F(DropMediatorTest, LeavingMidDragEndsTheDragAndTakesTheIconAlong) {
    drop->setDropTargetNode(target.get());
    drop->onDropBegin(touch.get());
    RefPtr<platform::Sprite> icon = drop->getDropIcon();
    // The icon hangs on the effect layer, not under the panel, so removing the panel does not take
    // it away by itself. Leaving has to end the drag, which also runs the end hook once and shows
    // the target again.
    drop->removeFromParent();
    EXPECT_EQ(drop->ends, 1);
    EXPECT_EQ(icon->getParent(), nullptr);
    EXPECT_TRUE(target->isVisible());
    advance(0.5);  // nothing calls into the gone panel
}

TEST_F(DropMediatorTest, ACancelDuringTheFlightBackLandsTheIconWithoutASecondEnd) {
    drop->setDropTargetNode(target.get());
    drop->onDropBegin(touch.get());
    drop->onDropEnd(touch.get());
    // The end hook has already run by now and only the flight is left. A cancel at this stage must
    // finish the landing, meaning icon gone, target shown and target pointer cleared, without
    // calling the hook again.
    ASSERT_TRUE(drop->isDropReturning());
    RefPtr<platform::Sprite> icon = drop->getDropIcon();
    advance(0.1);
    drop->onDropCancel();
    EXPECT_EQ(drop->ends, 1);
    EXPECT_EQ(icon->getParent(), nullptr);
    EXPECT_EQ(drop->getDropTargetNode(), nullptr);
    EXPECT_TRUE(target->isVisible());
    drop->onDropCancel();  // idle: nothing
    EXPECT_EQ(drop->ends, 1);
}
