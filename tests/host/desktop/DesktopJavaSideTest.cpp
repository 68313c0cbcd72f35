// The desktop Java side: photo paths, the mail program started without a shell,
// the ad placeholders (only when asked for) and their touches, the exit question
// drawn in the window in the game's pictures, and the present card that answers
// a rewarded video.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "host/desktop/DesktopJavaSide.h"
#include "host/desktop/ProcessLauncher.h"
#include "platform/SceneFixture.h"
#include "platform/TestScratch.h"
#include "platform/files/AssetPath.h"
#include "platform/image/TextureCache.h"
#include "support/GameHarness.h"

using host::DesktopJavaSide;
using host::HostScreens;
using platform::JavaBridge;

namespace {

// Most calls go to this class. The rewarded video alone is asked for on the activity class, and
// the bridge tells the two apart.
constexpr const char* kUtility = JavaBridge::kUtilityClass;

// The middle of a box of the screens on the design-sized window.
std::pair<float, float> middleOf(const host::OverlayBox& box) {
    return {box.left + box.width / 2, box.top + box.height / 2};
}

// True means that the Java side kept the touch, false that it is left to the game. The box must
// have been worked out for the same 768 x 1024 window, or the tap lands elsewhere.
bool tapAt(DesktopJavaSide& java, const host::OverlayBox& box) {
    const auto [x, y] = middleOf(box);
    return java.takeTouch(x, y, 768, 1024);
}

// Swaps the starting and polling of programs for recorders, so no mail program runs, and collects
// the reward callbacks in the order they arrive.
class DesktopJavaSideTest : public testing::Test {
protected:
    void SetUp() override {
        // The lambdas read the fixture's members when they are called, so a test can change
        // launchWorks or exitStatus after the Java side has been made.
        desktop.launch = [this](const std::vector<std::string>& argv) -> std::optional<pid_t> {
            launched.push_back(argv);
            return launchWorks ? std::optional<pid_t>(4242) : std::nullopt;
        };
        // An empty status means that the program is still running; a number is its exit status.
        desktop.poll = [this](pid_t) { return exitStatus; };
        JavaBridge::setRewardCallback([this](bool done, int count) { rewards.emplace_back(done, count); });
    }
    void TearDown() override {
        // The callback is shared by the whole process and captures this fixture, so it must be
        // gone before the fixture is destroyed.
        JavaBridge::setRewardCallback(nullptr);
        // One test points the asset root elsewhere; later tests need the old one back.
        platform::AssetPath::setRoot(previousRoot);
    }

    DesktopJavaSide side(bool showAds = true) {
        return DesktopJavaSide(showAds, (dir / "photos").string(), desktop);
    }

    testscratch::ScratchDir scratch{"desktop-side"};
    // Refers into scratch, which therefore has to be declared, and so constructed, before it.
    const std::filesystem::path& dir = scratch.path();
    const std::string previousRoot = platform::AssetPath::getRoot();
    DesktopJavaSide::Desktop desktop;
    bool launchWorks = true;
    std::optional<int> exitStatus;
    std::vector<std::vector<std::string>> launched;
    std::vector<std::pair<bool, int>> rewards;
};

TEST_F(DesktopJavaSideTest, PhotoIsSavedInTheFolderAndNoticed) {
    DesktopJavaSide java = side();
    // The path comes back with its folder already there, since the test writes to it straight away
    // without creating anything.
    std::string path = java.callStaticStringMethod(kUtility, "getSDPictures");
    EXPECT_EQ(path, (dir / "photos" / "confetti-lane-1.png").string());
    std::ofstream(path) << "the photo";  // the game has it written
    EXPECT_TRUE(java.callStaticVoidMethod(kUtility, "savePrintScreen"));
    EXPECT_EQ(java.getNotice(), "Saved " + path);
    // Notices run on the time passed to update, so the test steps just past their length instead
    // of waiting.
    java.update(DesktopJavaSide::kNoticeLength + 0.1f);
    EXPECT_EQ(java.getNotice(), "");
    EXPECT_EQ(java.callStaticStringMethod(kUtility, "getSomethingElse"), "");
}

// The path is handed out but no file is ever written to it. Both calls have to look at the disk,
// not trust that a path was requested.
TEST_F(DesktopJavaSideTest, APhotoThatWasNotWrittenIsReportedNotSavedNorMailed) {
    DesktopJavaSide java = side();
    std::string path = java.callStaticStringMethod(kUtility, "getSDPictures");
    java.callStaticVoidMethod(kUtility, "savePrintScreen");
    EXPECT_EQ(java.getNotice(), "Could not save the photo");
    java.callStaticVoidMethod(kUtility, "sendEmailPrintScreen");
    EXPECT_EQ(java.getNotice(), "Could not save the photo");
    EXPECT_TRUE(launched.empty());
}

TEST_F(DesktopJavaSideTest, MailStartsXdgEmailWithThePathAsOneArgument) {
    // A shell would split this folder name at the spaces and run what follows the semicolon. The
    // path has to arrive as a single element of the argument list.
    DesktopJavaSide java(true, (dir / "my photos; rm -rf ~").string(), desktop);
    std::string path = java.callStaticStringMethod(kUtility, "getSDPictures");
    std::ofstream(path) << "the photo";
    java.callStaticVoidMethod(kUtility, "sendEmailPrintScreen");
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0],
              (std::vector<std::string>{"xdg-email", "--subject", "Our wedding picture", "--attach", path}));
    // Ties mailArgv to what was really launched, so the two cannot drift apart.
    EXPECT_EQ(launched[0], DesktopJavaSide::mailArgv(path));
    java.update(0.1f);
    EXPECT_EQ(java.getNotice(), "");  // still running: no news is good news

    exitStatus = 3;  // xdg-email: no mail program
    // The exit status is noticed in update: the first call found none, and this one finds 3 and
    // turns it into a notice.
    java.update(0.1f);
    EXPECT_EQ(java.getNotice(), "No mail program found");
}

