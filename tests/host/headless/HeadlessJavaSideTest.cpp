// The headless Java side answers the game's methods, skips the rest, and hands
// out fresh picture paths in its folder; every call is written down.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/headless/HeadlessJavaSide.h"
#include "platform/TestScratch.h"

using host::HeadlessJavaSide;
using platform::JavaBridge;

namespace {

// Drives the headless Java bridge by class and method name, then compares what each call returned
// with the lines the bridge wrote down. Each test builds its own HeadlessJavaSide on dir, a path
// inside the fixture's scratch folder. One test covers void calls and the line listener, the other
// the string call that names picture files.
class HeadlessJavaSideTest : public testing::Test {
protected:
    testscratch::ScratchDir scratch{"java-side"};
    const std::filesystem::path dir = scratch.path() / "pictures";  // made by the first photo
};

TEST_F(HeadlessJavaSideTest, KnownMethodsAreFoundOthersSkipped) {
    HeadlessJavaSide side(dir.string());
    std::vector<std::string> heard;
    side.setLineListener([&](const std::string& line) { heard.push_back(line); });

    struct Call {
        const char* className;
        const char* method;
        bool found;
    };
    const Call calls[] = {
        {JavaBridge::kUtilityClass, "showAdmobJNI", true},
        {JavaBridge::kUtilityClass, "hideAdmobJNI", true},
        {JavaBridge::kUtilityClass, "showChartBoostJNI", true},
        {JavaBridge::kUtilityClass, "showAdmobInterstitialAdJNI", true},
        {JavaBridge::kUtilityClass, "showMessage", true},
        {JavaBridge::kUtilityClass, "savePrintScreen", true},
        {JavaBridge::kUtilityClass, "sendEmailPrintScreen", true},
        {JavaBridge::kActivityClass, "showCBRewardJNI", true},
        {JavaBridge::kUtilityClass, "showCBRewardJNI", false},  // right method, wrong class
        {JavaBridge::kUtilityClass, "launchRocketJNI", false},
        {"org/other/App", "showAdmobJNI", false},
    };
    for (const Call& call : calls)
        EXPECT_EQ(side.callStaticVoidMethod(call.className, call.method), call.found) << call.method;

    // Found or not, a call leaves one line, so an index into calls is also an index into the
    // lines: 9 is launchRocketJNI, the tenth row. The size is asserted first because the next
    // checks index without a bounds check.
    ASSERT_EQ(side.getLines().size(), std::size(calls));
    EXPECT_EQ(side.getLines()[0], "java showAdmobJNI");
    EXPECT_EQ(side.getLines()[9], "java launchRocketJNI missing");
    EXPECT_EQ(heard, side.getLines());
}

TEST_F(HeadlessJavaSideTest, PicturePathsAreNewFilesInTheFolder) {
    HeadlessJavaSide side(dir.string());
    std::string first = side.callStaticStringMethod(JavaBridge::kUtilityClass, "getSDPictures");
    EXPECT_EQ(first, (dir / "confetti-lane-1.png").string());
    EXPECT_TRUE(std::filesystem::is_directory(dir));

    // With number 2 already on disk, the next path has to go from 1 straight to 3.
    std::ofstream(dir / "confetti-lane-2.png") << "taken";  // an older photo is never overwritten
    std::string second = side.callStaticStringMethod(JavaBridge::kUtilityClass, "getSDPictures");
    EXPECT_EQ(second, (dir / "confetti-lane-3.png").string());

    // The method exists only on the utility class. On the wrong one the answer is an empty string,
    // and getPicturePaths() below gains no entry.
    EXPECT_EQ(side.callStaticStringMethod(JavaBridge::kActivityClass, "getSDPictures"), "");
    EXPECT_EQ(side.getLines(),
              (std::vector<std::string>{"java getSDPictures -> " + first, "java getSDPictures -> " + second,
                                        "java getSDPictures missing"}));
    EXPECT_EQ(side.getPicturePaths(), (std::vector<std::string>{first, second}));
}

}  // namespace
