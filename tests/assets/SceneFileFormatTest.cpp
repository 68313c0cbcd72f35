// Every scene file the asset generator writes reads cleanly: the generator and
// the loader agree on the format (pictures are checked by the contract test).

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/TestScratch.h"
#include "platform/base/Log.h"
#include "platform/files/AssetPath.h"
#include "platform/scene/SceneFileLoader.h"

using namespace platform;

TEST(SceneFileFormatTest, EveryGeneratedSceneFileParsesWithoutComplaint) {
    testscratch::LogCapture log;
    const std::vector<std::string>& lines = log.lines;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(WEDDING_ASSET_DIR)) {
        if (entry.path().extension() != ".csb") continue;
        ++files;
        std::string text;
        ASSERT_TRUE(AssetPath::readFile(entry.path().string(), text));
        std::optional<SceneNodeDescription> root = SceneFileLoader::parse(text, entry.path().filename());
        ASSERT_TRUE(root) << entry.path();
        EXPECT_EQ(root->size, SceneFileLoader::kRootSize) << entry.path();
    }
    EXPECT_GT(files, 0);
    EXPECT_TRUE(lines.empty()) << lines.front();
}