TEST_F(DesktopJavaSideTest, MailWithoutXdgEmailSaysSo) {
    launchWorks = false;
    DesktopJavaSide java = side();
    // The temporary stream is closed at the end of this statement, so the photo is on disk before
    // the mail is asked for.
    std::ofstream(java.callStaticStringMethod(kUtility, "getSDPictures")) << "the photo";
    java.callStaticVoidMethod(kUtility, "sendEmailPrintScreen");
    // A program that cannot be started is reported at once, with no update in between.
    EXPECT_EQ(java.getNotice(), "No mail program found");
}

TEST_F(DesktopJavaSideTest, AdsShowAsCardsThatKeepTouchesUntilClosed) {
    DesktopJavaSide java = side();
    EXPECT_TRUE(java.callStaticVoidMethod(kUtility, "showAdmobJNI"));
    EXPECT_TRUE(java.isBannerShown());
    EXPECT_FALSE(tapAt(java, HostScreens::bannerBox(768, 1024)));  // a banner takes no touches
    java.callStaticVoidMethod(kUtility, "hideAdmobJNI");
    EXPECT_FALSE(java.isBannerShown());

    java.callStaticVoidMethod(kUtility, "showChartBoostJNI");
    EXPECT_EQ(java.getInterstitial(), "CHARTBOOST");
    // The open card keeps a touch that misses its close button, so the game beneath does not react
    // to it.
    EXPECT_TRUE(java.takeTouch(384, 512, 768, 1024));  // on the card, not the close button
    EXPECT_EQ(java.getInterstitial(), "CHARTBOOST");
    EXPECT_TRUE(tapAt(java, HostScreens::closeBox(768, 1024)));
    EXPECT_EQ(java.getInterstitial(), "");
    EXPECT_FALSE(java.takeTouch(384, 512, 768, 1024));

    // By default no ad network exists: the calls are answered, nothing is shown or in the way.
    DesktopJavaSide noAds = side(false);
    // The call still returns true with ads switched off, because the method is known even though
    // it shows nothing.
    EXPECT_TRUE(noAds.callStaticVoidMethod(kUtility, "showAdmobJNI"));
    EXPECT_TRUE(noAds.callStaticVoidMethod(kUtility, "showAdmobInterstitialAdJNI"));
    EXPECT_FALSE(noAds.isBannerShown());
    EXPECT_EQ(noAds.getInterstitial(), "");
    EXPECT_FALSE(noAds.takeTouch(384, 512, 768, 1024));
    platform::testing::RecordingRenderer renderer;
    noAds.drawOverlays(renderer, 768, 1024);
    EXPECT_TRUE(renderer.commands.empty());
}

