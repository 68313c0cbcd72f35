// The photo panel: its snapshot holds the background and the stage but not the
// bar; photos are written once per snapshot and handed to the Java side on every
// press; closing brings the banner back with an interstitial.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game/bridge/PrintScreenManager.h"
#include "game/core/GameBgLayer.h"
#include "game/core/GameCoreLayer.h"
#include "game/core/GameMediator.h"
#include "game/core/GameUiLayer.h"
#include "game/support/StageProbe.h"
#include "game/ui/GameButtonLayer.h"
#include "game/ui/GrownUpGate.h"
#include "game/ui/PrintScreen.h"
#include "platform/TestScratch.h"
#include "platform/base/RefPtr.h"
#include "platform/image/Image.h"
#include "platform/image/Texture.h"
#include "platform/image/TextureCache.h"
#include "platform/scene/RenderTexture.h"
#include "platform/scene/Sprite.h"
#include "support/GameHarness.h"

using platform::Node;
using platform::Vec2;

namespace {

using gametest::childOf;
using gametest::ProbeStage;

// Alpha is left out, so a comparison says nothing about opacity. The defaulted equality demands
// exact channel values, with no tolerance for rounding.
struct Rgb {
    uint8_t r, g, b;
    bool operator==(const Rgb&) const = default;
};

// The two colours differ in all three channels, so a pixel taken from the wrong layer cannot pass
// for the right one.
constexpr Rgb kBackground{200, 220, 240};
constexpr Rgb kStage{240, 60, 60};

// Registers a one-colour picture in the texture cache under the given name, with no file on disk.
// It has to run before setBg or Sprite::create asks for that name.
void addSolidPicture(const std::string& name, int width, int height, Rgb colour) {
    std::vector<uint8_t> pixels;
    // Four bytes a pixel with alpha 255, so the picture is opaque: 768 x 1024 gives 3,145,728
    // bytes.
    for (int i = 0; i < width * height; ++i) pixels.insert(pixels.end(), {colour.r, colour.g, colour.b, 255});
    platform::RefPtr<platform::Image> image = platform::Image::create();
    image->initWithRawData(pixels.data(), pixels.size(), width, height);
    platform::TextureCache::getInstance().addTexture(
        name, platform::Texture::createWithImage(image.get(), platform::Texture::CpuCopy::Release, name));
}

// The colour at (x, y), top-left origin.
Rgb pixelAt(const platform::Image& image, int x, int y) {
    // Rows lie one after another at four bytes a pixel. In a picture 768 wide, (50, 150) is pixel
    // 150 * 768 + 50 = 115250, at byte 461000. Nothing checks the range, so x and y must lie
    // inside the picture.
    const uint8_t* p = image.getData() + (static_cast<std::size_t>(y) * image.getWidth() + x) * 4;
    return {p[0], p[1], p[2]};
}

// The error code keeps a folder that cannot be opened from throwing: it simply counts as holding
// no files. The order of the result is unspecified, so callers with several files should compare
// only the number.
std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        files.push_back(entry.path());
    return files;
}

