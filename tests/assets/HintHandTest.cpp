// The hint hand, where each hint's move ends: its fingertip points up at the place to work from
// just below it (the tools lie below, on the panel), and the hand stays clear of her eyes, and so
// of her mouth beneath them. The game places the hand by the middle of its picture's left edge.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "SceneTree.h"
#include "platform/base/RefPtr.h"
#include "platform/image/Image.h"

namespace assets {
namespace {

// The drawn part of the hand, from the anchor point, in design units with y up.
struct Hand {
    double tipX = 0, tipBelow = 0;  // the fingertip: its highest pixel
    double lowest = 0;              // how far below the anchor the hand reaches
    bool drawn = false;
};

Hand measureHand() {
    platform::RefPtr<platform::Image> image(platform::Image::create());
    image->initWithImageFile((std::filesystem::path(WEDDING_ASSET_DIR) / "head.png").string());
    Hand hand;
    const int w = image->getWidth(), h = image->getHeight();
    const double anchorRow = h / 2.0;
    for (int row = 0; row < h; ++row) {  // rows from the top
        for (int x = 0; x < w; ++x) {
            if (image->getData()[4 * (row * w + x) + 3] == 0) continue;
            if (!hand.drawn) hand = {x + 0.5, row - anchorRow, 0, true};
            hand.lowest = row + 1 - anchorRow;
        }
    }
    return hand;
}

struct Place {
    std::string hint;
    double x, y;  // where the hand's anchor ends, in the bride's scene
};

TEST(HintHand, PointsUpAtThePlaceAndStaysClearOfTheEyes) {
    const Hand hand = measureHand();
    ASSERT_TRUE(hand.drawn);
    EXPECT_GT(hand.tipBelow, 0) << "the fingertip stops short of the place, toward the tools";
    EXPECT_LT(hand.tipBelow, 20) << "and near enough to point at it";
    EXPECT_LT(hand.tipX, 24) << "the fingertip is the highest point, at the left edge above the place";

    auto mask = loadScene("mask.csb"), wash = loadScene("fairMake1.csb"),
         styling = loadScene("fairMake2.csb");
    ASSERT_TRUE(mask && wash && styling);
    const SceneItem* eyelids = mask->child("yanpi");
    const SceneItem* bride = mask->child("girl");
    ASSERT_TRUE(eyelids && bride);
    const double eyesTop = eyelids->bottom() + eyelids->contentSize().second;
    const SceneItem* foam = wash->child("paopao");
    const SceneItem* hair = styling->child("hair");
    ASSERT_TRUE(foam && hair);
    // The bride stands where she does in the facial mask, so her eyes are where its eyelids are.
    for (const auto* scene : {&*wash, &*styling}) {
        const SceneItem* girl = scene->child("girl");
        ASSERT_NE(girl, nullptr);
        EXPECT_EQ(girl->x, bride->x);
        EXPECT_EQ(girl->y, bride->y);
    }
    // The hair wash's hint ends on the foam area; the dye's sweeps 50 either side, 200 above the hair.
    const std::vector<Place> ends = {{"hair wash", foam->x, foam->y},
                                     {"dye, left", hair->x - 50, hair->y + 200},
                                     {"dye, right", hair->x + 50, hair->y + 200}};
    for (const Place& end : ends) {
        EXPECT_GT(end.y - hand.lowest, eyesTop) << end.hint << ": the hand reaches down over her eyes";
    }
}

}  // namespace
}  // namespace assets
