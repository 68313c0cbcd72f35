// The logo's size and the title screen: the couple sliding in, the title's drop
// and bob, balloons, confetti, and the third balloon's way to the street.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/app/GameLoader.h"
#include "game/core/GameCoreLayer.h"
#include "game/core/GameUiLayer.h"
#include "game/screens/HomeMediator.h"
#include "game/screens/LogoMediator.h"
#include "game/support/TestPictures.h"
#include "platform/image/Texture.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/scene/SceneFileLoader.h"
#include "platform/scene/Sprite.h"
#include "support/GameHarness.h"

using platform::Node;
using platform::Vec2;

namespace {

// Boots the game headless, steps it by simulated time and checks what the logo and the title
// screen show at chosen moments. The title tests share a fixture that runs past the logo and keeps
// pointers into the live scene, so their times count from the title's start, not from boot.
// Screens, bursts and the loader are found by type through childrenOf, which looks at direct
// children only and returns pointers that own nothing. The logo test boots a game of its own for
// each window size.
template <typename T>
std::vector<T*> childrenOf(Node* parent) {
    std::vector<T*> found;
    for (Node* child : parent->getChildren()) {
        if (auto* typed = dynamic_cast<T*>(child)) found.push_back(typed);
    }
    return found;
}

class TitleScreenTest : public testing::Test {
protected:
    void SetUp() override {
        // Balloons the size the player would see, whatever the generated art holds.
        for (const char* balloon : {"qiqiu1_start.png", "qiqiu2_start.png", "qiqiu3_start.png"}) {
            gametest::addTestPicture(balloon, 80, 120);
        }
        ASSERT_TRUE(game.boot());
        game.advance(1.55);  // the logo has handed over: the title screen has just started
        // With no title screen on the layer, at(0) throws and the test fails here, where [0] would
        // read past the end of an empty vector.
        title = childrenOf<game::HomeMediator>(game::GameCoreLayer::getInstance()).at(0);
        front = title->getReaderUINode();
        ASSERT_NE(front, nullptr);
        // Drops what boot and the logo recorded, so the audio checks below see only sounds made
        // after this point.
        game.clearRecords();
    }
    Node* frontNode(const char* name) const { return front->getChildByName(name); }
    // Frame by frame until `done` holds; false when it does not within `seconds`.
    template <typename Predicate>
    bool advanceUntil(Predicate done, double seconds) {
        // The condition is tested before each frame and once more after the last, so a state
        // already reached costs no frame. A limit of 0.7 s allows 42 frames.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (done()) return true;
            game.frames(1);
        }
        return done();
    }
    bool loaderUp() const { return !childrenOf<game::GameLoader>(game::GameUiLayer::getInstance()).empty(); }
    // The ASSERT leaves only this helper: with a missing balloon the calling test is marked failed
    // but runs on, without the tap.
    void tapBalloon(const char* name) {
        Node* balloon = frontNode(name);
        ASSERT_NE(balloon, nullptr) << name;
        Vec2 at = game.screenCentre(*balloon);
        game.tap(at.x, at.y);
    }

    testsupport::GameHarness game;
    game::HomeMediator* title = nullptr;
    Node* front = nullptr;
};

TEST_F(TitleScreenTest, BalloonsCannotBeTouchedDuringTheFirstTwoSeconds) {
    game.advance(1.0);
    tapBalloon("qiqiu3_start");
    // Leaves time for a late reaction to show, while still short of the two-second mark.
    game.advance(0.3);
    EXPECT_TRUE(game.audioLines().empty());
    EXPECT_FALSE(loaderUp());
}

TEST_F(TitleScreenTest, OnlyTheThirdBalloonLeadsToTheStreet) {
    game.advance(2.5);
    tapBalloon("qiqiu1_start");
    tapBalloon("qiqiu2_start");
    EXPECT_TRUE(game.audioLines().empty());
    EXPECT_FALSE(loaderUp());
    tapBalloon("qiqiu3_start");
    // Guards the [0] below. The first two taps were silent, so the first line must belong to the
    // third balloon.
    ASSERT_FALSE(game.audioLines().empty());
    EXPECT_NE(game.audioLines()[0].find("start.wav"), std::string::npos);
    EXPECT_TRUE(loaderUp());
    game.advance(1.05);
    EXPECT_TRUE(game.heard("audio music bg.mp3 loop"));
    EXPECT_EQ(game.count("showChartBoostJNI"), 1);
}

