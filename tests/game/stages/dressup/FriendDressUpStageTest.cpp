// The bridesmaid's stage before the show: she stands in her outfit, the
// buttons open her wardrobe pages, a dress and the top-and-trousers pair
// exclude each other, locked items carry badges, and the show button brings
// the bride in and sends the panels out of the window.
#include <gtest/gtest.h>

#include "game/app/GameMain.h"
#include "game/core/GameData.h"
#include "game/core/GameOther.h"
#include "game/stages/dressup/DressUpMediator.h"
#include "game/stages/dressup/FriendDressUpFixture.h"
#include "game/stages/dressup/FriendDressUpListMediator.h"
#include "game/toolkit/CategoryButtonMediator.h"
#include "game/toolkit/DressIconMediator.h"
#include "game/toolkit/DressListMediator.h"
#include "platform/base/RefPtr.h"
#include "platform/input/Touch.h"
#include "platform/scene/MenuItemImage.h"

using game::DressIconMediator;
using game::GameData;
using platform::Node;

namespace {

// The helpers read the scene and GameData rather than the mediators' own bookkeeping, so a test
// sees what is drawn on her and on the open page.
class FriendDressUpStageTest : public gametest::FriendDressUpFixture {
protected:
    std::string slotPicture(const char* slot) const {
        Node* node = stage()->getGirl()->getChildByName(slot);
        // A slot that is missing and one with nothing in it both read as "", which the tests take
        // as "not worn".
        if (!node || node->getChildren().empty()) return "";
        return node->getChildren().front()->getPictureName();
    }
    DressIconMediator* iconOf(game::DRESSTYPE type, int num) const {
        // Searches the open page only, so pressCategory() has to come first. The tests dereference
        // the result without a check, so an item from another page would crash them.
        for (DressIconMediator* icon : pageIcons()) {
            if (icon && icon->getDressType() == type && icon->getNum() == num) return icon;
        }
        return nullptr;
    }
    // The 1-based positions of the icons that carry the reward badge.
    std::vector<int> badged() const {
        std::vector<int> found;
        // Positions count through the whole open page, across its categories, and not within one
        // category.
        const auto& list = GameData::getInstance()->wardrobeIconList;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i]->getChildByTag(1221)) found.push_back(static_cast<int>(i) + 1);
        }
        return found;
    }
};

TEST_F(FriendDressUpStageTest, SheStandsInTopAndTrousersWithHerBubbleHiddenAndThePulsingShowButton) {
    enterStage(1);
    ASSERT_NE(stage()->getGirl(), nullptr);
    EXPECT_EQ(slotPicture("coat"), "coat1_friend.png");
    EXPECT_EQ(slotPicture("pants"), "pants1_friend.png");
    EXPECT_EQ(slotPicture("dress"), "");
    EXPECT_FALSE(stage()->getBubble()->isVisible());
    EXPECT_NE(stage()->getListPanel(), nullptr);
    EXPECT_NE(stage()->getButtonPanel(), nullptr);
    EXPECT_EQ(stage()->getBride(), nullptr);

    // The button pulses every 2.3 s: 2 s still, then 0.9, 1.1 and back in 0.1 s each.
    platform::MenuItemImage* show = stage()->getShowButton();
    ASSERT_NE(show, nullptr);
    EXPECT_TRUE(game.isShown(*show));
    const float s = game::GameOther::getWindowSmallScale();
    // Starts above any scale the button reaches, so the first frame already replaces it.
    float smallest = 10;
    // The loop has to outlast one full pulse to be sure of meeting the dip, since the button may
    // be at any point of its pulse when sampling starts.
    for (int frame = 0; frame < 150; ++frame) {
        game.frames(1);
        smallest = std::min(smallest, show->getScale());
    }
    // Sampling once a frame can miss the exact lowest point, hence the tolerance. The dip is
    // relative to the window's scale s.
    EXPECT_NEAR(smallest, 0.9f * s, 0.02f);
}

TEST_F(FriendDressUpStageTest, TheButtonsOpenHerPagesInOrder) {
    enterStage(1);
    struct Page {
        int tag;
        std::vector<std::pair<game::DRESSTYPE, int>> categories;  // type, items
    };
    const Page pages[] = {
        {1, {{game::DT_FRIEND_COAT, 8}, {game::DT_FRIEND_PANTS, 8}}},
        {2, {{game::DT_FRIEND_DRESS, 8}}},
        {3, {{game::DT_FRIEND_BAG, 10}, {game::DT_FRIEND_SHOES, 8}, {game::DT_FRIEND_SHOUCHI, 10}}},
    };
    for (const Page& page : pages) {
        pressCategory(page.tag);
        std::vector<std::pair<game::DRESSTYPE, int>> expected, seen;
        // Flattens the page into one sequence numbered from 1 in each category: page 3 becomes
        // bags 1 to 10, shoes 1 to 8, then hand-held items 1 to 10, 28 entries in all. Comparing
        // the sequences checks order as well as content.
        for (const auto& [type, count] : page.categories) {
            for (int i = 1; i <= count; ++i) expected.emplace_back(type, i);
        }
        for (DressIconMediator* icon : pageIcons()) seen.emplace_back(icon->getDressType(), icon->getNum());
        EXPECT_EQ(seen, expected) << "page " << page.tag;
        // The shared icon list must hold this page alone; icons left over from the page before
        // would make it longer.
        EXPECT_EQ(GameData::getInstance()->wardrobeIconList.size(), expected.size());
    }
}

