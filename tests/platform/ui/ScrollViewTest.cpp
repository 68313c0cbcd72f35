/*
 * Drives a scroll view with a simulated finger and stepped frames, then compares its content
 * offset with worked-out numbers. The offset is the container's position inside the view: y runs
 * from −800, the top of the column, to 0, its bottom, and moving the finger up raises it. Drags
 * act at once, while animations, springs and flings need ticks to advance. Two tests draw the
 * scene to check clipping.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/image/Image.h"
#include "platform/image/PixelTestSupport.h"
#include "platform/image/Texture.h"
#include "platform/render/PixmanRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TouchScene.h"

using namespace platform;

namespace {

struct CountScrolls : ScrollViewDelegate {
    int scrolled = 0;
    void scrollViewDidScroll(ScrollView*) override { ++scrolled; }
};

class ScrollViewTest : public test::TouchScene {
protected:
    // A 100 × 200 view at (50, 50) onto a 100 × 1000 column, showing its top.
    void SetUp() override {
        TouchScene::SetUp();
        view = ScrollView::create({100, 200});
        view->setContainerSize({100, 1000});
        view->setDirection(ScrollView::Direction::Vertical);
        // Needs the container size set first, since the minimum is view minus content: 200 − 1000
        // = −800. The delegate is set later, which keeps this first jump out of its count.
        view->setContentOffset(view->minContainerOffset());
        view->setPosition(50, 50);
        view->setDelegate(&delegate);
        scene->addChild(view);
    }
    float offsetY() const { return view->getContentOffset().y; }

    CountScrolls delegate;
    ScrollView* view = nullptr;
    const Vec2 centre{100, 150};
};

}  // namespace

TEST_F(ScrollViewTest, OffsetsAreTheContainerPositionWithinViewMinusContent) {
    EXPECT_EQ(view->minContainerOffset(), Vec2(0, -800));
    EXPECT_EQ(view->maxContainerOffset(), Vec2(0, 0));
    EXPECT_EQ(view->getContainer()->getPosition(), Vec2(0, -800));
    // Halving the zoom makes the content 50 × 500, so the minimum is (100 − 50, 200 − 500). Its x
    // turns positive because the content is now narrower than the view.
    view->setZoomScale(0.5f);
    EXPECT_EQ(view->minContainerOffset(), Vec2(50, -300));
}

TEST_F(ScrollViewTest, AnimatedOffsetsArriveOnTime) {
    view->setContentOffsetInDuration({0, 0}, 0.5f);
    EXPECT_EQ(offsetY(), -800);
    tickFor(0.25f);
    // Half the time covers half of the 800 units. The whole way takes 30 frames of about 27 units,
    // so the tolerance is under one frame.
    EXPECT_NEAR(offsetY(), -400, 20);
    EXPECT_TRUE(view->isScrolling());
    tickFor(0.3f);
    EXPECT_EQ(offsetY(), 0);
    EXPECT_FALSE(view->isScrolling());
    EXPECT_GE(delegate.scrolled, 30);

    view->setContentOffset({0, -500}, true);
    EXPECT_EQ(offsetY(), 0);
    tickFor(ScrollView::kAnimatedDuration + 0.05f);
    EXPECT_EQ(offsetY(), -500);

    view->setContentOffset({0, -200});
    EXPECT_EQ(offsetY(), -200);
}

TEST_F(ScrollViewTest, DragMovesTheContentAlongItsDirectionOnly) {
    ASSERT_TRUE(down(centre));
    move(centre + Vec2(30, 40));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -760));
    EXPECT_TRUE(view->isTouchMoved());
    // Both moves are given from the starting point, so the offset is −800 + 10, which is 30 back
    // down from the last one.
    move(centre + Vec2(-30, 10));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -790));
}

TEST_F(ScrollViewTest, ClaimsOnlyTouchesOnAShownEnabledView) {
    struct Case {
        const char* name;
        Vec2 point;
        bool parentShown;
        bool touchEnabled;
        bool claimed;
    };
    const Case cases[] = {
        {"inside", centre, true, true, true},
        {"outside", {200, 150}, true, true, false},
        {"under a hidden parent", centre, false, true, false},
        {"touch switched off", centre, true, false, false},
    };
    Node* parent = Node::create();
    view->removeFromParentAndCleanup(false);
    parent->addChild(view);
    scene->addChild(parent);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the parent is hidden and the view's own flag is left alone, so the claim has to
        // take the ancestors into account.
        parent->setVisible(c.parentShown);
        view->setTouchEnabled(c.touchEnabled);
        EXPECT_EQ(down(c.point), c.claimed);
        up(c.point);
    }
}

TEST_F(ScrollViewTest, ReleasePastTheEdgeSpringsBack) {
    slide(centre, centre - Vec2(0, 80), 8);  // pulls the top of the content down, past its edge
    tickFor(0.1f);                           // the finger rests: no fling
    // This is 80 below the minimum of −800: past the edge the content still follows the finger one
    // to one.
    EXPECT_EQ(offsetY(), -880);
    up(centre - Vec2(0, 80));
    tickFor(ScrollView::kBounceDuration + 0.05f);
    EXPECT_EQ(offsetY(), -800);
    EXPECT_FALSE(view->isScrolling());

    view->setBounceable(false);
    slide(centre, centre - Vec2(0, 80), 8);
    EXPECT_EQ(offsetY(), -800);
    up(centre - Vec2(0, 80));
}

TEST_F(ScrollViewTest, FlingCarriesOnSlowsDownAndStopsInBounds) {
    slide(centre, centre + Vec2(0, 100), 5);
    up(centre + Vec2(0, 100));
    float released = offsetY();
    EXPECT_EQ(released, -700);
    std::vector<float> steps;
    float last = released;
    for (int frame = 0; frame < 20; ++frame) {
        tick();
        steps.push_back(offsetY() - last);
        last = offsetY();
    }
    // The finger covered 100 units in 5 frames, so the fling has to start at more than half of
    // those 20 units a frame.
    EXPECT_GT(steps.front(), 10);
    EXPECT_LT(steps.back(), steps.front());
    for (float step : steps) EXPECT_GE(step, 0);
    tickFor(5);
    EXPECT_FALSE(view->isScrolling());
    // The fling must carry the content more than 100 units beyond the release at −700.
    EXPECT_GT(offsetY(), -600);
    EXPECT_LE(offsetY(), 0);
}

TEST_F(ScrollViewTest, ReleaseAfterRestingDoesNotFling) {
    slide(centre, centre + Vec2(0, 100), 5);
    tickFor(0.1f);
    up(centre + Vec2(0, 100));
    tickFor(0.5f);
    EXPECT_EQ(offsetY(), -700);
}

TEST_F(ScrollViewTest, FlingOfAViewThatDoesNotBounceStopsAtTheEdge) {
    view->setBounceable(false);
    // The drag ends at −100 + 90 = −10, only 10 short of the edge, so a fling that was not stopped
    // there would overshoot.
    view->setContentOffset({0, -100});
    slide(centre, centre + Vec2(0, 90), 3);
    up(centre + Vec2(0, 90));
    tickFor(2);
    EXPECT_EQ(offsetY(), 0);
}

TEST_F(ScrollViewTest, ClipsItsContentToTheViewInTargetPixels) {
    Node* parent = Node::create();
    parent->setPosition(10, 20);
    parent->setScale(2);
    view->removeFromParentAndCleanup(false);
    view->setPosition(5, 5);
    parent->addChild(view);
    scene->addChild(parent);
    view->getContainer()->addChild(platform::testing::makeSprite("square", 4, 4));

    platform::testing::RecordingRenderer renderer;
    scene->visit(renderer, VisitState{});
    EXPECT_EQ(renderer.events, (std::vector<std::string>{"clip", "draw square", "unclip"}));
    ASSERT_EQ(renderer.clips.size(), 1u);
    // The view's corner lands at (10 + 2 × 5, 20 + 2 × 5) = (20, 30), and its 100 × 200 size
    // doubles.
    EXPECT_EQ(renderer.clips[0], Rect(20, 30, 200, 400));

    renderer.events.clear();
    view->setClippingToBounds(false);
    scene->visit(renderer, VisitState{});
    EXPECT_EQ(renderer.events, std::vector<std::string>{"draw square"});
}

TEST_F(ScrollViewTest, SwipeWithinOneFrameStillFlings) {
    // A quick flick on the desktop can bring its moves and the release between two frames.
    down(centre);
    move(centre + Vec2(0, 20));
    move(centre + Vec2(0, 40));
    up(centre + Vec2(0, 40));
    tickFor(0.2f);
    // The drag alone gives −800 + 40 = −760, so anything past −750 has to come from the fling,
    // although no frame separates the moves.
    EXPECT_GT(offsetY(), -760 + 10);
}

TEST_F(ScrollViewTest, NothingOfTheContentShowsOutsideTheView) {
    view->removeFromParent();
    ScrollView* small = ScrollView::create({60, 40});
    small->setPosition(20, 30);
    Sprite* cover = platform::testing::makeSprite("square", 4, 4);  // 400 × 400, far larger than the view
    cover->setAnchorPoint({0, 0});
    cover->setPosition(-100, -100);
    // With the anchor at (0, 0), the 4 × 4 sprite grows to cover −100 to 300 on both axes of the
    // container.
    cover->setScale(100);
    small->getContainer()->addChild(cover);
    scene->addChild(small);

    auto renderer = PixmanRenderer::createOffscreen(120, 100);
    ASSERT_NE(renderer, nullptr);
    renderer->beginFrame({0, 0, 0, 255});
    scene->visit(*renderer, VisitState{});
    renderer->endFrame();
    RefPtr<Image> shown(Image::create());
    ASSERT_TRUE(renderer->readWindow(shown.get()));
    auto at = [&shown](int x, int y) { return pixeltest::worldPixelAt(*shown, x, y); };
    const pixeltest::Rgba white{255, 255, 255, 255}, black{0, 0, 0, 255};
    // The view covers x 20 to 80 and y 30 to 70. These two points lie just inside opposite
    // corners, and the next four lie 2 units outside each side.
    EXPECT_EQ(at(21, 31), white);
    EXPECT_EQ(at(78, 68), white);
    EXPECT_EQ(at(18, 50), black);
    EXPECT_EQ(at(82, 50), black);
    EXPECT_EQ(at(50, 28), black);
    EXPECT_EQ(at(50, 72), black);
}