TEST_F(TitleScreenTest, TheCoupleSlidesIn) {
    Node* man = frontNode("man_start");
    Node* girl = frontNode("girl_start");
    ASSERT_TRUE(man && girl);
    // The authored places, read from a fresh copy of the scene file.
    Node* authored = platform::SceneFileLoader::load("start.csb");
    ASSERT_NE(authored, nullptr);
    const Vec2 manRest = authored->getChildByName("man_start")->getPosition();
    const Vec2 girlRest = authored->getChildByName("girl_start")->getPosition();
    game.frames(1);
    // He comes in from the right and she from beyond the left edge, so the two start on opposite
    // sides of their places.
    EXPECT_GT(man->getPositionX(), manRest.x * 1.5f);
    EXPECT_LT(girl->getPositionX(), 0);
    game.advance(1.0);
    EXPECT_NEAR(man->getPositionX(), manRest.x, 0.5);
    EXPECT_LT(girl->getPositionX(), 0);  // the bride waits a second
    game.advance(1.0);
    EXPECT_NEAR(girl->getPositionX(), girlRest.x, 0.5);
    // Compared exactly, unlike x: the slide is horizontal and must leave the height untouched.
    EXPECT_EQ(man->getPositionY(), manRest.y);
    EXPECT_EQ(girl->getPositionY(), girlRest.y);
}

TEST_F(TitleScreenTest, TitleDropsAfterTwoSecondsThenBobs) {
    std::vector<Node*> files;
    for (Node* child : title->getChildren()) {
        // The title's own scene file hangs beside the front one; it is told apart by the name
        // "root" and by not being front.
        if (child != front && child->getName() == "root") files.push_back(child);
    }
    ASSERT_EQ(files.size(), 1u);
    Node* titleFile = files[0];
    const Vec2 above(384, 1024 + 512);
    // Works out to 921.6 + 512 - 160 = 1273.6, so the drop from 1536 covers 262.4.
    const Vec2 rest(384, 0.9f * 1024 + 512 - 160);
    game.advance(1.9);
    EXPECT_EQ(titleFile->getPosition(), above);
    // Waiting for the arrival itself, not for a fixed time, lines up the one-second samples below
    // with the bob's turning points: about 1248.6, 1298.6, then 1248.6 again.
    ASSERT_TRUE(advanceUntil([&] { return std::abs(titleFile->getPositionY() - rest.y) < 0.5f; }, 0.7));
    EXPECT_FLOAT_EQ(titleFile->getPositionX(), rest.x);
    game.advance(1.0);
    EXPECT_NEAR(titleFile->getPositionY(), rest.y - 25, 1);
    game.advance(1.0);
    EXPECT_NEAR(titleFile->getPositionY(), rest.y + 25, 1);
    game.advance(1.0);
    EXPECT_NEAR(titleFile->getPositionY(), rest.y - 25, 1);
}

TEST_F(TitleScreenTest, BalloonsAppearAfterTwoSecondsAndTheLastTwoPulse) {
    game.frames(1);
    for (const char* name : {"qiqiu1_start", "qiqiu2_start", "qiqiu3_start"})
        EXPECT_FALSE(frontNode(name)->isVisible());
    game.advance(1.9);
    EXPECT_FALSE(frontNode("qiqiu3_start")->isVisible());
    // Crosses the two-second mark: one frame + 1.9 s + 0.1 s comes to about 2.02 s.
    game.advance(0.1);
    for (const char* name : {"qiqiu1_start", "qiqiu2_start", "qiqiu3_start"})
        EXPECT_TRUE(frontNode(name)->isVisible());
    // Over one second the second and third balloons swing between 1.1 and 0.9; the first stays.
    const float firstScale = frontNode("qiqiu1_start")->getScale();
    // Start values lie outside the expected swing, so the first sample replaces both. The two
    // balloons share them, which holds both to the same limits.
    float low = 10, high = 0;
    for (int frame = 0; frame < 60; ++frame) {
        game.frames(1);
        for (const char* name : {"qiqiu2_start", "qiqiu3_start"}) {
            low = std::min(low, frontNode(name)->getScale());
            high = std::max(high, frontNode(name)->getScale());
        }
        EXPECT_EQ(frontNode("qiqiu1_start")->getScale(), firstScale);
    }
    EXPECT_NEAR(high, 1.1f, 0.005);
    EXPECT_NEAR(low, 0.9f, 0.005);
}

