// The window's scale rules, scene-file scaling and docking, and the touch hit tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameOther.h"
#include "game/core/GameReaderManager.h"
#include "platform/app/Director.h"
#include "platform/base/RefPtr.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneFileLoader.h"
#include "platform/scene/Sprite.h"

using game::GameOther;
using game::GameReaderManager;
using platform::Director;
using platform::Node;
using platform::RefPtr;
using platform::Size;
using platform::Vec2;

namespace {

class LayoutTest : public testing::Test {
protected:
    // The director is shared by the whole process. The window goes back to 768 x 1024 after the
    // reset, the size at which all four scales are 1, so no test inherits another's window.
    void TearDown() override {
        Director::getInstance().reset();
        Director::getInstance().setWinSize(Size(768, 1024));
    }
    static void window(float w, float h) { Director::getInstance().setWinSize(Size(w, h)); }

    // A scene-file root as the loader makes it: 768 x 1024, anchored at its corner, at (10, 20).
    static RefPtr<Node> designRoot() {
        RefPtr<Node> root = Node::create();
        root->setContentSize(Size(768, 1024));
        root->setPosition(10, 20);
        return root;
    }
    // A node of content size 100 x 50 at the origin of the world.
    static RefPtr<Node> box() {
        RefPtr<Node> node = Node::create();
        node->setContentSize(Size(100, 50));
        return node;
    }
};

// The width scale is the width over 768 and the height scale the height over 1024; big is the
// larger of the two and small the smaller. A window of 384 x 1024 gives 0.5 and 1, hence big 1 and
// small 0.5.
TEST_F(LayoutTest, ScalesFollowTheWindow) {
    struct Case {
        float w, h, big, small, width, height;
    };
    const std::vector<Case> cases = {
        {768, 1024, 1, 1, 1, 1},
        {1536, 1024, 2, 1, 2, 1},
        {768, 2048, 2, 1, 1, 2},
        {384, 1024, 1, 0.5f, 0.5f, 1},
    };
    for (const Case& c : cases) {
        window(c.w, c.h);
        EXPECT_FLOAT_EQ(GameOther::getWindowBigScale(), c.big) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(GameOther::getWindowSmallScale(), c.small) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(GameOther::getWindowWidthScale(), c.width) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(GameOther::getWindowHeightScale(), c.height) << c.w << "x" << c.h;
    }
}

TEST_F(LayoutTest, EachScaleTypeScalesTheRoot) {
    window(1536, 512);  // width scale 2, height scale 0.5
    struct Case {
        int type;
        float sx, sy;
    };
    // Types 0 to 3 scale both axes alike, here by 0.5 or 2. Type 4 stretches each axis by its own
    // factor, and type 7 leaves the root at scale 1.
    const std::vector<Case> cases = {{0, 0.5f, 0.5f}, {1, 2, 2},    {2, 2, 2},
                                     {3, 0.5f, 0.5f}, {4, 2, 0.5f}, {7, 1, 1}};
    for (const Case& c : cases) {
        // A fresh root for each case keeps one type's scale from showing up in the next.
        RefPtr<Node> root = designRoot();
        GameReaderManager::applyScale(root.get(), static_cast<GameReaderManager::ScaleType>(c.type));
        EXPECT_FLOAT_EQ(root->getScaleX(), c.sx) << "type " << c.type;
        EXPECT_FLOAT_EQ(root->getScaleY(), c.sy) << "type " << c.type;
    }
}

TEST_F(LayoutTest, EachPlaceDocksTheScaledRoot) {
    window(1000, 1200);
    // The two factors differ so that a mix-up of the axes changes a result. The scaled root
    // measures 384 x 256.
    const float sx = 0.5f, sy = 0.25f;
    struct Case {
        std::string place;
        Vec2 anchor;
        Vec2 position;
    };
    // With that size, "bottom" puts the middle at height 128, so the lower edge lies at 0.
    // "bottom_right" starts at 1000 - 384 = 616, and the side centres at (1200 - 256) / 2 = 472.
    // An empty name, or one in different case such as "Center", matches no place and leaves anchor
    // and position as they were.
    const std::vector<Case> cases = {
        {"center", {0.5f, 0.5f}, {500, 600}},
        {"bottom", {0.5f, 0.5f}, {500, sy * 512}},
        {"bottom_left", {0, 0}, {0, 0}},
        {"bottom_right", {0, 0}, {1000 - sx * 768, 0}},
        {"right_center", {0, 0}, {1000 - sx * 768, (1200 - sy * 1024) / 2}},
        {"left_center", {0, 0}, {0, (1200 - sy * 1024) / 2}},
        {"", {0, 0}, {10, 20}},
        {"Center", {0, 0}, {10, 20}},
    };
    for (const Case& c : cases) {
        RefPtr<Node> root = designRoot();
        // The scale must be set before docking, because the position is worked out from the scaled
        // size.
        root->setScale(sx, sy);
        GameReaderManager::applyPlace(root.get(), c.place);
        EXPECT_EQ(root->getAnchorPoint(), c.anchor) << '"' << c.place << '"';
        EXPECT_FLOAT_EQ(root->getPositionX(), c.position.x) << '"' << c.place << '"';
        EXPECT_FLOAT_EQ(root->getPositionY(), c.position.y) << '"' << c.place << '"';
    }
}

TEST_F(LayoutTest, BottomDockingOnAWideWindowLeavesEqualMarginsAndSitsOnTheBottomEdge) {
    window(2000, 1024);
    Node* root = platform::SceneFileLoader::loadFromText(
        R"({"format": 1, "root": {"type": "node", "size": [768, 1024]}})", "wide.csb");
    ASSERT_NE(root, nullptr);
    // The width scale is about 2.6 and the height scale 1, so the small scale is 1 and the root
    // stays 768 wide. Centred on 1000 it reaches from 616 to 1384, with margins of 616 on both
    // sides.
    GameReaderManager::applyScale(root, GameReaderManager::SCALE_SMALL);
    GameReaderManager::applyPlace(root, "bottom");
    platform::Rect box = root->getBoundingBox();
    EXPECT_FLOAT_EQ(box.getMinX(), 2000 - box.getMaxX());
    EXPECT_GT(box.getMinX(), 0);
    EXPECT_FLOAT_EQ(box.getMinY(), 0);
    EXPECT_FLOAT_EQ(box.getMaxY(), 1024);
}

TEST_F(LayoutTest, ANodeNotFoundIsNotedOnceWithItsParent) {
    // The list of missing nodes is shared by the process. Clearing it first keeps notes from
    // elsewhere out of the exact comparison below, and clearing it at the end leaves none behind.
    GameReaderManager::clearMissingNodes();
    RefPtr<Node> root = designRoot();
    root->setName("girl");
    Node* hand = Node::create();
    hand->setName("hand");
    root->addChild(hand);
    EXPECT_EQ(GameReaderManager::getNodeFromParent(root.get(), "hand"), hand);
    EXPECT_EQ(GameReaderManager::getSpriteFromParent(root.get(), "yanpi"), nullptr);
    // The same absent name is asked for a second time, through the other lookup. Both feed one
    // list, which still holds a single "girl/yanpi".
    EXPECT_EQ(GameReaderManager::getNodeFromParent(root.get(), "yanpi"), nullptr);
    EXPECT_EQ(GameReaderManager::getNodeFromParent(nullptr, "eye"), nullptr);  // noted with its parent
    EXPECT_EQ(GameReaderManager::getMissingNodes(), std::vector<std::string>{"girl/yanpi"});
    GameReaderManager::clearMissingNodes();
}

// A file that cannot be found yields null before any scaling or docking matters, so callers have
// to check the result.
TEST_F(LayoutTest, MissingSceneFileGivesNull) {
    EXPECT_EQ(
        GameReaderManager::getNodeReaderFile("no_such_file.csb", "center", GameReaderManager::SCALE_SMALL),
        nullptr);
}

TEST_F(LayoutTest, ClickHitsTheContentRectangleWithItsEdges) {
    RefPtr<Node> node = box();
    node->setPosition(200, 300);
    struct Case {
        Vec2 point;
        bool hit;
    };
    // The node covers x 200 to 300 and y 300 to 350. Points exactly on an edge count as hits, and
    // half a unit beyond is a miss.
    const std::vector<Case> cases = {
        {{250, 325}, true},     {{200, 300}, true},
        {{300, 350}, true},  // inside, lower-left and upper-right edges
        {{300.5f, 325}, false}, {{250, 350.5f}, false},
        {{199.5f, 325}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameOther::getIsClickNode(node.get(), c.point), c.hit) << c.point.x << "," << c.point.y;
    }
}

TEST_F(LayoutTest, ClickFollowsTheParentsScaleAndRotation) {
    RefPtr<Node> parent = Node::create();
    parent->setScale(2);
    parent->setRotation(90);  // clockwise: the child's x axis points down on screen
    RefPtr<Node> node = box();
    parent->addChild(node.get());
    // Node point (50, 25) → scaled (100, 50) → turned clockwise to (50, −100).
    EXPECT_TRUE(GameOther::getIsClickNode(node.get(), Vec2(50, -100)));
    // Taken back through the parent, the point (50, 25) turns to (-25, 50) and shrinks to (-12.5,
    // 25), which is left of the node. Ignoring the parent would have made it a hit.
    EXPECT_FALSE(GameOther::getIsClickNode(node.get(), Vec2(50, 25)));
}

TEST_F(LayoutTest, HiddenTransparentOrMissingNodesAreNeverHit) {
    RefPtr<Node> hidden = box();
    hidden->setVisible(false);
    RefPtr<Node> clear = box();
    clear->setOpacity(0);
    RefPtr<Node> faint = box();
    // The lowest opacity above 0 is enough to be hit, so a node that is barely visible still takes
    // clicks.
    faint->setOpacity(1);
    const Vec2 inside(50, 25);
    // The cast gives all three entries the type Node*, without which the list's type could not be
    // deduced.
    for (Node* node : {hidden.get(), clear.get(), static_cast<Node*>(nullptr)}) {
        EXPECT_FALSE(GameOther::getIsClickNode(node, inside));
        // The square of 100 would overlap the box, so it is the node's state and not its place
        // that rules out the hit.
        EXPECT_FALSE(GameOther::getIsClickRectNode(node, inside, 100));
    }
    EXPECT_TRUE(GameOther::getIsClickNode(faint.get(), inside));
}

// A scale of 0 flattens the node, and its transform then has no inverse to carry a point back into
// node space. One flat axis is enough, and so is a flat ancestor.
TEST_F(LayoutTest, ANodeSqueezedToNothingIsNeverHit) {
    struct Case {
        const char* how;
        float scaleX, scaleY, parentScale;
    };
    const Case cases[] = {{"scale 0", 0, 0, 1}, {"scale x 0", 0, 1, 1}, {"parent scale 0", 1, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        RefPtr<Node> parent = Node::create();
        parent->setScale(c.parentScale);
        RefPtr<Node> node = box();
        node->setPosition(300, 400);
        node->setScale(c.scaleX, c.scaleY);
        parent->addChild(node.get());
        // Near the window's corner (where a singular transform used to map back to) and on the node.
        for (Vec2 point : {Vec2(5, 5), Vec2(300, 400), Vec2(0, 0)}) {
            EXPECT_FALSE(GameOther::getIsClickNode(node.get(), point)) << point.x << "," << point.y;
            EXPECT_FALSE(GameOther::getIsClickRectNode(node.get(), point, 100)) << point.x << "," << point.y;
        }
    }
}

TEST_F(LayoutTest, ClickLooksAtTheNodesOwnVisibilityOnly) {
    RefPtr<Node> parent = Node::create();
    parent->setVisible(false);
    RefPtr<Node> node = box();
    parent->addChild(node.get());
    // The hidden parent does not count. A caller that wants nodes under hidden parents left out
    // has to check the parents itself.
    EXPECT_TRUE(GameOther::getIsClickNode(node.get(), Vec2(50, 25)));
}

TEST_F(LayoutTest, RectClickAcceptsASquareThatTouchesTheNode) {
    RefPtr<Node> node = box();  // (0, 0) to (100, 50)
    struct Case {
        Vec2 point;
        int size;
        bool hit;
    };
    // For size 100 the square reaches 50 each way: from 150 it begins at 100, exactly the right
    // edge, and from 151 at 101. The odd size depends on whole-number halving: around -10.8 the
    // square ends at 0.2 and touches, while around 110.3 it begins at 100.3 and misses. A half of
    // 10.5 would turn both results round.
    const std::vector<Case> cases = {
        {{150, 25}, 100, true},   // 50 units right of the right edge: the square touches it
        {{151, 25}, 100, false},  // one more unit and it does not
        {{50, -50}, 100, true},   // below the bottom edge
        {{50, 101}, 100, false},  // above the top edge
        // Half of 21 is 10, so the square spans point − 10 to point + 11.
        {{-10.8f, 25}, 21, true},
        {{110.3f, 25}, 21, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameOther::getIsClickRectNode(node.get(), c.point, c.size), c.hit)
            << c.point.x << "," << c.point.y << " size " << c.size;
    }
}

TEST_F(LayoutTest, NodeScaleOnScreenMultipliesTheAncestors) {
    RefPtr<Node> root = Node::create();
    root->setScale(2, 3);
    RefPtr<Node> middle = Node::create();
    middle->setScale(0.5f, 2);
    RefPtr<Node> leaf = Node::create();
    leaf->setScale(-1, 1);
    root->addChild(middle.get());
    middle->addChild(leaf.get());
    // The node's own scale is part of the product: x is 2 * 0.5 * -1 = -1 and y is 3 * 2 * 1 = 6.
    // The sign is kept, so a mirrored node can be recognised.
    EXPECT_EQ(GameOther::getNodeToParentScale(leaf.get()), Vec2(-1, 6));
}

TEST_F(LayoutTest, SmallHelpers) {
    EXPECT_EQ(GameOther::getPlatformPlist("lipao"), "lipao_android.plist");
    RefPtr<Node> tool = Node::create();
    EXPECT_FALSE(GameOther::isRewardLock(tool.get()));
    Node* badge = Node::create();
    // A lock is recognised purely by a child of this name, so renaming the badge would unlock the
    // tool. A null tool counts as not locked.
    badge->setName("RewardLock");
    tool->addChild(badge);
    EXPECT_TRUE(GameOther::isRewardLock(tool.get()));
    EXPECT_FALSE(GameOther::isRewardLock(nullptr));
}

TEST_F(LayoutTest, GreyFlashTintsTheNodeAndItsChildrenBackToWhiteInOneSecond) {
    platform::Scene* scene = platform::Scene::create();
    // The scene has to be running, since the tint advances only through the director's ticks.
    Director::getInstance().runWithScene(scene);
    Node* node = Node::create();
    Node* child = Node::create();
    Node* grandChild = Node::create();
    node->addChild(child);
    child->addChild(grandChild);
    scene->addChild(node);
    GameOther::changeGRAYNodeToWhite(node);
    const platform::Color3B grey{166, 166, 166};
    EXPECT_EQ(node->getColor(), grey);
    EXPECT_EQ(child->getColor(), grey);
    // Only the node and its direct children are tinted, so the grandchild stays white throughout.
    EXPECT_EQ(grandChild->getColor(), platform::Color3B::white());
    // Thirty ticks make half a second, when the colour is between the two ends, at about 210.
    for (int frame = 0; frame < 30; ++frame) Director::getInstance().tick(1.0f / 60, false);
    EXPECT_NE(node->getColor(), grey);
    EXPECT_NE(node->getColor(), platform::Color3B::white());
    // This brings the total to 61 ticks, just over one second, so the tint has reached pure white
    // even with rounding in the steps of 1/60.
    for (int frame = 0; frame < 31; ++frame) Director::getInstance().tick(1.0f / 60, false);
    EXPECT_EQ(node->getColor(), platform::Color3B::white());
    EXPECT_EQ(child->getColor(), platform::Color3B::white());
}

}  // namespace
