// The figures' wardrobe tables and what follows from their rows: the pages the
// category buttons open and where each category starts on its page (the list
// finds its locked icons there), for the bride, the bridesmaid and the groom.
#include <gtest/gtest.h>

#include <vector>

#include "game/stages/dressup/DressUpListMediator.h"
#include "game/stages/dressup/FriendDressUpListMediator.h"
#include "game/stages/dressup/ManDressUpListMediator.h"

using namespace game;

namespace {

TEST(WardrobeTableTest, ButtonsOpenTheirRowsInOrderAndEachCategoryStartsAfterThoseBeforeIt) {
    const WardrobeTable& bride = DressUpListMediator::wardrobe();
    EXPECT_EQ(bride.pageOf(1), std::vector<DRESSTYPE>{DT_DRESS});
    EXPECT_EQ(bride.pageOf(2), (std::vector<DRESSTYPE>{DT_EARRING, DT_NECKLACE, DT_HEADWEAR}));
    EXPECT_EQ(bride.pageOf(3), (std::vector<DRESSTYPE>{DT_TOUSHA, DT_SHOUTAO, DT_SHOES}));
    EXPECT_TRUE(bride.pageOf(4).empty());
    EXPECT_EQ(FriendDressUpListMediator::wardrobe().pageOf(3),
              (std::vector<DRESSTYPE>{DT_FRIEND_BAG, DT_FRIEND_SHOES, DT_FRIEND_SHOUCHI}));
    EXPECT_EQ(ManDressUpListMediator::wardrobe().pageOf(2),
              (std::vector<DRESSTYPE>{DT_MAN_WAITAO, DT_MAN_TIE}));

    struct Case {
        const WardrobeTable& table;
        DRESSTYPE type;
        int offset;
    };
    const Case cases[] = {
        {bride, DT_DRESS, 0},
        {bride, DT_EARRING, 0},
        {bride, DT_NECKLACE, 10},
        {bride, DT_HEADWEAR, 20},
        {bride, DT_SHOUTAO, 12},
        {bride, DT_SHOES, 27},
        {bride, DT_MAN_TIE, 0},  // not the bride's: nothing before it
        {FriendDressUpListMediator::wardrobe(), DT_FRIEND_SHOUCHI, 18},
        {ManDressUpListMediator::wardrobe(), DT_MAN_SHOUCHI, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.table.pageOffset(c.type), c.offset) << c.type;
}

TEST(WardrobeTableTest, TheRowsOfAPageAreThoseSharingItsButton) {
    const WardrobeTable& bride = DressUpListMediator::wardrobe();
    std::vector<DRESSTYPE> page;
    for (const WardrobeRow* row : bride.pageWith(DT_SHOES)) page.push_back(row->category.type);
    EXPECT_EQ(page, (std::vector<DRESSTYPE>{DT_TOUSHA, DT_SHOUTAO, DT_SHOES}));
    EXPECT_TRUE(bride.pageWith(DT_MAN_TIE).empty());
    ASSERT_NE(bride.find(DT_SHOUTAO), nullptr);
    EXPECT_FALSE(bride.find(DT_SHOUTAO)->lockable);
}

}  // namespace
