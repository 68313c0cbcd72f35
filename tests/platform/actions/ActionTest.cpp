/*
 * Runs actions on a node in a live scene by advancing the director in chosen time steps, then
 * reads back the node's position, scale, rotation, colour and opacity. Tests step time either with
 * run(), or with frames(), which also counts the steps so that mark() can note the frame in which
 * a sequence reached it. Large steps check that leftover time passes on to the next part, and
 * steps of a sixtieth of a second check timing over many frames. Several tests change the node
 * between steps to show when an action takes its start values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/SceneFixture.h"
#include "platform/actions/Actions.h"

using namespace platform;
using platform::testing::makeTexture;
using platform::testing::SceneFixture;

namespace {

constexpr float kFrame = 1.0f / 60;

class ActionTest : public SceneFixture {
protected:
    // The base set-up comes first because it creates the running scene. The node is put into that
    // scene since actions on a node outside it do not advance.
    void SetUp() override {
        SceneFixture::SetUp();
        node = Node::create();
        scene->addChild(node);
    }
    // Records when (in frames since the test began) each mark is reached.
    CallFunc* mark(const std::string& name) {
        // The name is copied into the callback, which runs long after the argument is gone. The
        // frame is read when the callback runs, not when the mark is made.
        return CallFunc::create([this, name] { marks.push_back(name + "@" + std::to_string(frame)); });
    }
    // The counter goes up before the step, so a mark reached in the first step reads "@1". Time
    // advanced through run() directly is not counted, so tests that check frame numbers must use
    // this method.
    void frames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) {
            ++frame;
            run(dt);
        }
    }

    Node* node = nullptr;
    int frame = 0;
    std::vector<std::string> marks;
};

}  // namespace

TEST_F(ActionTest, IntervalActionsReachTheirEndExactlyOnTime) {
    node->runAction(MoveTo::create(1, {100, 40}));
    run(0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 25);
    run(0.75f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    EXPECT_FLOAT_EQ(node->getPositionY(), 40);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    // Sixty frames of 1/60 s make one second, float rounding notwithstanding.
    node->runAction(ScaleTo::create(1, 3, 0.5f));
    // One frame short of the second the action must still be running. Together with the next step
    // this catches both an early and a late end.
    frames(59);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frames(1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(node->getScaleX(), 3);
    EXPECT_FLOAT_EQ(node->getScaleY(), 0.5f);
}

TEST_F(ActionTest, LookActionsEndOnTheirValues) {
    node->setOpacity(0);
    node->runAction(Spawn::create({FadeTo::create(0.5f, 200), TintTo::create(0.5f, 10, 20, 30),
                                   ScaleTo::create(0.25f, 2), MoveBy::create(0.5f, {-10, 5})}));
    // Half of the 0.5 s fade from 0 to 200 gives 100, while the 0.25 s scale is already complete.
    run(0.25f);
    EXPECT_EQ(node->getOpacity(), 100);
    EXPECT_FLOAT_EQ(node->getScale(), 2);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u) << "a spawn lasts as long as its longest part";
    run(0.25f);
    EXPECT_EQ(node->getOpacity(), 200);
    EXPECT_EQ(node->getColor(), (Color3B{10, 20, 30}));
    EXPECT_EQ(node->getPosition(), Vec2(-10, 5));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, SequencePartsStartWhenTheirTurnComesAndPassOnLeftoverTime) {
    node->runAction(Sequence::create({MoveTo::create(0.5f, {50, 0}), mark("moved"), DelayTime::create(0.2f),
                                      mark("waited"), MoveBy::create(1, {0, 100})}));
    frames(1, 0.4f);
    EXPECT_TRUE(marks.empty());
    frames(1, 0.4f);  // 0.8 s: past the move by 0.3 s, so past the delay too and 0.1 s into the last move
    // Both marks carry frame 2, because one step of 0.4 s finishes the move and the delay
    // together.
    EXPECT_EQ(marks, (std::vector<std::string>{"moved@2", "waited@2"}));
    EXPECT_FLOAT_EQ(node->getPositionX(), 50);
    EXPECT_NEAR(node->getPositionY(), 10, 1e-3f);

    frames(1, 0.9f);
    EXPECT_EQ(node->getPosition(), Vec2(50, 100));

    // A part takes its start state when it begins, not when the sequence did.
    node->runAction(Sequence::create({DelayTime::create(0.5f), MoveBy::create(0.5f, {0, 100})}));
    frames(1, 0.25f);
    // The node is moved while the delay still runs. The MoveBy then starts from 7 and ends at 107;
    // a start taken with the sequence would end at 100.
    node->setPositionY(7);
    frames(1, 0.75f);
    EXPECT_FLOAT_EQ(node->getPositionY(), 107);
}

TEST_F(ActionTest, DelayedCallsFireOnTheFrameTheirTimeComes) {
    // The curtain's rhythm: 0.2 s steps at 60 frames a second.
    node->runAction(
        Sequence::create({DelayTime::create(0.2f), mark("a"), DelayTime::create(0.2f), mark("b")}));
    // At 60 frames a second 0.2 s is 12 frames, so the marks are due at 12 and 24. Rounding that
    // piled up across the parts would shift one of them by a frame.
    frames(30);
    EXPECT_EQ(marks, (std::vector<std::string>{"a@12", "b@24"}));
}

TEST_F(ActionTest, RepeatRunsItsActionAFixedNumberOfTimes) {
    node->runAction(Repeat::create(Sequence::create({MoveBy::create(0.1f, {10, 0}), mark("lap")}), 3));
    // A lap takes 0.1 s, so 0.25 s holds two full laps and half of the third: two marks in the
    // same frame and 10 + 10 + 5 = 25.
    frames(1, 0.25f);
    EXPECT_EQ(marks, (std::vector<std::string>{"lap@1", "lap@1"}));
    EXPECT_NEAR(node->getPositionX(), 25, 1e-3f);
    // Only 0.05 s of work is left, and the rest of this second must not start a fourth lap.
    frames(1, 1);
    EXPECT_EQ(marks.size(), 3u);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RepeatForeverKeepsGoingWithoutDrift) {
    // The hint hand: to b, fade out, back to a, every 2.1 s.
    node->runAction(
        RepeatForever::create(Sequence::create({MoveTo::create(1.6f, {100, 0}), FadeTo::create(0.5f, 0),
                                                mark("round"), CallFuncN::create([](Node* hand) {
                                                    // MoveTo and FadeTo start from the node's current
                                                    // values, so without this reset the next round would
                                                    // begin at b and already invisible.
                                                    hand->setOpacity(255);
                                                    hand->setPosition(0, 0);
                                                })})));
    // A round is 1.6 + 0.5 = 2.1 s, or 126 frames, so 1260 frames hold exactly ten. Losing even a
    // little time at each restart would make the last mark late.
    frames(60 * 21);  // 21 s
    ASSERT_EQ(marks.size(), 10u);
    EXPECT_EQ(marks.front(), "round@126");
    EXPECT_EQ(marks.back(), "round@1260");
    frames(48);  // 0.8 s into the next round: half way to b
    EXPECT_NEAR(node->getPositionX(), 50, 1e-2f);
}

TEST_F(ActionTest, RotateToTurnsTheShortWayAndSpinsOnWhenChainedToMinus360) {
    node->setRotation(350);
    node->runAction(RotateTo::create(1, 10));
    run(0.5f);
    EXPECT_NEAR(node->getRotation(), 360, 1e-3f) << "350 → 10 goes up through 360, not down through 180";
    run(0.5f);

    node->setRotation(0);
    node->runAction(
        RepeatForever::create(Sequence::create({RotateTo::create(1, -180), RotateTo::create(1, -360)})));
    // Half a turn per second is 180 / 60 = 3 degrees a frame. Five seconds cross both the joint
    // between the two turns and the restart of the loop, where a wrong start angle would show as a
    // jump or a reversal.
    float previous = 0;
    for (int i = 0; i < 5 * 60; ++i) {
        run(kFrame);
        // The change per frame, folded into (-180, 180]: always a steady anticlockwise step.
        float change = std::remainder(node->getRotation() - previous, 360.0f);
        ASSERT_NEAR(change, -3, 1e-2f) << "frame " << i;
        previous = node->getRotation();
    }
}

TEST_F(ActionTest, JumpToHopsAndLands) {
    // Two hops in one second last 0.5 s each, so the first peaks at 0.25 s and lands at 0.5 s,
    // half way along x.
    node->runAction(JumpTo::create(1, {100, 0}, 10, 2));
    run(0.25f);
    EXPECT_NEAR(node->getPositionY(), 10, 1e-3f) << "top of the first hop";
    run(0.25f);
    EXPECT_NEAR(node->getPositionY(), 0, 1e-3f);
    EXPECT_NEAR(node->getPositionX(), 50, 1e-3f);
    run(0.5f);
    EXPECT_EQ(node->getPosition(), Vec2(100, 0));
}

TEST_F(ActionTest, EasesStartAtZeroEndAtOneAndShapeTheMiddle) {
    struct Case {
        const char* name;
        // A factory rather than a finished action, as each case needs two eases: one around a
        // delay to read the curve directly, one around a real move.
        std::function<EaseAction*(IntervalAction*)> make;
        float atQuarter;  // the curve's value at 0.25 — below 0 is a pull back, above 1 an overshoot
        float atThreeQuarters;
    };
    // Back out mirrors back in: 1 - 0.1825 = 0.8175 at a quarter and 1 + 0.0641 = 1.0641 at three
    // quarters.
    const Case cases[] = {
        {"back in", [](IntervalAction* a) { return EaseBackIn::create(a); }, -0.0641f, 0.1825f},
        {"back out", [](IntervalAction* a) { return EaseBackOut::create(a); }, 0.8175f, 1.0641f},
        {"back in-out", [](IntervalAction* a) { return EaseBackInOut::create(a); }, -0.0996f, 1.0996f},
        {"exponential in-out", [](IntervalAction* a) { return EaseExponentialInOut::create(a); }, 0.0156f,
         0.9844f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EaseAction* ease = c.make(DelayTime::create(1));
        EXPECT_FLOAT_EQ(ease->ease(0), 0);
        EXPECT_FLOAT_EQ(ease->ease(1), 1);
        EXPECT_NEAR(ease->ease(0.25f), c.atQuarter, 1e-3f);
        EXPECT_NEAR(ease->ease(0.75f), c.atThreeQuarters, 1e-3f);

        // The previous case left the node at 100, and a MoveTo from there to 100 would show no
        // curve at all.
        node->setPosition(0, 0);
        node->runAction(c.make(MoveTo::create(1, {100, 0})));
        run(0.25f);
        EXPECT_NEAR(node->getPositionX(), 100 * c.atQuarter, 0.1f);
        run(0.75f);
        EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    }
}

TEST_F(ActionTest, ActionsWaitForTheirNodeToRunAndTakeTheirStartThen) {
    // No parent holds this node yet, so the RefPtr keeps it alive through the first step.
    RefPtr<Node> offstage = Node::create();
    offstage->runAction(MoveBy::create(1, {100, 0}));
    run(0.5f);
    EXPECT_EQ(offstage->getPositionX(), 0);
    offstage->setPositionX(20);
    scene->addChild(offstage.get());
    // The half second spent offstage does not count. The move starts at 20 when the node joins the
    // scene, and half of 100 brings it to 70.
    run(0.5f);
    EXPECT_FLOAT_EQ(offstage->getPositionX(), 70);
}

TEST_F(ActionTest, TagsAndStoppingAll) {
    Action* tagged = node->runAction(MoveBy::create(1, {100, 0}));
    tagged->setTag(7);
    node->runAction(FadeTo::create(1, 0));
    EXPECT_EQ(node->getActionByTag(7), tagged);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    // The move was stopped before any time passed, so x stays 0, while the falling opacity shows
    // that stopping by tag left the other action alone.
    run(0.5f);
    EXPECT_EQ(node->getPositionX(), 0);
    EXPECT_LT(node->getOpacity(), 255);
    node->stopAllActions();
    uint8_t stopped = node->getOpacity();
    run(0.5f);
    EXPECT_EQ(node->getOpacity(), stopped);
}

TEST_F(ActionTest, ANodeThatRemovesItselfMidSequenceEndsTheSequenceSafely) {
    int alive = 0;
    auto* doomed = createAutoreleased<platform::testing::CountedNode>(&alive);
    scene->addChild(doomed);
    doomed->runAction(Sequence::create({DelayTime::create(0.1f), RemoveSelf::create(), mark("after")}));
    // This sequence comes due in the same step in which the other one removes the node, so the
    // action manager has to cope with a target that leaves while it is being updated.
    doomed->runAction(Sequence::create({DelayTime::create(0.1f), Hide::create(), Show::create()}));
    run(0.2f);
    // The node must be destroyed and not just detached, which would fail if an action or the
    // manager still held on to it. The mark after the removal must not run either.
    EXPECT_EQ(alive, 0);
    EXPECT_TRUE(marks.empty());
    EXPECT_EQ(director().getActionManager().size(), 0u);
}

TEST_F(ActionTest, AnimateShowsEachPictureForItsShareOfTheTime) {
    // The animation lists its pictures by name only, and makeTexture registers each one in the
    // texture cache under that name.
    makeTexture("_jiandao_mask.png");
    makeTexture("jiandao_mask.png");
    Sprite* scissors = Sprite::createWithTexture(makeTexture("jiandao.png"));
    scene->addChild(scissors);
    scissors->runAction(Animate::create(Animation::create({"_jiandao_mask.png", "jiandao_mask.png"}, 0.2f)));
    // With 0.2 s per picture, the checks fall at 0.1 s in the first, at 0.3 s in the second and at
    // 0.5 s past the end.
    run(0.1f);
    EXPECT_EQ(scissors->getPictureName(), "_jiandao_mask.png");
    run(0.2f);
    EXPECT_EQ(scissors->getPictureName(), "jiandao_mask.png");
    run(0.2f);
    EXPECT_EQ(scissors->getPictureName(), "jiandao_mask.png") << "the last picture stays";
    // An animation without pictures has nothing to show, so create returns null and callers must
    // be ready for that.
    EXPECT_EQ(Animate::create(Animation::create({}, 0.2f)), nullptr);
}
