/*
 * Drives the director singleton frame by frame and compares what happened with an expected order
 * or state. Drawing, callbacks and pool drains leave their marks in journals or counters, so one
 * tick's sequence can be read back afterwards. The fixture resets the director and starts a new
 * scene before each test, and purges the texture cache after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/SceneFixture.h"
#include "platform/actions/CallFunc.h"
#include "platform/app/Director.h"
#include "platform/app/WindowView.h"

using namespace platform;
using platform::testing::makeSprite;
using platform::testing::makeTexture;
using platform::testing::RecordingRenderer;
using platform::testing::SceneFixture;

namespace {

// Notes its own destruction in the journal.
struct Doomed : Ref {
    // Not owned: the vector has to outlive the pool drain that destroys this object.
    std::vector<std::string>* journal;
    explicit Doomed(std::vector<std::string>* j) : journal(j) {}
    ~Doomed() override { journal->push_back("drained"); }
    bool init() { return true; }
};

struct FixedView : WindowView {
    explicit FixedView(const std::string& title) : WindowView(title) {}
    Size getFrameSize() const override { return {300, 400}; }
};

using DirectorTest = SceneFixture;

}  // namespace

TEST_F(DirectorTest, AFrameRunsTimersActionsDrawingTasksThenDrainsThePool) {
    RecordingRenderer renderer;
    director().setRenderer(&renderer);
    // An alias of the renderer's own event list, so drawing and the test's callbacks land in one
    // sequence and their relative order can be checked.
    std::vector<std::string>& journal = renderer.events;
    scene->addChild(makeSprite("picture"));
    scene->schedule("timer", 0, [&](float) { journal.push_back("timer"); });
    scene->runAction(CallFunc::create([&] { journal.push_back("action"); }));
    director().addFrameEndTask([&] { journal.push_back("task"); });
    createAutoreleased<Doomed>(&journal);

    director().tick(1.0f / 60);
    EXPECT_EQ(journal, (std::vector<std::string>{"timer", "action", "begin", "draw picture", "end", "task",
                                                 "drained"}));
    journal.clear();
    director().tick(1.0f / 60, /*draw=*/false);
    EXPECT_EQ(journal, (std::vector<std::string>{"timer"})) << "tasks run once; no drawing when not asked";
    // The undrawn frame counts too: two ticks of 1/60 s make about 0.0333 s.
    EXPECT_NEAR(director().getTotalTime(), 2.0 / 60, 1e-6);
}

// Were the inner task run in the frame that added it, the first check would see {1, 2} instead of
// {1}.
TEST_F(DirectorTest, TasksAddedByAFrameEndTaskWaitForTheNextFrame) {
    std::vector<int> order;
    director().addFrameEndTask([&] {
        order.push_back(1);
        director().addFrameEndTask([&] { order.push_back(2); });
    });
    run(0.1f);
    EXPECT_EQ(order, (std::vector<int>{1}));
    run(0.1f);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(DirectorTest, AStoppedLoopOnlyDrainsThePool) {
    std::vector<std::string> journal;
    int fired = 0;
    scene->schedule("timer", 0, [&](float) { ++fired; });
    director().addFrameEndTask([&] { journal.push_back("task"); });
    director().stopAnimation();
    createAutoreleased<Doomed>(&journal);
    run(1);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"drained"}));
    EXPECT_EQ(director().getTotalTime(), 0);

    // The task queued before the stop was kept, so this first running frame performs it, and the
    // journal ends as {"drained", "task"}.
    director().startAnimation();
    run(1);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(journal.back(), "task");
}

TEST_F(DirectorTest, ANewSceneReplacesTheOldOneWhichIsCleanedUp) {
    // Holds the old scene, and through it the child, so both can still be inspected once the
    // director has moved on.
    RefPtr<Scene> old = scene;
    Node* child = Node::create();
    old->addChild(child);
    child->schedule("t", 0, [](float) {});
    Scene* next = Scene::create();
    director().runWithScene(next);
    EXPECT_EQ(director().getRunningScene(), next);
    EXPECT_TRUE(next->isRunning());
    EXPECT_FALSE(child->isRunning());
    EXPECT_FALSE(child->isScheduled("t"));
}

TEST_F(DirectorTest, WindowViewsComeFromTheHostsFactory) {
    WindowView::setFactory({});
    EXPECT_EQ(WindowView::create("Confetti Lane"), nullptr);

    WindowView::setFactory([](const std::string& title) { return new FixedView(title); });
    WindowView* view = WindowView::create("Confetti Lane");
    ASSERT_NE(view, nullptr);
    director().setWindowView(view);
    run(0.1f);  // the director's reference keeps it past the drain
    EXPECT_EQ(director().getWindowView()->getTitle(), "Confetti Lane");
    EXPECT_EQ(director().getWindowView()->getFrameSize(), Size(300, 400));
    director().setWindowView(nullptr);
    // The factory is shared by the whole process, so it is emptied again for later tests.
    WindowView::setFactory({});
}

TEST_F(DirectorTest, PurgingCachedDataKeepsTexturesThatSpritesStillShow) {
    Sprite* shown = Sprite::createWithTexture(makeTexture("shown.png"));
    scene->addChild(shown);
    makeTexture("unused.png");
    director().purgeCachedData();
    // The frame drains the pool's references; after that the count of 1 is the sprite's alone, the
    // cache having let go of both textures.
    run(0.1f);
    EXPECT_EQ(TextureCache::getInstance().size(), 0u);
    EXPECT_EQ(shown->getPictureName(), "shown.png");
    EXPECT_EQ(shown->getTexture()->getReferenceCount(), 1u);
}
