// Where the binary looks for its files without --assets: beside itself in the build
// tree, else in the installed data folder, judged from the binary's folder alone.
#include <gtest/gtest.h>

#include <fstream>

#include "host/AssetFolder.h"
#include "platform/TestScratch.h"

using host::AssetFolder;
namespace fs = std::filesystem;

TEST(AssetFolderTest, PrefersTheFolderBesideTheBinaryThenTheInstalledOne) {
    struct Case {
        const char* name;
        bool beside, installed;
        const char* expected;  // relative to the prefix
    };
    const Case cases[] = {
        {"build tree", true, false, "bin/assets"},
        {"install", false, true, "share/confetti-lane"},
        {"both: the build tree wins", true, true, "bin/assets"},
    };
    for (const Case& c : cases) {
        testscratch::ScratchDir prefix("asset-folder");
        fs::create_directories(prefix.path() / "bin");
        if (c.beside) fs::create_directories(prefix.path() / "bin/assets");
        if (c.installed) fs::create_directories(prefix.path() / "share/confetti-lane");
        testscratch::LogCapture log;
        EXPECT_EQ(AssetFolder::find(prefix.path() / "bin"), (prefix.path() / c.expected).string()) << c.name;
        EXPECT_TRUE(log.lines.empty()) << c.name;
    }
}

TEST(AssetFolderTest, NamesBothPlacesWhenNeitherIsThere) {
    testscratch::ScratchDir prefix("asset-folder");
    fs::create_directories(prefix.path() / "bin");
    // A file of that name is not a folder of assets.
    std::ofstream(prefix.path() / "bin/assets") << "not a folder";
    testscratch::LogCapture log;
    EXPECT_EQ(AssetFolder::find(prefix.path() / "bin"), (prefix.path() / "bin/assets").string());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find((prefix.path() / "bin/assets").string()), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find((prefix.path() / "share/confetti-lane").string()), std::string::npos)
        << log.lines[0];
}
