// The facial mask's scene: the places and marks its tools act on start in the
// states the stage relies on and sit where the tools reach them.
#include <gtest/gtest.h>

#include "assets/SceneTree.h"

namespace assets {
namespace {

class MaskScene : public ::testing::Test {
protected:
    void SetUp() override {
        auto loaded = loadScene("mask.csb");
        ASSERT_TRUE(loaded);
        root = *loaded;
    }
    // The rectangle a sprite covers in its parent (anchor in the middle).
    struct Box {
        double left, bottom, right, top;
    };
    static Box boxOf(const SceneItem& sprite) {
        auto png = readPng(sprite.picture);
        const double w = png ? png->width : 0, h = png ? png->height : 0;
        return {sprite.x - w / 2, sprite.y - h / 2, sprite.x + w / 2, sprite.y + h / 2};
    }
    SceneItem root;
};

TEST_F(MaskScene, NoseStripPlacesStartNeitherEmptyNorFull) {
    auto strips = root.childrenNamed("bitie");
    ASSERT_FALSE(strips.empty());
    for (const SceneItem* strip : strips) {
        EXPECT_GT(strip->opacity, 0);
        EXPECT_LT(strip->opacity, 255);
    }
}

TEST_F(MaskScene, EveryRedMarkLiesExactlyUnderASpot) {
    for (const SceneItem* mark : root.childrenNamed("fencibg")) {
        bool under = false;
        for (const SceneItem* spot : root.childrenNamed("fenci"))
            under |= spot->x == mark->x && spot->y == mark->y;
        EXPECT_TRUE(under) << "mark at " << mark->x << ", " << mark->y;
    }
}

TEST_F(MaskScene, EyePadPlacesSitOnTheEyes) {
    const SceneItem* eyelids = root.child("yanpi");
    ASSERT_NE(eyelids, nullptr);
    const Box eyes = boxOf(*eyelids);
    ASSERT_GT(eyes.right, eyes.left);
    for (const char* name : {"yanmo", "bigyanmo"}) {
        for (const SceneItem* pad : root.childrenNamed(name)) {
            EXPECT_TRUE(pad->x > eyes.left && pad->x < eyes.right && pad->y > eyes.bottom &&
                        pad->y < eyes.top)
                << name << " at " << pad->x << ", " << pad->y;
        }
    }
}

}  // namespace
}  // namespace assets