// Each test gets its own fixture and so its own booted game, whose title screen gives way to two
// flat colours that a snapshot can be checked against pixel by pixel.
class PrintScreenTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.boot());
        game.advance(1.8);  // the title screen, replaced below by a plain stage of known colours
        game::GameCoreLayer::getInstance()->removeAllChildren();
        game::GameBgLayer::getInstance()->removeAllChildren();
        addSolidPicture("test_background.png", 768, 1024, kBackground);
        addSolidPicture("test_stage.png", 100, 100, kStage);
        game::GameBgLayer::getInstance()->setBg("test_background.png");
        platform::Sprite* stagePart = platform::Sprite::create("test_stage.png");
        // The middle of the 768 x 1024 window, which is the point where the tests look for the
        // stage colour.
        stagePart->setPosition(384, 512);
        game::GameCoreLayer::getInstance()->addChild(stagePart);
        // Puts the button bar up, so that the snapshot has something to leave out and closing the
        // panel has something to bring back.
        game::GameButtonLayer::getInstance()->setButtonType(game::SCENE_DRESSUP);
        // Comes last, so that Java calls made while booting and setting up do not show in the
        // exact lists and counts the tests compare.
        game.clearRecords();
    }

    // Looked up afresh on each call and null once the panel has closed, so a test should ask again
    // rather than keep the pointer.
    game::PrintScreen* panel() const { return childOf<game::PrintScreen>(game::GameUiLayer::getInstance()); }
    // A failed ASSERT in a helper leaves only the helper. The test body runs on, with the failure
    // recorded.
    void openPanel() {
        game::GameUiLayer::getInstance()->addSUI(game::PrintScreen::create());
        ASSERT_NE(panel(), nullptr);
    }
    // Taps at the button's place on screen instead of calling its handler, so anything lying over
    // the button would be noticed too.
    void tapButton(Node* button) {
        ASSERT_NE(button, nullptr);
        const Vec2 at = game.screenCentre(*button);
        game.tap(at.x, at.y);
    }
    // getSDPictures lines carry the path they returned.
    int pathRequests() const {
        // Counts how often the game asked for a new photo path. One request per snapshot is the
        // sign that a photo was reused and not written again.
        int requests = 0;
        for (const std::string& line : game.javaLines())
            requests += line.starts_with("java getSDPictures") ? 1 : 0;
        return requests;
    }
    std::filesystem::path pictures() const { return std::filesystem::path(game.outDirectory()) / "pictures"; }

    testsupport::GameHarness game;
};

TEST_F(PrintScreenTest, SnapshotShowsBackgroundAndStageButNotTheBar) {
    // Without the bar on screen beforehand, its absence from the snapshot would prove nothing.
    ASSERT_TRUE(game.isShown("GameButtonLayer/setup"));
    openPanel();
    platform::RenderTexture* snapshot = childOf<platform::RenderTexture>(panel());
    ASSERT_NE(snapshot, nullptr);
    EXPECT_FLOAT_EQ(snapshot->getScale(), 0.85f);
    EXPECT_EQ(snapshot->getPosition(), Vec2(384, 512 + 25));  // print_bg.png has the design size: sy = 1

    // Reads the texture itself, not its 0.85-scale showing in the panel, so window coordinates can
    // be used below as they are.
    platform::RefPtr<platform::Image> picture = snapshot->newImage();
    ASSERT_TRUE(picture && !picture->isEmpty());
    EXPECT_EQ(pixelAt(*picture, 50, 150), kBackground);   // where the setup button was on screen
    EXPECT_EQ(pixelAt(*picture, 718, 150), kBackground);  // where exit was
    EXPECT_EQ(pixelAt(*picture, 384, 512), kStage);
}

TEST_F(PrintScreenTest, PhotosTwiceWritesOneFileAndStoresItTwice) {
    openPanel();
    tapButton(panel()->getPhotosButton());
    // The presses are closer together than the 0.2 s delay: at about 0.1 s both hand-overs are
    // still pending, and by about 0.4 s both have happened.
    game.advance(0.1);
    tapButton(panel()->getPhotosButton());
    EXPECT_EQ(game.count("savePrintScreen"), 0);  // handed over 0.2 s after each press
    game.advance(0.3);
    EXPECT_EQ(pathRequests(), 1);
    EXPECT_EQ(game.count("savePrintScreen"), 2);
    ASSERT_NE(panel(), nullptr);  // stays open after saving

    const std::vector<std::filesystem::path> files = filesIn(pictures());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].extension(), ".png");
    platform::RefPtr<platform::Image> photo = platform::Image::create();
    // Decoding the file from disk shows that a complete picture was written, not just that a name
    // exists.
    ASSERT_TRUE(photo->initWithImageFile(files[0].string()));
    EXPECT_EQ(photo->getWidth(), 768);
    EXPECT_EQ(photo->getHeight(), 1024);
    EXPECT_EQ(pixelAt(*photo, 50, 150), kBackground);
    EXPECT_EQ(pixelAt(*photo, 384, 512), kStage);

    // Mailing the same snapshot (past the grown-up's gate) reuses the file.
    tapButton(panel()->getEmailButton());
    game::GrownUpGate* gate = childOf<game::GrownUpGate>(game::GameUiLayer::getInstance());
    ASSERT_NE(gate, nullptr);
    const auto& choices = gate->getChoices();
    // The distance from begin() to the right answer is the index of its button: with choices 12,
    // 15, 18 and answer 15 it is 1.
    tapButton(gate->getChoiceButton(
        static_cast<int>(std::find(choices.begin(), choices.end(), gate->getAnswer()) - choices.begin())));
    game.advance(0.3);
    EXPECT_EQ(pathRequests(), 1);
    EXPECT_EQ(game.count("sendEmailPrintScreen"), 1);
    EXPECT_EQ(filesIn(pictures()).size(), 1u);
}

