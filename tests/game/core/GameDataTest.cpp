// A fresh store's defaults, the reward tables and the references it holds.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/GameData.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/scene/RenderTexture.h"

using game::GameData;

namespace {

// Checks a store's defaults, its access by category, its reward tables and the references it
// holds. Most tests build a local store through this empty subclass, so they neither see nor
// change the shared one; the reset test uses the shared instance because resetForNewRun is static
// and acts on that. The reference tests drain the autorelease pool first, so their own RefPtr is
// the only holder and each further count belongs to the store.
class FreshGameData : public GameData {};

TEST(GameDataTest, FreshStoreDressesEveryoneInTheirDefaults) {
    FreshGameData data;
    struct Case {
        const char* name;
        int actual;
        int expected;
    };
    // The getters run while this table is built, so the rows hold the values of an untouched
    // store. Many categories start at 0, but several start at a real item, such as dress 4 and
    // eyes 10.
    const std::vector<Case> cases = {
        {"dress", data.getDressNum(), 4},
        {"shoes", data.getShoesNum(), 4},
        {"hair", data.getHairNum(), 1},
        {"eyes", data.getEyeNum(), 10},
        {"headwear", data.getHeadWearNum(), 0},
        {"earring", data.getEarringNum(), 0},
        {"necklace", data.getNecklaceNum(), 0},
        {"jacket", data.getWaiTaoNum(), 0},
        {"bag", data.getBaoNum(), 0},
        {"veil", data.getToushaNum(), 0},
        {"gloves", data.getShoutaoNum(), 0},
        {"lipstick", data.getLipstickNum(), 1},
        {"eyeshadow", data.getEyeshadowNum(), 1},
        {"blush", data.getBlushNum(), 1},
        {"browbrush", data.getBrowbrushNum(), 1},
        {"friend bag", data.getFriendBagNum(), 0},
        {"friend hand", data.getFriendShouchiNum(), 0},
        {"friend shoes", data.getFriendShoesNum(), 0},
        {"friend dress", data.getFriendDressNum(), 0},
        {"friend coat", data.getFriendCoatNum(), 1},
        {"friend pants", data.getFriendPantsNum(), 1},
        {"man coat", data.getManCoatNum(), 1},
        {"man tie", data.getManTieNum(), 0},
        {"man shoes", data.getManShoesNum(), 0},
        {"man pants", data.getManPants(), 1},
        {"man jacket", data.getManWaitaoNum(), 0},
        {"man hand", data.getManShouchiNum(), 0},
        {"bed", data.getJiaJuBedNum(), 1},
        {"carpet", data.getJiaJuCarpetNum(), 1},
        {"curtain", data.getJiaJuCurtainNum(), 0},
        {"dresser", data.getJiaJuDresserNum(), 1},
        {"wardrobe", data.getJiaJuWardrobeNum(), 1},
        {"bed max", data.getJiaJuBedMaxNum(), 1},
        {"carpet max", data.getJiaJuCarpetMaxNum(), 1},
        {"curtain max", data.getJiaJuCurtainMaxNum(), 1},
        {"dresser max", data.getJiaJuDresserMaxNum(), 1},
        {"wardrobe max", data.getJiaJuWardrobeMaxNum(), 1},
        {"task", data.getTaskNum(), 0},
        {"praise count", data.getMakeDressNum(), 0},
    };
    // EXPECT lets the loop go on after a mismatch, and the name tells which default is wrong.
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
    // The painted face is null until one is stored, so a reader has to allow for that.
    EXPECT_EQ(data.getMakeUpRender(), nullptr);
    EXPECT_EQ(data.getStreetVec2(), platform::Vec2(0, 0));
    EXPECT_FALSE(data.getIsLockScene());
    EXPECT_FALSE(data.getIsPhoneJump());
}

TEST(GameDataTest, RewardTablesAreCutInCategoryOrder) {
    FreshGameData data;
    struct Case {
        game::DRESSTYPE dressType;
        // These are item numbers, not positions: hair offers items 5, 10, 15 and 20.
        std::vector<int> locked;
    };
    using namespace game;
    const std::vector<Case> cases = {
        {DT_EYE, {4, 8}},        {DT_HAIR, {5, 10, 15, 20}},  {DT_EYESHADOW, {9, 12}},
        {DT_BLUSH, {9, 12}},     {DT_LIPSTICK, {9, 12}},      {DT_HEADWEAR, {4, 8}},
        {DT_NECKLACE, {4, 8}},   {DT_DRESS, {3, 6, 9, 12}},   {DT_TOUSHA, {3, 6, 9, 12}},
        {DT_SHOES, {4, 8}},      {DT_FRIEND_DRESS, {4, 8}},   {DT_FRIEND_SHOUCHI, {3, 6, 9}},
        {DT_MAN_WAITAO, {4, 8}}, {DT_MAN_SHOUCHI, {2, 4, 6}},
    };
    for (const Case& c : cases) {
        // The list is dereferenced on the next line, so a missing one has to end the test here.
        ASSERT_NE(data.getRewardList(c.dressType), nullptr) << c.dressType;
        EXPECT_EQ(*data.getRewardList(c.dressType), c.locked) << c.dressType;
        // Flags are indexed by item number, not by place in the reward list, so hair item 20 uses
        // flag 20 although it is fourth in its list. The 50 entries leave room for every number in
        // the table above.
        EXPECT_EQ(*data.getRewardFlags(c.dressType), std::vector<bool>(50, false)) << c.dressType;
    }
    // Reads two lists through their public fields as well, so the fields and the lookup by
    // category must agree.
    EXPECT_EQ(data.hairRewardList, (std::vector<int>{5, 10, 15, 20}));
    EXPECT_EQ(data.manShouchiRewardList, (std::vector<int>{2, 4, 6}));
}

TEST(GameDataTest, CategoriesWithoutOffersHaveNoLockedItems) {
    FreshGameData data;
    for (int value : {0, 2, 5, 9, 10, 15, 16, 17, 18, 20, 22, 23, 24, 25, 28, 32}) {
        const auto dressType = static_cast<game::DRESSTYPE>(value);
        EXPECT_EQ(data.getRewardList(dressType), nullptr) << dressType;
        // Item 4 is locked in other categories, such as eyes; without a reward list the answer
        // must be false, not a read through the null list.
        EXPECT_FALSE(data.isRewardLocked(dressType, 4)) << dressType;
    }
}

TEST(GameDataTest, AnItemStaysLockedUntilItsFlagIsSet) {
    FreshGameData data;
    // An item is locked when its number is in the list and its flag is still false. Item 5 meets
    // both conditions, and item 6 is not in the list.
    EXPECT_TRUE(data.isRewardLocked(game::DT_HAIR, 5));
    EXPECT_FALSE(data.isRewardLocked(game::DT_HAIR, 6));
    data.hairRewardFlags[5] = true;
    EXPECT_FALSE(data.isRewardLocked(game::DT_HAIR, 5));
    // Setting flag 5 frees that item alone; the others in the list keep their own flags.
    EXPECT_TRUE(data.isRewardLocked(game::DT_HAIR, 10));
}

TEST(GameDataTest, EveryCategoryReadsAndWritesItsOwnProperty) {
    using namespace game;
    struct Case {
        DRESSTYPE type;
        // A pointer to the const getter lets each row name its property, so the loop can compare
        // the lookup by category with the named getter.
        int (GameData::*get)() const;
    };
    const std::vector<Case> cases = {
        {DT_HAIR, &GameData::getHairNum},
        {DT_EARRING, &GameData::getEarringNum},
        {DT_NECKLACE, &GameData::getNecklaceNum},
        {DT_DRESS, &GameData::getDressNum},
        {DT_WAITAO, &GameData::getWaiTaoNum},
        {DT_HEADWEAR, &GameData::getHeadWearNum},
        {DT_SHOES, &GameData::getShoesNum},
        {DT_EYE, &GameData::getEyeNum},
        {DT_BAO, &GameData::getBaoNum},
        {DT_SHOUTAO, &GameData::getShoutaoNum},
        {DT_TOUSHA, &GameData::getToushaNum},
        {DT_LIPSTICK, &GameData::getLipstickNum},
        {DT_EYESHADOW, &GameData::getEyeshadowNum},
        {DT_BLUSH, &GameData::getBlushNum},
        {DT_BROWBRUSH, &GameData::getBrowbrushNum},
        {DT_FRIEND_COAT, &GameData::getFriendCoatNum},
        {DT_FRIEND_SHOES, &GameData::getFriendShoesNum},
        {DT_FRIEND_BAG, &GameData::getFriendBagNum},
        {DT_FRIEND_SHOUCHI, &GameData::getFriendShouchiNum},
        {DT_FRIEND_PANTS, &GameData::getFriendPantsNum},
        {DT_FRIEND_DRESS, &GameData::getFriendDressNum},
        {DT_MAN_SHOES, &GameData::getManShoesNum},
        {DT_MAN_COAT, &GameData::getManCoatNum},
        {DT_MAN_TIE, &GameData::getManTieNum},
        {DT_MAN_PANTS, &GameData::getManPants},
        {DT_MAN_WAITAO, &GameData::getManWaitaoNum},
        {DT_MAN_SHOUCHI, &GameData::getManShouchiNum},
        {DT_JIAJU_BED, &GameData::getJiaJuBedNum},
        {DT_JIAJU_CARPET, &GameData::getJiaJuCarpetNum},
        {DT_JIAJU_CURTAIN, &GameData::getJiaJuCurtainNum},
        {DT_JIAJU_DRESSER, &GameData::getJiaJuDresserNum},
        {DT_JIAJU_WARDROBE, &GameData::getJiaJuWardrobeNum},
    };
    // A shorter table would leave a category unchecked without any failure, so the size is checked
    // before the loops.
    ASSERT_EQ(cases.size(), 32u);  // categories 1 to 32
    FreshGameData data;
    // A distinct number per category, so a category wired to another's property shows.
    for (const Case& c : cases) data.setItemNum(c.type, 100 + c.type);
    // Reading starts only after every write is done. If two categories shared a property, the
    // later write would replace the earlier one and the earlier row would read the wrong number.
    for (const Case& c : cases) {
        // The parentheses around the member access are needed because a call binds more tightly
        // than the pointer-to-member operator.
        EXPECT_EQ((data.*c.get)(), 100 + c.type) << c.type;
        EXPECT_EQ(data.getItemNum(c.type), 100 + c.type) << c.type;
    }
    EXPECT_EQ(data.getMakeDressNum(), 0);  // no category reaches beyond the worn items
    EXPECT_EQ(data.getJiaJuBedMaxNum(), 1);
}

TEST(GameDataTest, NoCategoryAndUnknownValuesHoldNoItem) {
    FreshGameData data;
    // Covers the value for no category, the first one past the last category, and a negative one.
    for (int value : {0, 33, -1}) {
        const auto type = static_cast<game::DRESSTYPE>(value);
        // The write must be dropped: the lookup still gives 0, and the dress and hair below keep
        // their defaults instead of becoming 7.
        data.setItemNum(type, 7);
        EXPECT_EQ(data.getItemNum(type), 0) << value;
    }
    EXPECT_EQ(data.getDressNum(), 4);
    EXPECT_EQ(data.getHairNum(), 1);
}

}  // namespace

