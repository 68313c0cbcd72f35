/*
 * Checks when a node's timers and per-frame updates fire, and what pauses, replaces or ends them.
 * A test hangs callbacks on a node, steps time with run(), then reads the counters or lists those
 * callbacks filled, so the frame lengths given to run() decide the expected numbers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/SceneFixture.h"
#include "platform/scene/Node.h"

using namespace platform;
using platform::testing::SceneFixture;

namespace {

class SchedulerTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        node = Node::create();
        scene->addChild(node);
    }
    Node* node = nullptr;
};

struct Updating : Node {
    std::vector<float> steps;
    void update(float dt) override { steps.push_back(dt); }
};

}  // namespace

TEST_F(SchedulerTest, ATimerFiresOnceItsIntervalHasPassedWithTheTimeSinceItsLastCall) {
    std::vector<float> calls;
    node->schedule("paint", 0.2f, [&](float elapsed) { calls.push_back(elapsed); });
    run(0.05f);
    EXPECT_TRUE(calls.empty());
    run(0.05f, 3);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NEAR(calls[0], 0.2f, 1e-5f);
    run(0.2f);
    EXPECT_EQ(calls.size(), 2u);
    run(0.5f);  // a long frame fires once and reports the whole time
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_FLOAT_EQ(calls[2], 0.5f);

    // The task timer's long wait adds up frame by frame.
    int tasks = 0;
    // At 1/60 s a frame, 240 s is 14,400 frames. The total may neither reach 240 within the first
    // 14,399 nor fall short on the last one through rounding.
    node->schedule("task", 240, [&](float) { ++tasks; });
    run(1.0f / 60, 240 * 60 - 1);
    EXPECT_EQ(tasks, 0);
    run(1.0f / 60);
    EXPECT_EQ(tasks, 1);
}

TEST_F(SchedulerTest, IntervalZeroRunsEveryFrameAndUpdateGetsTheFrameTime) {
    int frames = 0;
    node->schedule("each", 0, [&](float dt) {
        EXPECT_FLOAT_EQ(dt, 0.1f);
        ++frames;
    });
    auto* updating = createAutoreleased<Updating>();
    scene->addChild(updating);
    updating->scheduleUpdate();
    run(0.1f, 3);
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(updating->steps, (std::vector<float>{0.1f, 0.1f, 0.1f}));
    updating->unscheduleUpdate();
    run(0.1f);
    EXPECT_EQ(updating->steps.size(), 3u);
}

TEST_F(SchedulerTest, TimersScheduledDuringAFrameStartCountingInTheNext) {
    int late = 0;
    // The callback still uses node and late after unscheduling itself, so its closure has to stay
    // alive until the call returns.
    node->schedule("starter", 0, [&](float) {
        node->unschedule("starter");
        node->schedule("late", 0, [&](float) { ++late; });
    });
    run(0.1f);
    EXPECT_EQ(late, 0);
    EXPECT_TRUE(node->isScheduled("late"));
    EXPECT_FALSE(node->isScheduled("starter"));
    run(0.1f);
    EXPECT_EQ(late, 1);
}

TEST_F(SchedulerTest, ATimerThatCancelsItselfFiresOnceAndOnceTimersToo) {
    // The tool panel's hold timer: repeating, cancelled at its first run.
    int holds = 0, onces = 0;
    // Without the cancel, eight frames of 0.25 s would give four runs at 0.5 s.
    node->schedule("hold", 0.5f, [&](float) {
        node->unschedule("hold");
        ++holds;
    });
    node->scheduleOnce("once", 0.3f, [&](float) { ++onces; });
    run(0.25f, 8);
    EXPECT_EQ(holds, 1);
    EXPECT_EQ(onces, 1);
    EXPECT_FALSE(node->isScheduled("once"));
}

TEST_F(SchedulerTest, ReschedulingAKeyReplacesItAndRestartsItsClock) {
    std::vector<int> which;
    node->schedule("k", 0.3f, [&](float) { which.push_back(1); });
    run(0.2f);
    // If the old clock ran on, 0.2 + 0.2 s would pass 0.3 and fire in the next run.
    node->schedule("k", 0.3f, [&](float) { which.push_back(2); });
    run(0.2f);
    EXPECT_TRUE(which.empty());
    run(0.1f);
    EXPECT_EQ(which, (std::vector<int>{2}));
}

TEST_F(SchedulerTest, TimersPauseOffstageAndGoWithCleanup) {
    // Removal drops the scene's hold on the node, so this reference keeps it valid until the end.
    RefPtr<Node> keep = node;
    int fired = 0;
    node->schedule("t", 0.1f, [&](float) { ++fired; });
    node->removeFromParentAndCleanup(false);
    run(1.0f);
    EXPECT_EQ(fired, 0) << "no time counts while the node is offstage";
    scene->addChild(node);
    // Had the second spent offstage counted, the timer would fire in this frame.
    run(0.05f);
    EXPECT_EQ(fired, 0);
    run(0.05f);
    EXPECT_EQ(fired, 1);
    node->removeFromParent();
    EXPECT_FALSE(node->isScheduled("t"));
}

TEST_F(SchedulerTest, ATimerMayDropTheLastReferenceToItsNode) {
    int alive = 0;
    auto* doomed = createAutoreleased<platform::testing::CountedNode>(&alive);
    scene->addChild(doomed);
    int after = 0;
    // The closure holds a plain pointer and adds no reference, so the removal can free the node in
    // mid-frame. The timer below is due in that same frame and has to be dropped.
    doomed->schedule("bye", 0, [doomed](float) { doomed->removeFromParent(); });
    doomed->schedule("after", 0, [&](float) { ++after; });
    run(0.1f);
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(director().getScheduler().size(), 0u);
}
