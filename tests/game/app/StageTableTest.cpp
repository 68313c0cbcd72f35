// The stage table's rows agree with each other: a bar button never leads to a
// stage the curtain cannot build, and no stage has two rows.
#include <gtest/gtest.h>

#include <set>

#include "game/app/StageTable.h"

using game::StageRow;
using game::StageTable;

TEST(StageTableTest, EveryNextAndResetLeadsToABuiltStageAndTypesAreUnique) {
    std::set<int> seen;
    for (const StageRow& row : StageTable::rows()) {
        EXPECT_TRUE(seen.insert(row.type).second) << "two rows for stage " << row.type;
        for (const auto& target : {row.next, row.reset}) {
            if (!target) continue;
            const StageRow* led = StageTable::find(*target);
            ASSERT_NE(led, nullptr) << "stage " << row.type << " leads to " << *target;
            EXPECT_TRUE(led->built) << "stage " << row.type << " leads to " << *target;
        }
        // The bar shows a next button exactly when there is somewhere next to go.
        EXPECT_EQ(row.bar.rightButton == game::StageBar::NEXT, row.next.has_value()) << row.type;
    }
    EXPECT_EQ(StageTable::find(static_cast<game::SCENETYPE>(4)), nullptr);
}
