// The curtain where the game's files come in packages and pictures are not decoded on a
// worker (the web page): a stage whose package is not in yet waits under the curtain, which
// shows the download and comes down once it is in; the new stage's pictures are decoded by
// the curtain's own frames before the build, which then decodes none of them again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/CurtainProgress.h"
#include "game/app/GameMain.h"
#include "game/app/StagePictures.h"
#include "game/core/GameCoreLayer.h"
#include "game/core/GameUiLayer.h"
#include "platform/files/AssetPackages.h"
#include "platform/image/TextureCache.h"
#include "support/GameHarness.h"

using platform::AssetPackages;
using platform::TextureCache;

namespace {

TextureCache& cache() { return TextureCache::getInstance(); }

game::CurtainProgress* shownProgress() {
    for (platform::Node* overlay : game::GameUiLayer::getInstance()->getChildren())
        for (platform::Node* child : overlay->getChildren())
            if (auto* progress = dynamic_cast<game::CurtainProgress*>(child)) return progress;
    return nullptr;
}

class CurtainWaitTest : public testing::Test {
protected:
    void SetUp() override {
        AssetPackages::setSource({[this](const std::string& package) { return package == "first" || allIn; },
                                  [this] { return fraction; }});
        ASSERT_TRUE(game.boot());
        game.advance(2.0);  // the title screen
    }
    void TearDown() override {
        AssetPackages::clearSource();
        cache().setPrefetching(true);
    }
    bool stageBuilt() const { return game::GameCoreLayer::getInstance()->getUINode() != nullptr; }

    bool allIn = false;
    float fraction = 0;
    testsupport::GameHarness game;
};

}  // namespace

TEST_F(CurtainWaitTest, AStageWaitsUnderTheCurtainShowingTheDownloadUntilItsPackageIsIn) {
    // The street is in the first package: no wait.
    ASSERT_TRUE(game.enterStage(game::SCENE_STREET));
    EXPECT_TRUE(stageBuilt());

    game::GameMain::getInstance()->onMask();
    game.advance(3.0);
    EXPECT_TRUE(game.curtainUp());
    EXPECT_FALSE(stageBuilt());
    game::CurtainProgress* progress = shownProgress();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->getLitDots(), 0);
    fraction = 0.5f;
    game.frames(1);
    EXPECT_EQ(progress->getLitDots(), game::CurtainProgress::kDots / 2);

    allIn = true;
    game.frames(1);
    EXPECT_TRUE(stageBuilt());
    EXPECT_EQ(shownProgress(), nullptr);
    EXPECT_TRUE(game.curtainUp());  // a step after the build, as always
    EXPECT_TRUE(game.waitForCurtain());
    EXPECT_TRUE(game.logged("LOADER: waiting for the files of the next stage"));
}

TEST_F(CurtainWaitTest, WithoutAWorkerTheCurtainsFramesDecodeAndUploadTheNextStagesPicturesBeforeTheBuild) {
    allIn = true;
    cache().setPrefetching(false);
    ASSERT_TRUE(game.enterStage(game::SCENE_STREET));
    cache().purge();
    game::GameMain::getInstance()->onMask();
    game.advance(0.7);  // the build comes at 0.8 s
    ASSERT_FALSE(stageBuilt());
    const std::vector<std::string> ahead = game::StagePictures::of(game::SCENE_MASK);
    std::vector<platform::Texture*> decoded;
    for (const std::string& picture : ahead) {
        decoded.push_back(cache().getTextureForKey(picture));
        EXPECT_NE(decoded.back(), nullptr) << picture << " was not decoded ahead";
        if (decoded.back()) {
            EXPECT_NE(decoded.back()->getBackendHandle(), nullptr)
                << picture << " was left for its first draw";
        }
    }
    EXPECT_TRUE(game.waitForCurtain());
    ASSERT_TRUE(stageBuilt());
    for (std::size_t i = 0; i < ahead.size(); ++i)
        EXPECT_EQ(cache().getTextureForKey(ahead[i]), decoded[i]) << ahead[i] << " was decoded again";
    EXPECT_TRUE(game.logLines().empty());
}