TEST_F(FriendDressUpStageTest, ADressTakesTheTopAndTrousersOffAndATopPutsTrousersBackOn) {
    enterStage(1);
    GameData* data = GameData::getInstance();
    pressCategory(2);
    tapNode(*iconOf(game::DT_FRIEND_DRESS, 2));
    EXPECT_EQ(data->getFriendDressNum(), 2);
    // Number 0 means nothing worn in that category, and the slot pictures below must agree with
    // it.
    EXPECT_EQ(data->getFriendCoatNum(), 0);
    EXPECT_EQ(data->getFriendPantsNum(), 0);
    EXPECT_EQ(slotPicture("dress"), "dress2_friend.png");
    EXPECT_EQ(slotPicture("coat"), "");
    EXPECT_EQ(slotPicture("pants"), "");

    pressCategory(1);
    tapNode(*iconOf(game::DT_FRIEND_COAT, 3));
    EXPECT_EQ(data->getFriendDressNum(), 0);
    EXPECT_EQ(data->getFriendCoatNum(), 3);
    // Only the top was tapped. The trousers had gone to 0 with the dress and return as pair 1, so
    // she is never left in a top alone.
    EXPECT_EQ(data->getFriendPantsNum(), 1);
    EXPECT_EQ(slotPicture("dress"), "");
    EXPECT_EQ(slotPicture("coat"), "coat3_friend.png");
    EXPECT_EQ(slotPicture("pants"), "pants1_friend.png");
}

TEST_F(FriendDressUpStageTest, LockedDressesAndHandHeldItemsCarryBadgesOnceAVideoIsReady) {
    enterStage(1);
    pressCategory(3);
    // Without a ready video no item is marked, locked or not.
    EXPECT_TRUE(badged().empty());
    game.reward(true, 1);
    game.frames(1);
    // Hand-held items 3, 6 and 9 follow ten bags and eight pairs of shoes.
    EXPECT_EQ(badged(), (std::vector<int>{21, 24, 27}));
    game.reward(true, 2);  // a second notice adds none
    game.frames(1);
    // Three badges for three locked items; a repeated notice that added its own would make six.
    EXPECT_EQ(GameData::getInstance()->rewardBadgeList.size(), 3u);

    pressCategory(2);  // a page built while a video is ready has its badges at once
    // This page has a single category, so the positions are also the dress numbers.
    EXPECT_EQ(badged(), (std::vector<int>{4, 8}));
    pressCategory(1);
    EXPECT_TRUE(badged().empty());
}

TEST_F(FriendDressUpStageTest, TheListRefreshesItsBadgesOnlyWhileOnScreen) {
    enterStage(1);
    pressCategory(2);
    // The static pointer follows the list on screen: set while her stage is up, and null again
    // once the street has replaced it.
    ASSERT_EQ(game::FriendDressUpListMediator::friendDressUpListInstance, stage()->getListPanel());
    ASSERT_TRUE(game.enterStage(game::SCENE_STREET));
    EXPECT_EQ(game::FriendDressUpListMediator::friendDressUpListInstance, nullptr);
    game.reward(true, 1);  // nothing to refresh, nothing breaks
    game.frames(1);
    EXPECT_TRUE(GameData::getInstance()->rewardBadgeList.empty());
}

TEST_F(FriendDressUpStageTest, BeforeTheShowATouchOnHerIsNotTakenAndDraggedIconsLandOnTheirSlots) {
    enterStage(1);
    Node* girl = stage()->getGirl();
    const platform::Vec2 before = girl->getPosition();
    const platform::Vec2 at = game.screenCentre(*girl->getChildByName("coat"));
    game.drag(at.x, at.y, at.x + 150, at.y, 0.3);
    game.advance(0.1);
    // Exact equality is intended: not even a small shift is allowed before the show.
    EXPECT_EQ(girl->getPosition(), before);

    pressCategory(3);
    DressIconMediator* bag = iconOf(game::DT_FRIEND_BAG, 2);
    Node* bagSlot = girl->getChildByName("bag");
    // A node's position is relative to its parent, so the parent does the conversion to the world
    // coordinates in which the touch is given.
    const platform::Vec2 onSlot = bagSlot->getParent()->convertToWorldSpace(bagSlot->getPosition());
    // The RefPtr holds the touch for the whole test, while the stage is handed only the raw
    // pointer.
    platform::RefPtr<platform::Touch> touch(platform::Touch::create(0, onSlot));
    EXPECT_EQ(stage()->decodeDropGire(touch.get(), bag), bagSlot);
    // Moved 600 units away on both axes, well clear of the bag's slot, so the same icon now finds
    // no place to land.
    touch->moveTo(onSlot + platform::Vec2(600, 600));
    EXPECT_EQ(stage()->decodeDropGire(touch.get(), bag), nullptr);
}

}  // namespace
