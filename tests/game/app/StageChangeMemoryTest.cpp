// A change of stage leaves nothing of the old stage behind: going round every
// stage again and again keeps as many objects alive, and as many pictures cached,
// as the rounds before.
#include <gtest/gtest.h>

#include "game/app/GameMain.h"
#include "game/app/StageTable.h"
#include "game/core/GameData.h"
#include "platform/base/Ref.h"
#include "platform/image/TextureCache.h"
#include "support/GameHarness.h"

namespace {

// Changes to every stage the curtain builds, in the table's order, each until its curtain is gone.
int visitEveryStage(testsupport::GameHarness& game) {
    int changes = 0;
    for (const game::StageRow& row : game::StageTable::rows()) {
        if (!row.built || !row.create) continue;
        game::GameMain::getInstance()->onStage(row.type);
        game.advance(1.5);
        ++changes;
    }
    return changes;
}

TEST(StageChangeMemoryTest, RoundsOfEveryStageHoldNoMoreThanTheFirst) {
    testsupport::GameHarness game;
    ASSERT_TRUE(game.boot());
    game.advance(5);                               // the logo, the title screen
    game::GameData::getInstance()->setTaskNum(1);  // the bridesmaid's stage opens only for a wish
    // Two rounds fill what stays for good: the cache up to its budget, the painted face.
    visitEveryStage(game);
    visitEveryStage(game);
    const std::size_t objects = platform::Ref::getLiveCount();
    const std::size_t pictures = platform::TextureCache::getInstance().size();
    int changes = 0;
    for (int round = 0; round < 3; ++round) changes += visitEveryStage(game);
    ASSERT_GT(changes, 20);
    // Random decorations differ a little between visits; a leak of one object per change does not.
    EXPECT_LT(platform::Ref::getLiveCount(), objects + static_cast<std::size_t>(changes));
    EXPECT_LT(platform::TextureCache::getInstance().size(), pictures + static_cast<std::size_t>(changes));
    EXPECT_TRUE(game.logLines().empty()) << game.logLines().front();
}

}  // namespace
