// Reward badges on the bride's list: drawn on locked items while a video is
// ready, added to an open page when a video becomes ready (once, at the icons'
// places on the page), and taken off by the tap that asks for the video.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/GameData.h"
#include "game/stages/dressup/DressUpFixture.h"
#include "game/stages/dressup/DressUpListMediator.h"
#include "game/toolkit/DressIconMediator.h"
#include "game/toolkit/ListIconMediator.h"
#include "host/desktop/HostScreens.h"

using game::DressIconMediator;
using game::GameData;

namespace {

class DressUpBadgeTest : public gametest::DressUpFixture {
protected:
    // The 1-based places on the page of the icons that carry a badge.
    std::vector<int> badgedPlaces() const {
        std::vector<int> places;
        const auto all = icons();
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i]->getChildByTag(game::ListIconMediator::kBadgeTag))
                places.push_back(static_cast<int>(i) + 1);
        }
        return places;
    }
};

TEST_F(DressUpBadgeTest, WithAVideoReadyOnlyLockedItemsCarryTheBadge) {
    game.reward(true, 2);
    enterDressUp();
    pressButton(2);  // earrings 1-10, necklaces 11-20, headwear 21-30
    EXPECT_EQ(badgedPlaces(), (std::vector<int>{14, 18, 24, 28}));
    pressButton(3);  // veils 1-12, gloves 13-27, shoes 28-37
    EXPECT_EQ(badgedPlaces(), (std::vector<int>{3, 6, 9, 12, 31, 35}));
    EXPECT_EQ(GameData::getInstance()->rewardBadgeList.size(), 6u);
    pressButton(1);
    EXPECT_EQ(badgedPlaces(), (std::vector<int>{3, 6, 9, 12}));
}

TEST_F(DressUpBadgeTest, AVideoReadyWhileAPageIsOpenBadgesItOnce) {
    enterDressUp();
    pressButton(3);
    EXPECT_TRUE(badgedPlaces().empty());
    game.reward(true, 2);
    EXPECT_EQ(badgedPlaces(), (std::vector<int>{3, 6, 9, 12, 31, 35}));
    EXPECT_EQ(GameData::getInstance()->rewardBadgeList.size(), 6u);
    game.reward(true, 2);
    EXPECT_EQ(GameData::getInstance()->rewardBadgeList.size(), 6u);
    EXPECT_EQ(badgedPlaces().size(), 6u);

    game.reward(false, 0);
    pressButton(2);
    EXPECT_TRUE(badgedPlaces().empty());
    game.reward(true, 1);  // the necklaces' and headwear's places on their page
    EXPECT_EQ(badgedPlaces(), (std::vector<int>{14, 18, 24, 28}));
}

TEST_F(DressUpBadgeTest, TheRefreshLeavesUnlockedItemsAndPlacesBeyondThePage) {
    GameData::getInstance()->toushaRewardFlags[6] = true;  // veil 6 won earlier in the run
    enterDressUp();
    pressButton(3);
    game.reward(true, 2);
    EXPECT_EQ(badgedPlaces(), (std::vector<int>{3, 9, 12, 31, 35}));

    pressButton(1);  // twelve dresses: the shoes' places lie beyond them
    game::DressUpListMediator::dressupListInstance->listRefresh(game::DT_SHOES);
    EXPECT_EQ(badgedPlaces(), (std::vector<int>{3, 6, 9, 12}));
}

TEST_F(DressUpBadgeTest, TappingABadgedIconAsksForTheVideoAndUnlocksItsItem) {
    game.reward(true, 2);
    enterDressUp();
    pressButton(1);
    game.clearRecords();
    DressIconMediator* locked = icon(game::DT_DRESS, 9);
    tapIcon(locked);
    EXPECT_TRUE(game.called("showCBRewardJNI"));
    EXPECT_EQ(GameData::getInstance()->getDressNum(), 4);  // not put on yet
    EXPECT_EQ(badgedPlaces(), (std::vector<int>{3, 6, 12}));
    game.advance(host::HostScreens::kPresentLength);  // the present card that answers it goes
    tapIcon(locked);
    EXPECT_EQ(GameData::getInstance()->getDressNum(), 9);
    EXPECT_EQ(slotPicture("dress"), "dress9.png");
}

}  // namespace
