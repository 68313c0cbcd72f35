// How the bridesmaid's outfit scores against each wish: one row of points per
// category whose worn number is in the wish's range, and a task is met from 60
// points up.
#include <gtest/gtest.h>

#include "game/core/GameData.h"
#include "game/stages/dressup/FriendDressUpMediator.h"
#include "support/GameHarness.h"

using game::FriendDressUpMediator;

namespace {

struct Outfit {
    int shouchi, bag, dress, coat, pants, shoes;
};

struct ScoreCase {
    const char* what;
    int task;
    Outfit outfit;
    int score;
    bool met;
};

const ScoreCase kCases[] = {
    // church: 25 a match, coat and trousers not scored
    {"church, everything", 1, {4, 1, 6, 0, 0, 1}, 100, true},
    {"church, dress 6, bag 3, shoes 2, hand-held 5", 1, {5, 3, 6, 0, 0, 2}, 75, true},
    {"church, two of four", 1, {1, 3, 7, 0, 0, 3}, 50, false},
    {"church, a top and trousers count nothing", 1, {9, 9, 0, 1, 1, 9}, 0, false},
    // seaside: 17 a match, six categories
    {"seaside, dress 7, bag 8, hand-held 7, shoes 7", 2, {7, 8, 7, 0, 0, 7}, 68, true},
    {"seaside, top 5, trousers 5, shoes 7 only", 2, {0, 0, 0, 5, 5, 7}, 51, false},
    {"seaside, the whole range", 2, {10, 10, 8, 8, 8, 8}, 102, true},
    {"seaside, just outside every range", 2, {6, 7, 6, 4, 4, 6}, 0, false},
    // shopping: 20 a match, the dress not scored
    {"shopping in a dress: exactly 60", 3, {5, 4, 2, 0, 0, 3}, 60, true},
    {"shopping in a dress, shoes missed", 3, {6, 7, 2, 0, 0, 7}, 40, false},
    {"shopping, top 1 and trousers 1 (the start)", 3, {0, 0, 0, 1, 1, 0}, 40, false},
    {"shopping, top and trousers and bag", 3, {0, 4, 0, 4, 4, 0}, 60, true},
    // no wish: nothing scores, nothing is met
    {"task 0", 0, {4, 1, 6, 1, 1, 1}, 0, false},
};

class FriendTaskScoreTest : public testsupport::GameFixture, public testing::WithParamInterface<ScoreCase> {};

TEST_P(FriendTaskScoreTest, ScoresTheWornItemsAgainstTheWish) {
    const ScoreCase& c = GetParam();
    game::GameData* data = game::GameData::getInstance();
    data->setFriendShouchiNum(c.outfit.shouchi);
    data->setFriendBagNum(c.outfit.bag);
    data->setFriendDressNum(c.outfit.dress);
    data->setFriendCoatNum(c.outfit.coat);
    data->setFriendPantsNum(c.outfit.pants);
    data->setFriendShoesNum(c.outfit.shoes);
    data->setTaskNum(c.task);
    EXPECT_EQ(FriendDressUpMediator::decodeTaskScore(c.task), c.score) << c.what;
    FriendDressUpMediator* stage = FriendDressUpMediator::create();
    EXPECT_EQ(stage->decodeTaskSuccess(), c.met) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Wishes, FriendTaskScoreTest, testing::ValuesIn(kCases));

}  // namespace
