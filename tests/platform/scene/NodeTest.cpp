/*
 * Checks the scene graph's base behaviour: transforms, drawing order, cascading looks, enter and
 * exit, ownership, removal and lookups. Most tests build a small tree, attach it to the fixture's
 * running scene and then either visit it with a recording renderer or run frames of a given
 * length. New nodes belong to the autorelease pool until it drains, so a node lives on only if a
 * parent or a RefPtr holds it. Several tests drain the pool on purpose to make that visible.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/SceneFixture.h"
#include "platform/actions/CallFunc.h"
#include "platform/actions/MoveBy.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListenerTouchOneByOne.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Node.h"

using namespace platform;
using platform::testing::CountedNode;
using platform::testing::makeSprite;
using platform::testing::RecordingRenderer;
using platform::testing::SceneFixture;

namespace {

// Compares each coordinate within a thousandth, since rotations bring in sines and cosines that
// don't come out exact.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// Writes its enter and exit steps into a shared journal; counts itself alive.
struct JournalNode : Node {
    // Null means that nothing is recorded. It is shared by all nodes of this type and points to a
    // test's local vector, so the test must set it back to null before that vector goes.
    static inline std::vector<std::string>* journal = nullptr;
    static inline int alive = 0;
    JournalNode() { ++alive; }
    ~JournalNode() override { --alive; }
    // Writes before calling the base, which enters the children; the parent's line therefore
    // precedes theirs.
    void onEnter() override {
        if (journal) journal->push_back("enter " + getName());
        Node::onEnter();
    }
    // The mirror image of onEnter(): the base lets the children exit first, and then this node
    // writes its own line.
    void onExit() override {
        Node::onExit();
        if (journal) journal->push_back("exit " + getName());
    }
};

// The caller gets a pointer it doesn't own. Without a parent, the node dies at the next drain.
JournalNode* journalNode(const std::string& name) {
    auto* node = createAutoreleased<JournalNode>();
    node->setName(name);
    return node;
}

using NodeTest = SceneFixture;

}  // namespace

TEST_F(NodeTest, WorldTransformComposesAnchorRotationAndParentScale) {
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2);
    Node* child = Node::create();
    child->setContentSize({10, 20});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(10, 0);
    child->setRotation(90);  // clockwise: "up" in the child points right on screen
    parent->addChild(child);

    // Traced for (0, 0): relative to the anchor it is (-5, -10), the clockwise quarter turn makes
    // that (-10, 5), the position gives (0, 5), and the parent's scale and position give (100,
    // 60).
    expectNear(child->convertToWorldSpace({0, 0}), {100, 60});
    expectNear(child->convertToWorldSpace({10, 20}), {140, 40});
    // The anchor lands on the position, whatever the rotation.
    expectNear(child->convertToWorldSpaceAR({0, 0}), {120, 50});
    // The box is in the parent's space, so the parent's scale of 2 has no part in it. The turn
    // swaps the sides: 20 wide and 10 high around (10, 0).
    Rect box = child->getBoundingBox();
    EXPECT_NEAR(box.getMinX(), 0, 1e-3f);
    EXPECT_NEAR(box.getMaxX(), 20, 1e-3f);
    EXPECT_NEAR(box.getMinY(), -5, 1e-3f);
    EXPECT_NEAR(box.getMaxY(), 5, 1e-3f);
}

// The values are deliberately uneven. Unequal scales around a rotated child add a skew, which an
// inverse made by just negating angles and dividing by scales would miss. The points lie both
// inside and outside the child's box.
TEST_F(NodeTest, WorldAndNodeSpaceConversionsRoundTrip) {
    Node* outer = Node::create();
    outer->setPosition(30, -20);
    outer->setScale(1.5f, 0.5f);
    outer->setRotation(-30);
    Node* inner = Node::create();
    inner->setContentSize({50, 40});
    inner->setAnchorPoint({0.25f, 1});
    inner->setPosition(-7, 12);
    inner->setRotation(200);
    inner->setScale(0.75f, 3);
    outer->addChild(inner);
    scene->addChild(outer);

    for (Vec2 point : {Vec2(0, 0), Vec2(50, 40), Vec2(-13.5f, 99), Vec2(768, 1024)}) {
        expectNear(inner->convertToNodeSpace(inner->convertToWorldSpace(point)), point);
        expectNear(inner->convertToWorldSpace(inner->convertToNodeSpace(point)), point);
        expectNear(inner->convertToNodeSpaceAR(inner->convertToWorldSpaceAR(point)), point);
    }
}

TEST_F(NodeTest, DrawsByZThenArrivalWithNegativeZUnderTheParent) {
    Sprite* parent = makeSprite("parent");
    parent->addChild(makeSprite("a"), 1);
    parent->addChild(makeSprite("b"), -1);
    parent->addChild(makeSprite("c"), 1);
    parent->addChild(makeSprite("d"), 0);
    Sprite* hidden = makeSprite("hidden");
    hidden->addChild(makeSprite("under-hidden"));
    hidden->setVisible(false);
    parent->addChild(hidden, 2);
    scene->addChild(parent);

    RecordingRenderer renderer;
    scene->visit(renderer, {});
    // Negative z comes before the parent itself, then d at 0, then a and c at 1 in the order they
    // were added. Hiding a node also leaves out its children, so "under-hidden" is absent. The
    // sorted child list starts with b and d, which is why index 1 below is d.
    EXPECT_EQ(renderer.drawnPictures(), (std::vector<std::string>{"b", "parent", "d", "a", "c"}));

    // A new z-order counts as a new arrival among the siblings of that z.
    parent->getChildren()[1]->setLocalZOrder(1);  // "d" joins "a" and "c", after them
    // The renderer collects commands across visits, so the old ones are cleared before the next
    // comparison.
    renderer.commands.clear();
    scene->visit(renderer, {});
    EXPECT_EQ(renderer.drawnPictures(), (std::vector<std::string>{"b", "parent", "a", "c", "d"}));
}

TEST_F(NodeTest, SpriteDrawCommandCarriesCornersPictureAndLook) {
    Sprite* sprite = makeSprite("quad", 4, 2);
    sprite->setPosition(100, 100);
    sprite->setScale(2);
    sprite->setColor({255, 0, 0});
    sprite->setOpacity(128);
    sprite->setBlendMode(BlendMode::Additive);
    scene->addChild(sprite);

    RecordingRenderer renderer;
    scene->visit(renderer, {});
    ASSERT_EQ(renderer.commands.size(), 1u);
    const DrawCommand& plain = renderer.commands[0];
    // Corners run bottom left, bottom right, top left, top right. The 4 × 2 picture at scale 2
    // covers 8 × 4 around (100, 100): x 96..104 and y 98..102.
    expectNear(plain.corners[0], {96, 98});
    expectNear(plain.corners[1], {104, 98});
    expectNear(plain.corners[2], {96, 102});
    expectNear(plain.corners[3], {104, 102});
    EXPECT_EQ(plain.textureRect, Rect(0, 0, 4, 2));
    EXPECT_EQ(plain.color, (Color4B{255, 0, 0, 128}));
    EXPECT_EQ(plain.blend, BlendMode::Additive);

    // The new texture rectangle also resizes the sprite to 2 × 2, so at scale 2 it spans x
    // 98..102. Flipping swaps the corners from left to right and leaves the texture rectangle as
    // it was set.
    sprite->setFlippedX(true);
    sprite->setTextureRect(Rect(1, 0, 2, 2));
    renderer.commands.clear();
    scene->visit(renderer, {});
    const DrawCommand& flipped = renderer.commands[0];
    expectNear(flipped.corners[0], {102, 98});  // the picture's left edge on the right
    expectNear(flipped.corners[1], {98, 98});
    EXPECT_EQ(flipped.textureRect, Rect(1, 0, 2, 2));
    EXPECT_EQ(sprite->getContentSize(), Size(2, 2));
}

TEST_F(NodeTest, OpacityAndColourReachChildrenOnlyThroughCascade) {
    Node* group = Node::create();
    group->setOpacity(128);
    group->setColor({0, 255, 255});
    Sprite* child = makeSprite("child");
    child->setOpacity(128);
    group->addChild(child);
    scene->addChild(group);

    RecordingRenderer renderer;
    scene->visit(renderer, {});
    // The last command is the child's, as the group is a plain node that draws nothing. Using
    // back() also spares clearing the commands between the two visits.
    EXPECT_EQ(renderer.commands.back().color, (Color4B{255, 255, 255, 128}));
    EXPECT_EQ(child->getDisplayedOpacity(), 128);

    group->setCascadeOpacityEnabled(true);
    group->setCascadeColorEnabled(true);
    scene->visit(renderer, {});
    // With both cascades on, the values multiply: 128 × 128 / 255 is about 64, and a white child
    // under (0, 255, 255) takes the group's colour.
    EXPECT_EQ(renderer.commands.back().color, (Color4B{0, 255, 255, 64}));
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{0, 255, 255}));
}

TEST_F(NodeTest, EnterGoesParentFirstAndExitChildrenFirst) {
    std::vector<std::string> journal;
    JournalNode::journal = &journal;
    JournalNode* a = journalNode("a");
    JournalNode* b = journalNode("b");
    // The tree is put together before it joins the scene, so that one addChild() sets off the
    // whole chain of enters.
    b->addChild(journalNode("d"));
    a->addChild(b);
    a->addChild(journalNode("c"));
    EXPECT_TRUE(journal.empty()) << "nothing enters outside the running scene";

    scene->addChild(a);
    EXPECT_TRUE(b->isRunning());
    a->removeFromParent();
    // Reading b after the removal is fine because the pool hasn't drained and still holds these
    // nodes.
    EXPECT_FALSE(b->isRunning());
    JournalNode::journal = nullptr;
    // The exits are the enters exactly backwards, so siblings leave in reverse order too: c before
    // b.
    EXPECT_EQ(journal, (std::vector<std::string>{"enter a", "enter b", "enter d", "enter c", "exit c",
                                                 "exit d", "exit b", "exit a"}));
}

TEST_F(NodeTest, ParentsHoldChildrenAndThePoolDropsTheRest) {
    // Counting from a starting value keeps nodes left alive by earlier tests out of the result.
    int before = JournalNode::alive;
    JournalNode* kept = journalNode("kept");
    journalNode("dropped");
    scene->addChild(kept);
    // One reference is the pool's and one the scene's. The drain takes the pool's from both nodes,
    // which ends "dropped" and leaves "kept" with a count of 1.
    EXPECT_EQ(kept->getReferenceCount(), 2u);
    AutoreleasePool::getInstance().drain();
    EXPECT_EQ(JournalNode::alive, before + 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    EXPECT_EQ(kept->getParent(), scene);

    // The scene's reference was the last one, so the node dies inside this call and must not be
    // used after it.
    kept->removeFromParent();
    EXPECT_EQ(JournalNode::alive, before);
}

TEST_F(NodeTest, ANodeThatRemovesItselfFromItsOwnHandlersLivesToTheEndOfTheFrame) {
    // How the node's own code gets to run: it arranges the call, then the frame or a touch makes it.
    using Body = std::function<void()>;
    // Each row gives one way to have the body called from within the node's own handlers. The rest
    // of the test is the same for all three.
    struct Case {
        const char* how;
        std::function<void(Node*, Body)> arrange;
    };
    const Case cases[] = {
        {"action", [](Node* node, Body body) { node->runAction(CallFunc::create(body)); }},
        {"timer", [](Node* node, Body body) { node->scheduleOnce("go", 0, [body](float) { body(); }); }},
        {"touch",
         [](Node* node, Body body) {
             auto* listener = EventListenerTouchOneByOne::create();
             listener->onTouchBegan = [body](Touch*, Event*) {
                 body();
                 return true;
             };
             director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, node);
         }},
    };
    int alive = 0;
    int removals = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        auto* node = createAutoreleased<CountedNode>(&alive);
        scene->addChild(node);
        AutoreleasePool::getInstance().drain();  // the scene's reference alone
        // The node pointer is captured by value while the counters are captured by reference,
        // since the body changes one and reads the other when it runs later.
        c.arrange(node, [&, node] {
            node->removeFromParentSafely();
            // Still a whole node here: out of the tree, its actions and timers stopped.
            EXPECT_EQ(alive, 1);
            EXPECT_EQ(node->getParent(), nullptr);
            EXPECT_FALSE(node->isRunning());
            EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
            ++removals;
        });
        // Sent in every row, but only the touch row has a listener for it. There the body runs
        // during this call; for the action and the timer it runs in the frame below.
        director().getEventDispatcher().dispatchTouchBegan(0, {10, 10});
        director().getEventDispatcher().dispatchTouchEnded(0, {10, 10});
        run(1.0f / 60);  // the frame's drain ends it
        EXPECT_EQ(alive, 0);
        // The row's index plus one: 1, 2, then 3. This shows that the body ran exactly once in
        // each row.
        EXPECT_EQ(removals, static_cast<int>(&c - cases) + 1);
    }

    // A node outside any tree is left to its owner.
    RefPtr<Node> loose = Node::create();
    AutoreleasePool::getInstance().drain();
    // With no parent there is no reference to give up, so the count stays at the one held by the
    // RefPtr.
    loose->removeFromParentSafely();
    EXPECT_EQ(loose->getReferenceCount(), 1u);
}

TEST_F(NodeTest, RemovalWithCleanupStopsTheSubtreesActionsAndTimers) {
    // Held by a RefPtr because the test takes it out of the scene twice and goes on using its
    // child.
    RefPtr<Node> parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene->addChild(parent.get());
    int fired = 0;
    child->runAction(MoveBy::create(1, {100, 0}));
    child->schedule("tick", 0, [&](float) { ++fired; });

    parent->removeFromParentAndCleanup(false);  // kept, paused
    run(0.5f);
    EXPECT_EQ(child->getPositionX(), 0);
    EXPECT_EQ(fired, 0);
    scene->addChild(parent.get());
    run(0.5f);
    // Half of the one-second move, so half of 100. The half second spent outside the scene doesn't
    // count; otherwise the move would already be finished at 100.
    EXPECT_FLOAT_EQ(child->getPositionX(), 50);
    // An interval of 0 fires once per frame, and run(0.5f) is a single frame however long it
    // lasts.
    EXPECT_EQ(fired, 1);

    // The cleanup reaches down the subtree: the action and the timer belong to the child, though
    // the parent is the one removed.
    parent->removeFromParentAndCleanup(true);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(child->isScheduled("tick"));
}

TEST_F(NodeTest, LookupsFindTheFirstDirectChild) {
    Node* root = Node::create();
    Node* first = Node::create();
    Node* second = Node::create();
    Node* grandchild = Node::create();
    first->addChild(grandchild, 0, "deep");
    // Added first but with z 5, so it comes after the other twin at z 0 in the child list. That
    // makes arrival order and list order disagree, and the lookups must follow the list.
    root->addChild(first, 5, "twin");
    root->addChild(second, 0, "twin");
    first->setTag(3);
    second->setTag(3);
    // First in the child list, which is ordered by z.
    EXPECT_EQ(root->getChildByName("twin"), second);
    EXPECT_EQ(root->getChildByTag(3), second);
    // The grandchild has this name, but the search doesn't go below root's own children.
    EXPECT_EQ(root->getChildByName("deep"), nullptr);
}

TEST_F(NodeTest, LayersAndScenesCoverTheWindowFromTheOrigin) {
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), Size(768, 1024));
    EXPECT_EQ(layer->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(scene->getContentSize(), Size(768, 1024));
    // The contrast to the layer: a sprite is placed by its centre, a layer by its lower left
    // corner.
    EXPECT_EQ(makeSprite("s")->getAnchorPoint(), Vec2(0.5f, 0.5f));
}