namespace {

using platform::RefPtr;

TEST(GameDataTest, PaintedFaceIsHeldUntilReplaced) {
    FreshGameData data;
    RefPtr<platform::RenderTexture> first = platform::RenderTexture::create(4, 4);
    RefPtr<platform::RenderTexture> second = platform::RenderTexture::create(4, 4);
    ASSERT_TRUE(first && second);
    // A created object also belongs to the autorelease pool for a while. Draining gives up that
    // reference and leaves the count at 1, the starting point for the sums below.
    platform::AutoreleasePool::getInstance().drain();
    ASSERT_EQ(first->getReferenceCount(), 1u);

    data.setMakeUpRender(first.get());
    data.setMakeUpRender(first.get());  // storing the same face again takes no second reference
    EXPECT_EQ(first->getReferenceCount(), 2u);
    // Replacing the face releases the first, back to the test's single reference, and retains the
    // second, which goes from 1 to 2.
    data.setMakeUpRender(second.get());
    EXPECT_EQ(first->getReferenceCount(), 1u);
    EXPECT_EQ(second->getReferenceCount(), 2u);
    EXPECT_EQ(data.getMakeUpRender(), second.get());
}

TEST(GameDataTest, NodeListsHoldTheirEntriesUntilEmptied) {
    FreshGameData data;
    RefPtr<platform::Node> icon = platform::Node::create();
    platform::AutoreleasePool::getInstance().drain();
    // Each list takes its own reference to the raw pointer it is given, so two entries and the
    // test's RefPtr make 3.
    data.wardrobeIconList.push_back(icon.get());
    data.rewardBadgeList.push_back(icon.get());
    EXPECT_EQ(icon->getReferenceCount(), 3u);
    data.wardrobeIconList.clear();
    data.rewardBadgeList.clear();
    EXPECT_EQ(icon->getReferenceCount(), 1u);
}

}  // namespace