TEST_F(PrintScreenTest, APhotoOnAFullDiskIsReportedAsNotSaved) {
    openPanel();
    {
        // The limit spans both the press and the delayed hand-over, so the write meets it
        // whichever of the two steps does the writing.
        testscratch::FileSizeLimit fullDisk(4096);  // the photo is larger
        tapButton(panel()->getPhotosButton());
        game.advance(0.3);
    }
    EXPECT_EQ(pathRequests(), 1);
    EXPECT_TRUE(filesIn(pictures()).empty()) << "no partial photo under any name";
    // The pictures folder starts empty, so the first name handed out carries the number 1.
    const std::string photo = (pictures() / "confetti-lane-1.png").string();
    EXPECT_EQ(game.count("savePrintScreen failed: no photo at " + photo), 1);
    // Only the start of the line is compared, which leaves the wording after the path free.
    EXPECT_EQ(std::count_if(
                  game.logLines().begin(), game.logLines().end(),
                  [&](const std::string& line) { return line.starts_with("IMAGE: cannot save " + photo); }),
              1);
}

TEST_F(PrintScreenTest, ClosingShowsBannerAndInterstitialAndKeepsTheSnapshotForNextTime) {
    openPanel();
    // The whole list is compared, so opening may hide the banner but make no other Java call.
    EXPECT_EQ(game.javaLines(), std::vector<std::string>{"java hideAdmobJNI"});
    EXPECT_FALSE(game::GameButtonLayer::getInstance()->isVisible());
    // Holding a reference keeps the texture alive after the panel is gone. It also means that an
    // equal pointer later on really is the same object and not a new one at a reused address.
    platform::RefPtr<platform::RenderTexture> snapshot = childOf<platform::RenderTexture>(panel());
    game.clearRecords();

    tapButton(panel()->getCloseButton());
    EXPECT_EQ(panel(), nullptr);
    // The order counts as well: the banner comes back before the interstitial is asked for.
    EXPECT_EQ(game.javaLines(), (std::vector<std::string>{"java showAdmobJNI", "java showChartBoostJNI"}));
    EXPECT_EQ(game::GameUiLayer::getInstance()->getDimBackground(), nullptr);
    EXPECT_TRUE(game::GameButtonLayer::getInstance()->isVisible());
    EXPECT_EQ(snapshot->getParent(), nullptr);

    // A new opening draws a new snapshot into the same texture, and its photo is a new file.
    game.frames(1);
    openPanel();
    EXPECT_EQ(childOf<platform::RenderTexture>(panel()), snapshot.get());
    tapButton(panel()->getPhotosButton());
    game.advance(0.3);
    tapButton(panel()->getCloseButton());
    openPanel();
    tapButton(panel()->getPhotosButton());
    game.advance(0.3);
    // The first opening took no photo; the second and third took one each, so two paths and two
    // files are expected.
    EXPECT_EQ(pathRequests(), 2);
    EXPECT_EQ(filesIn(pictures()).size(), 2u);
}

