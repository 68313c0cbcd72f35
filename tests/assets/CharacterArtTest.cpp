// The character pictures fit the slots that hold them: every picture a slot
// can show has one size (so each is drawn for the slot's one rectangle), a
// figure's garment slot is that rectangle (so drops and touches meet it), back
// slots sit exactly on their front slots, and the painted face keeps its shape
// when the dress-up stages stretch it into the bride's face slot.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneTree.h"

namespace {

// A numbered run of picture files: the name is prefix, then a number from 1 to `count` without
// leading zeros, then suffix. {"dress_", ".png", 12} stands for dress_1.png up to dress_12.png. A
// count above the files present fails the size test; one below it leaves the extra pictures
// unchecked.
struct Family {
    std::string prefix, suffix;
    int count;
};

// The pictures one slot shows; a garment's back pictures belong with its front ones.
const std::vector<std::vector<Family>> kSlotGroups = {
    {{"dress", ".png", 12}, {"dress_", ".png", 12}},
    {{"tousha", "_dress.png", 12}, {"tousha_", "_dress.png", 12}},
    {{"waitao", "_man.png", 8}, {"waitao_", "_man.png", 8}},
    {{"hair", "_makeup.png", 20}},
    {{"hair", "_dress.png", 20}},
    {{"earring", "_makeup.png", 10}},
    {{"earring", "_dress.png", 10}},
    {{"necklace", "_makeup.png", 10}},
    {{"head_wear", ".png", 10}},
    {{"head_wear", "_dressup.png", 10}},
    {{"eye", ".png", 10}},
    {{"shoes", "_dressup.png", 10}},
    {{"shoutao", "_dressup.png", 15}},
    {{"coat", "_friend.png", 8}},
    {{"pants", "_friend.png", 8}},
    {{"dress", "_friend.png", 8}},
    {{"bag", "_friend.png", 10}},
    {{"shouchi", "_friend.png", 10}},
    {{"coat", "_man.png", 8}},
    {{"tie", "_man.png", 8}},
    {{"pants", "_man.png", 8}},
    {{"shouchi", "_man.png", 7}},
    {{"mouth", ".png", 12},
     {"eye_shadow", ".png", 12},
     {"blush", ".png", 12},
     {"brow", ".png", 12},
     {"eyebrow", "_makeup.png", 12}},
};

// Sizes are compared within a group only, so the "_makeup" and "_dress" pictures of hair may
// differ in size, while mouth, eye_shadow, blush, brow and eyebrow must all match. Extend a
// family's count here when pictures are added to it.
TEST(CharacterArt, EveryPictureOfASlotHasTheSlotsOneSize) {
    for (const auto& group : kSlotGroups) {
        // Picture 1 of the group's first family is the yardstick for every family in the group:
        // for the first group dress1.png, which dress_1.png to dress_12.png must match too.
        const std::string first = group.front().prefix + "1" + group.front().suffix;
        const auto reference = assets::readPng(first);
        ASSERT_TRUE(reference) << first;
        for (const Family& family : group) {
            // Starts at 1, so the yardstick is also compared with itself; that pass is still
            // needed for its alpha check.
            for (int n = 1; n <= family.count; ++n) {
                const std::string name = family.prefix + std::to_string(n) + family.suffix;
                const auto png = assets::readPng(name);
                // A missing or unreadable picture ends the whole test, so later groups go
                // unchecked until it is mended; the size and alpha checks below only record a
                // failure and carry on.
                ASSERT_TRUE(png) << name;
                EXPECT_EQ(png->width, reference->width) << name << " against " << first;
                EXPECT_EQ(png->height, reference->height) << name << " against " << first;
                EXPECT_TRUE(png->hasAlpha) << name;
            }
        }
    }
}

TEST(CharacterArt, AFiguresGarmentSlotIsAsLargeAsThePicturesItHoldsAndCentredOnItsPosition) {
    const struct {
        const char* file;
        const char* slot;
        const char* picture;  // the first of the slot's pictures
    } slots[] = {{"dressup.csb", "girl/dress", "dress1.png"},
                 {"dressup.csb", "girl/dress_hou", "dress_1.png"},
                 {"dressup.csb", "girl/earring", "earring1_dress.png"},
                 {"dressup.csb", "girl/necklace", "necklace1_dress.png"},
                 {"dressup.csb", "girl/headwear", "head_wear1_dressup.png"},
                 {"dressup.csb", "girl/shoes", "shoes1_dressup.png"},
                 {"dressup.csb", "girl/shoutao", "shoutao1_dressup.png"},
                 {"dressup.csb", "girl/tousha", "tousha1_dress.png"},
                 {"dressup.csb", "girl/hair", "hair1_dress.png"},
                 {"friend.csb", "girl/coat", "coat1_friend.png"},
                 {"friend.csb", "girl/pants", "pants1_friend.png"},
                 {"friend.csb", "girl/dress", "dress1_friend.png"},
                 {"friend.csb", "girl/bag", "bag1_friend.png"},
                 {"friend.csb", "girl/shoes", "shoes1_friend.png"},
                 {"friend.csb", "girl/shouchi", "shouchi1_friend.png"},
                 {"man.csb", "girl/coat", "coat1_man.png"},
                 {"man.csb", "girl/pants", "pants1_man.png"},
                 {"man.csb", "girl/shoes", "shoes1_man.png"},
                 {"man.csb", "girl/tie", "tie1_man.png"},
                 {"man.csb", "girl/waitao", "waitao1_man.png"},
                 {"man.csb", "girl/waitao_hou", "waitao_1_man.png"},
                 {"man.csb", "girl/shouchi", "shouchi1_man.png"}};
    for (const auto& s : slots) {
        // Adds the scene and slot to any failure in this pass, which is why the checks below carry
        // no message of their own.
        SCOPED_TRACE(std::string(s.file) + " " + s.slot);
        const auto scene = assets::loadScene(s.file);
        ASSERT_TRUE(scene);
        const assets::SceneItem* slot = scene->find(s.slot);
        const auto png = assets::readPng(s.picture);
        // Both are dereferenced next, so a renamed slot or a lost picture has to stop the test
        // here.
        ASSERT_TRUE(slot && png);
        EXPECT_EQ(slot->width, png->width);
        EXPECT_EQ(slot->height, png->height);
        // An anchor of 0.5 on both axes makes the slot's position its centre. The exact comparison
        // works because 0.5 has an exact binary form.
        EXPECT_EQ(slot->anchorX, 0.5);
        EXPECT_EQ(slot->anchorY, 0.5);
    }
}

// Both slots of a pair hang under the same "girl" node, so comparing their local positions is
// enough.
TEST(CharacterArt, BackSlotsSitExactlyOnTheirFrontSlots) {
    const struct {
        const char* file;
        const char* front;
        const char* back;
    } pairs[] = {{"dressup.csb", "girl/dress", "girl/dress_hou"},
                 {"dressup.csb", "girl/tousha", "girl/tousha_hou"},
                 {"man.csb", "girl/waitao", "girl/waitao_hou"}};
    for (const auto& pair : pairs) {
        const auto scene = assets::loadScene(pair.file);
        ASSERT_TRUE(scene) << pair.file;
        const assets::SceneItem* front = scene->find(pair.front);
        const assets::SceneItem* back = scene->find(pair.back);
        ASSERT_TRUE(front && back) << pair.file << " " << pair.front;
        // Allows for rounding in the last digits only; a back slot moved by even a fraction of a
        // unit fails.
        EXPECT_DOUBLE_EQ(front->x, back->x) << pair.file << " " << pair.back;
        EXPECT_DOUBLE_EQ(front->y, back->y) << pair.file << " " << pair.back;
    }
}

TEST(CharacterArt, PaintedFaceKeepsItsShapeInTheBridesFaceSlot) {
    const auto makeup = assets::loadScene("makeup.csb");
    const auto dressup = assets::loadScene("dressup.csb");
    ASSERT_TRUE(makeup && dressup);
    const assets::SceneItem* painted = makeup->find("face");
    const assets::SceneItem* slot = dressup->find("girl/face");
    ASSERT_TRUE(painted && slot);
    const auto [pw, ph] = painted->contentSize();
    const auto [sw, sh] = slot->contentSize();
    // Rules out a zero width or height before the divisions below.
    ASSERT_GT(pw * ph * sw * sh, 0);
    // The dress-up stages scale the captured face by width and height separately.
    EXPECT_NEAR(sw / pw, sh / ph, 0.01 * sh / ph);
}

}  // namespace