namespace {

TEST(GameDataTest, ResetForNewRunGivesBackAFreshStoreAndLetsGoOfWhatItHeld) {
    GameData* data = GameData::getInstance();
    platform::RefPtr<platform::RenderTexture> face = platform::RenderTexture::create(4, 4);
    platform::RefPtr<platform::Node> icon = platform::Node::create();
    ASSERT_TRUE(face && icon);
    platform::AutoreleasePool::getInstance().drain();
    // The values set from here on differ from the defaults, for example dress 9 instead of 4, so a
    // field that the reset leaves alone shows up.
    data->setDressNum(9);
    data->setTaskNum(2);
    data->setStreetVec2(platform::Vec2(-300, 0));
    data->setIsLockScene(true);
    data->hairRewardFlags[5] = true;
    data->setMakeUpRender(face.get());
    data->wardrobeIconList.push_back(icon.get());

    GameData::resetForNewRun();

    EXPECT_EQ(GameData::getInstance(), data);  // pointers kept by anyone stay good
    EXPECT_EQ(data->getDressNum(), 4);
    EXPECT_EQ(data->getTaskNum(), 0);
    EXPECT_EQ(data->getStreetVec2(), platform::Vec2(0, 0));
    EXPECT_FALSE(data->getIsLockScene());
    // Flag 5 was set above, so a locked item 5 shows that the flags were cleared and the list is
    // still in place.
    EXPECT_TRUE(data->isRewardLocked(game::DT_HAIR, 5));
    // Comparing the whole list also catches a reset that appends the table to the old entries,
    // which would leave eight numbers instead of four.
    EXPECT_EQ(data->hairRewardList, (std::vector<int>{5, 10, 15, 20}));
    EXPECT_EQ(data->getMakeUpRender(), nullptr);
    EXPECT_TRUE(data->wardrobeIconList.empty());
    // Only the test's own references are left, so the store has released both the face and the
    // icon and not merely forgotten them.
    EXPECT_EQ(face->getReferenceCount(), 1u);
    EXPECT_EQ(icon->getReferenceCount(), 1u);
}

}  // namespace