TEST_F(PrintScreenTest, OnTheDesignSizedWindowTheButtonsFitAndClearTheSnapshot) {
    openPanel();
    const platform::Rect window(0, 0, 768, 1024);
    const platform::Rect snapshot = childOf<platform::RenderTexture>(panel())->getBoundingBox();
    for (Node* button : {panel()->getCloseButton(), panel()->getEmailButton(), panel()->getPhotosButton()}) {
        ASSERT_NE(button, nullptr);
        const platform::Rect box = button->getBoundingBox();
        SCOPED_TRACE(button->getPictureName());
        EXPECT_GE(box.getMinX(), window.getMinX());
        EXPECT_LE(box.getMaxX(), window.getMaxX());
        EXPECT_GE(box.getMinY(), window.getMinY());
        EXPECT_LE(box.getMaxY(), window.getMaxY());
    }
    EXPECT_LE(panel()->getEmailButton()->getBoundingBox().getMaxY(), snapshot.getMinY());
    EXPECT_LE(panel()->getPhotosButton()->getBoundingBox().getMaxY(), snapshot.getMinY());
}

TEST_F(PrintScreenTest, TheStageHearsNothingWhileThePanelIsOpen) {
    // The reference keeps the probe alive so that its touch counter can be read at the end.
    platform::RefPtr<ProbeStage> stage = platform::createAutoreleased<ProbeStage>();
    game::GameCoreLayer::getInstance()->addScene(stage.get());
    openPanel();
    game.tap(384, 300);  // on the snapshot, away from the buttons
    game.tap(20, 1000);  // on the frame
    // Longer than the 0.2 s hand-over delay, so a photo set off by a stray tap would have shown
    // itself by now.
    game.advance(0.3);
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(stage->began, 0);
    EXPECT_EQ(pathRequests(), 0);
}

// The expected places are products of float scales, so a hundredth of a unit is allowed for
// rounding.
void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01);
    EXPECT_NEAR(actual.y, expected.y, 0.01);
}

void expectNear(const platform::Rect& actual, const platform::Rect& expected) {
    expectNear(actual.origin, expected.origin);
    expectNear(Vec2(actual.size.width, actual.size.height), Vec2(expected.size.width, expected.size.height));
}

TEST(PrintScreenLayoutTest, PanelFollowsTheStretchedBackgroundOnAWideWindow) {
    testsupport::GameHarness::Options options;
    // Only the width changes; the window stays 1024 high. The fixture's harness takes no options,
    // hence a harness of its own here.
    options.width = 1200;
    testsupport::GameHarness game(options);
    ASSERT_TRUE(game.boot());
    game.advance(1.8);
    game::GameUiLayer::getInstance()->addSUI(game::PrintScreen::create());
    game::PrintScreen* panel = childOf<game::PrintScreen>(game::GameUiLayer::getInstance());
    ASSERT_NE(panel, nullptr);
    // The checks rely on the order of the children: the frame first, the part inset within it
    // second.
    const std::vector<Node*>& parts = panel->getChildren();
    ASSERT_GE(parts.size(), 2u);
    // The frame covers the window exactly; its scales (sx, sy) place everything else.
    const platform::Rect frame = parts[0]->getBoundingBox();
    expectNear(frame, platform::Rect(0, 0, 1200, 1024));
    const float sx = parts[0]->getScaleX(), sy = parts[0]->getScaleY();
    // With a frame picture of 768 x 1024, sx is 1200 / 768 = 1.5625 and sy is 1. Were they equal,
    // a mix-up of the two would go unseen below.
    ASSERT_NE(sx, sy);
    // The inset of 30 is scaled on each axis: 46.875 across and 30 up, leaving a part 1106.25 wide
    // and 964 high.
    expectNear(parts[1]->getBoundingBox(), platform::Rect(30 * sx, 30 * sy, 1200 - 60 * sx, 1024 - 60 * sy));
    expectNear(panel->getCloseButton()->getPosition(), Vec2(1200 - 30 * sx, 1024 - 30 * sy));
    const platform::Rect email = panel->getEmailButton()->getBoundingBox();
    expectNear(Vec2(email.getMinX(), email.getMinY()), Vec2(60 * sx, 45 * sy));
    const platform::Rect photos = panel->getPhotosButton()->getBoundingBox();
    // The right edge is measured from the window's right side, 1200 - 93.75 = 1106.25, mirroring
    // the left edge of the email button at 93.75.
    expectNear(Vec2(photos.getMaxX(), photos.getMinY()), Vec2(1200 - 60 * sx, 45 * sy));
}

}  // namespace