TEST_F(DesktopJavaSideTest, ExitQuestionIsDrawnInTheWindowAndAnsweredLater) {
    DesktopJavaSide java = side();
    EXPECT_FALSE(java.takeKey(DesktopJavaSide::Key::Back));  // nothing asked: the key is the game's
    // The call returns at once, with no answer yet: the frame loop goes on drawing the game.
    EXPECT_TRUE(java.callStaticVoidMethod(kUtility, "showMessage"));
    EXPECT_TRUE(java.isAskingToLeave());
    EXPECT_FALSE(java.wantsQuit());
    // Plain rectangles carry no texture, while pictures and lines of text do. Counting the
    // textured commands therefore tells the two ways of drawing apart.
    const auto textured = [](const platform::testing::RecordingRenderer& r) {
        return std::count_if(r.commands.begin(), r.commands.end(),
                             [](const platform::DrawCommand& command) { return command.texture != nullptr; });
    };
    {
        // Without them: plain cards with their words, never an invisible button.
        platform::AssetPath::setRoot((dir / "no assets").string());
        // Pictures loaded earlier would still be found in the cache, and the missing asset folder
        // would go unnoticed.
        platform::TextureCache::getInstance().purge();
        platform::testing::RecordingRenderer renderer;
        java.drawOverlays(renderer, 768, 1024);
        // Seven commands less three lines of text leave four plain shapes, as many as the dim, the
        // card and the two buttons need.
        EXPECT_EQ(renderer.commands.size(), 7u);
        EXPECT_EQ(textured(renderer), 3);  // the three lines of the overlay font
    }

    {
        // The game's pictures: the dim, then the card, Yes and No.
        platform::AssetPath::setRoot(testsupport::assetDir());
        platform::TextureCache::getInstance().purge();
        DesktopJavaSide styled = side();
        styled.callStaticVoidMethod(kUtility, "showMessage");
        platform::testing::RecordingRenderer renderer;
        styled.drawOverlays(renderer, 768, 1024);
        EXPECT_EQ(renderer.commands.size(), 4u);
        // Of the four commands only the dim has no texture. The words need no commands of their
        // own here.
        EXPECT_EQ(textured(renderer), 3);
        // Leaves no pictures from this root in the cache for whatever runs next.
        platform::TextureCache::getInstance().purge();
    }
    using Key = DesktopJavaSide::Key;
    struct Case {
        const char* answer;
        std::function<void(DesktopJavaSide&)> give;
        bool stillAsking, quits;
    };
    // A touch beside the buttons is kept but answers nothing. Back counts as No and Enter as Yes.
    const Case cases[] = {
        {"tap on Yes", [](DesktopJavaSide& j) { EXPECT_TRUE(tapAt(j, HostScreens::yesBox(768, 1024))); },
         false, true},
        {"tap on No", [](DesktopJavaSide& j) { EXPECT_TRUE(tapAt(j, HostScreens::noBox(768, 1024))); }, false,
         false},
        {"tap beside the buttons", [](DesktopJavaSide& j) { EXPECT_TRUE(j.takeTouch(384, 100, 768, 1024)); },
         true, false},
        {"Escape", [](DesktopJavaSide& j) { EXPECT_TRUE(j.takeKey(Key::Back)); }, false, false},
        {"Enter", [](DesktopJavaSide& j) { EXPECT_TRUE(j.takeKey(Key::Enter)); }, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Each answer gets a side of its own, since giving one ends the question.
        DesktopJavaSide asked = side();
        asked.callStaticVoidMethod(kUtility, "showMessage");
        c.give(asked);
        EXPECT_EQ(asked.isAskingToLeave(), c.stillAsking);
        EXPECT_EQ(asked.wantsQuit(), c.quits);
        // While the question is still open, a tap on Yes would be taken as its answer, so this
        // check is for the answered rows alone.
        if (!c.stillAsking) {
            EXPECT_FALSE(tapAt(asked, HostScreens::yesBox(768, 1024)));  // touches are the game's again
        }
    }

    // A method name counts only together with its class: the right name on the wrong class returns
    // false.
    EXPECT_FALSE(java.callStaticVoidMethod(kUtility, "showCBRewardJNI"));  // lives on the activity class
    EXPECT_FALSE(java.callStaticVoidMethod("org/other/App", "showMessage"));
}

TEST_F(DesktopJavaSideTest, ARewardedVideoIsAnsweredByAPresentCardAndTheCountFollows) {
    // Ads are switched off here, which shows that the present does not depend on them.
    DesktopJavaSide java = side(false);
    // Asked for before any video is ready: the present comes all the same (nothing stays locked).
    java.callStaticVoidMethod(JavaBridge::kActivityClass, "showCBRewardJNI");
    EXPECT_TRUE(java.isPresentShown());
    EXPECT_TRUE(java.takeTouch(1, 1, 768, 1024));  // a tap sends it away sooner, and is not the game's
    EXPECT_FALSE(java.isPresentShown());

    // Stops 0.1 s short of the ready delay. The 0.2 s added below carry the clock 0.1 s past it,
    // and the count of 3 is posted.
    java.update(DesktopJavaSide::kRewardReadyDelay - 0.1f);
    java.deliverPendingCallbacks();
    EXPECT_TRUE(rewards.empty());
    java.update(0.2f);
    EXPECT_TRUE(rewards.empty());  // posted, but only the frame loop delivers
    java.deliverPendingCallbacks();
    EXPECT_EQ(rewards, (std::vector<std::pair<bool, int>>{{true, 3}}));

    java.callStaticVoidMethod(JavaBridge::kActivityClass, "showCBRewardJNI");
    EXPECT_TRUE(java.isPresentShown());
    java.update(HostScreens::kPresentLength + 0.1f);
    EXPECT_FALSE(java.isPresentShown());  // it goes by itself
    EXPECT_FALSE(java.takeTouch(1, 1, 768, 1024));
    java.update(DesktopJavaSide::kRewardRestoreDelay + 0.1f);
    // One delivery empties the queue in the order of posting: using a video takes the count from 3
    // to 2, and the restore delay brings it back to 3.
    java.deliverPendingCallbacks();
    EXPECT_EQ(rewards, (std::vector<std::pair<bool, int>>{{true, 3}, {true, 2}, {true, 3}}));
}

TEST_F(DesktopJavaSideTest, UserPicturesFolderFollowsXdgThenHome) {
    const char* oldHome = std::getenv("HOME");
    // Copied because the setenv below may invalidate the pointer that getenv returned.
    std::string savedHome = oldHome ? oldHome : "";
    setenv("HOME", dir.c_str(), 1);
    // Keeps the lookup away from the real user's settings. The folder does not exist yet, so the
    // first check falls through to Pictures under HOME.
    setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    unsetenv("XDG_PICTURES_DIR");
    EXPECT_EQ(host::PhotoFolder::userPicturesDirectory(), (dir / "Pictures" / "Confetti Lane").string());

    std::filesystem::create_directories(dir / "config");
    // The settings file now outranks the default, and its $HOME has to be replaced by the
    // variable's value.
    std::ofstream(dir / "config" / "user-dirs.dirs")
        << "# made by xdg-user-dirs\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    EXPECT_EQ(host::PhotoFolder::userPicturesDirectory(), (dir / "Bilder" / "Confetti Lane").string());

    // The environment variable outranks the file, which is still there and still names Bilder.
    setenv("XDG_PICTURES_DIR", "/srv/pics", 1);
    EXPECT_EQ(host::PhotoFolder::userPicturesDirectory(), "/srv/pics/Confetti Lane");

    unsetenv("XDG_PICTURES_DIR");
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", savedHome.c_str(), 1);
}

TEST(ProcessLauncherTest, ArgumentsReachTheProgramUntouchedByAnyShell) {
    testscratch::ScratchDir scratch("launcher");
    const std::filesystem::path& dir = scratch.path();
    // Through a shell this would make "a" and run a second touch.
    std::string tricky = (dir / "a; touch injected $(echo x) 'q'").string();
    auto pid = host::ProcessLauncher::spawn({"touch", tricky});
    ASSERT_TRUE(pid);
    // Waiting comes before the folder is listed, as the child might not have made its file yet.
    EXPECT_EQ(host::ProcessLauncher::wait(*pid), 0);
    std::vector<std::string> made;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) made.push_back(entry.path().string());
    EXPECT_EQ(made, std::vector<std::string>{tricky});
    // A shell would have run the second touch in the working directory, so that is where its file
    // is looked for.
    EXPECT_FALSE(std::filesystem::exists("injected"));

    auto failing = host::ProcessLauncher::spawn({"false"});
    ASSERT_TRUE(failing);
    // The program started properly and failed by itself, so its own exit status comes through.
    EXPECT_EQ(host::ProcessLauncher::wait(*failing), 1);
    // A program that does not exist is reported by spawn itself, as an empty result, and not later
    // through an exit status. An empty argument list is refused in the same way.
    EXPECT_FALSE(host::ProcessLauncher::spawn({"no-such-program-anywhere"}));
    EXPECT_FALSE(host::ProcessLauncher::spawn({}));
}

}  // namespace
