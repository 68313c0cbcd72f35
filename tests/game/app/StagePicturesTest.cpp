// The pictures the curtain has decoded ahead: each stage's row names the scene files its
// build shows (no picture of a scene file is met that was not decoded ahead, and none is
// decoded ahead for nothing), the build then uses those very textures, and a reset with
// decodes queued leaves nothing behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "game/app/GameMain.h"
#include "game/app/StagePictures.h"
#include "game/app/StageTable.h"
#include "game/core/GameCoreLayer.h"
#include "game/core/GameData.h"
#include "platform/image/TextureCache.h"
#include "platform/scene/SceneFileLoader.h"
#include "support/GameHarness.h"

using game::GameMain;
using game::StagePictures;
using platform::TextureCache;

namespace {

TextureCache& cache() { return TextureCache::getInstance(); }

// Every picture some scene file of the game shows.
std::set<std::string> scenePictures() {
    std::set<std::string> pictures;
    for (const auto& entry : std::filesystem::directory_iterator(testsupport::assetDir())) {
        if (entry.path().extension() != ".csb") continue;
        for (const std::string& picture : platform::SceneFileLoader::listPictures(entry.path().string()))
            pictures.insert(picture);
    }
    return pictures;
}

// Starts a change to `type` with the curtain; its build comes 0.8 s later.
void startChange(game::SCENETYPE type) {
    // The bridesmaid's shop opens only for a wish.
    if (type == game::SCENE_FRIENDDRESSUP) game::GameData::getInstance()->setTaskNum(1);
    GameMain::getInstance()->onStage(type);
}

class StagePicturesTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.boot());
        game.advance(2.0);  // the title screen
    }
    void TearDown() override { cache().setPrefetching(true); }
    testsupport::GameHarness game;
};

}  // namespace

TEST_F(StagePicturesTest, EachRowNamesTheSceneFilesWhosePicturesItsBuildShows) {
    // Without decoding ahead, and with the cache emptied just before each build, what the cache
    // holds afterwards is what the build asked for.
    cache().setPrefetching(false);
    const std::set<std::string> inSceneFiles = scenePictures();
    ASSERT_GT(inSceneFiles.size(), 100u);
    for (const game::StageRow& row : game::StageTable::rows()) {
        if (!row.built) continue;
        startChange(row.type);
        game.advance(0.7);
        cache().purge();
        game.advance(0.6);
        ASSERT_NE(game::GameCoreLayer::getInstance()->getUINode(), nullptr) << "stage " << row.type;
        const std::vector<std::string> ahead = StagePictures::of(row.type);
        EXPECT_GT(ahead.size(), 3u) << "stage " << row.type;
        for (const std::string& picture : ahead)
            EXPECT_TRUE(cache().contains(picture)) << "stage " << row.type << " never shows " << picture;
        for (const std::string& picture : inSceneFiles) {
            if (!cache().contains(picture)) continue;
            EXPECT_NE(std::find(ahead.begin(), ahead.end(), picture), ahead.end())
                << "stage " << row.type << " shows " << picture << " from a scene file its row does not name";
        }
    }
    EXPECT_TRUE(game.logLines().empty());
}

TEST_F(StagePicturesTest, TheBuildUsesTheTexturesDecodedWhileTheCurtainCloses) {
    if (!cache().isPrefetching()) GTEST_SKIP() << "built without threads";
    cache().purge();
    startChange(game::SCENE_MASK);
    game.frames(1);
    EXPECT_GT(cache().getPrefetchPending(), 0u);  // asked for at once
    cache().waitForPrefetch();
    game.advance(0.5);  // the curtain has not built the stage yet
    const std::vector<std::string> ahead = StagePictures::of(game::SCENE_MASK);
    std::vector<platform::Texture*> decoded;
    for (const std::string& picture : ahead) {
        decoded.push_back(cache().getTextureForKey(picture));
        EXPECT_NE(decoded.back(), nullptr) << picture << " was not decoded ahead";
    }
    EXPECT_EQ(cache().getPrefetchPending(), 0u);
    game.advance(0.6);
    ASSERT_NE(game::GameCoreLayer::getInstance()->getUINode(), nullptr);
    for (std::size_t i = 0; i < ahead.size(); ++i)
        EXPECT_EQ(cache().getTextureForKey(ahead[i]), decoded[i]) << ahead[i] << " was decoded again";
    EXPECT_TRUE(game.logLines().empty());
}

TEST(StagePicturesResetTest, AResetWithDecodesQueuedLeavesNothingBehind) {
    {
        testsupport::GameHarness first;
        ASSERT_TRUE(first.boot());
        first.advance(2.0);
        cache().purge();
        startChange(game::SCENE_MAKEUP);
        first.frames(1);
        if (cache().isPrefetching()) {
            EXPECT_GT(cache().getPrefetchPending(), 0u);
        }
    }  // the run ends (a reset) while the decodes are queued
    EXPECT_EQ(cache().getPrefetchPending(), 0u);
    EXPECT_EQ(cache().size(), 0u);

    testsupport::GameHarness next;
    ASSERT_TRUE(next.boot());
    next.advance(2.0);
    startChange(game::SCENE_MAKEUP);
    next.advance(1.2);
    EXPECT_NE(game::GameCoreLayer::getInstance()->getUINode(), nullptr);
    EXPECT_TRUE(next.logLines().empty());
}