TEST_F(TitleScreenTest, ConfettiBurstsEverySecondFromOneSideOrTheOther) {
    // Just past the second burst: one starts at 1 s and one at 2 s, and the first is still
    // falling.
    game.advance(2.05);
    std::vector<platform::ParticleSystem*> bursts = childrenOf<platform::ParticleSystem>(title);
    EXPECT_EQ(bursts.size(), 2u);
    for (platform::ParticleSystem* burst : bursts) {
        // The sign of x tells the side: a burst sits 50 beyond an edge, at -50 or at 818.
        const bool fromLeft = burst->getPositionX() < 0;
        EXPECT_EQ(burst->getPositionX(), fromLeft ? -50.0f : 768.0f + 50);
        EXPECT_FLOAT_EQ(burst->getScaleX(), fromLeft ? -1.0f : 1.0f);  // mirrored on the left
        // The height may be anywhere in a band one window tall, from mid-window (512) up to but
        // not including 1536.
        EXPECT_GE(burst->getPositionY(), 512);
        EXPECT_LT(burst->getPositionY(), 1024 + 512);
        ASSERT_NE(burst->getTexture(), nullptr);
    }
}

TEST_F(TitleScreenTest, ABurstGoesOnceItsPiecesHaveFallen) {
    game.advance(1.05);
    std::vector<platform::ParticleSystem*> bursts = childrenOf<platform::ParticleSystem>(title);
    ASSERT_EQ(bursts.size(), 1u);
    // Holds a reference of its own, so the burst can still be asked for its parent after the title
    // has let it go.
    platform::RefPtr<platform::ParticleSystem> first(bursts[0]);
    game.advance(5.0);
    EXPECT_EQ(first->getParent(), nullptr);
    game.advance(55.0);  // a minute of title in all
    // About 60 bursts have started by now, one a second; a handful left shows that old ones are
    // removed as new ones come.
    const std::size_t alive = childrenOf<platform::ParticleSystem>(title).size();
    EXPECT_GE(alive, 1u);
    EXPECT_LE(alive, 4u) << "no more than the bursts of the last few seconds";
}

// Each parameter is a window size in pixels, width first and then height.
class LogoSizeTest : public testing::TestWithParam<std::vector<int>> {};

TEST_P(LogoSizeTest, LogoCoversTheWindow) {
    const int width = GetParam()[0], height = GetParam()[1];
    testsupport::GameHarness::Options options;
    options.width = width;
    options.height = height;
    testsupport::GameHarness game(options);
    ASSERT_TRUE(game.boot());
    // One frame is enough to look at the logo, which gives way to the title after about a second
    // and a half.
    game.frames(1);
    auto logos = childrenOf<game::LogoMediator>(game::GameUiLayer::getInstance());
    ASSERT_EQ(logos.size(), 1u);
    auto sprites = childrenOf<platform::Sprite>(logos[0]);
    ASSERT_EQ(sprites.size(), 1u);
    // The larger ratio leaves no gap and lets the other direction overflow. For 600 x 1200 the
    // ratios are 0.9375 and 1.25, so 1.25 wins and a 640-wide picture becomes 800 wide; 1200 x
    // 1024 gives 1.875.
    const float expected = std::max(width / 640.0f, height / 960.0f);
    EXPECT_FLOAT_EQ(sprites[0]->getScale(), expected);
    EXPECT_EQ(sprites[0]->getPosition(), Vec2(width / 2.0f, height / 2.0f));
}

// Wider than 2:3 fills the width, narrower fills the height.
INSTANTIATE_TEST_SUITE_P(Windows, LogoSizeTest,
                         testing::Values(std::vector<int>{1200, 1024}, std::vector<int>{600, 1200},
                                         std::vector<int>{768, 1024}));

}  // namespace
