// The background layer's 0.3 s ticks (sparkle, stars, petals, ribbons, praise) and the Back key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/bridge/ADManager.h"
#include "game/core/GameBgLayer.h"
#include "game/core/GameData.h"
#include "game/support/JavaCallRecorder.h"
#include "game/support/TestPictures.h"
#include "platform/app/Director.h"
#include "platform/audio/RecordingAudioPlayer.h"
#include "platform/base/Random48.h"
#include "platform/java/JavaBridge.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "support/GameHarness.h"

using game::GameBgLayer;
using game::GameData;
using platform::Node;
using platform::Random48;

namespace {

// Makes the layer's random effects predictable by seeding the shared generator and repeating the
// same draws on a separate one. The fixture puts the single shared layer into the running scene,
// so advancing the clock runs its ticks, and it records sounds and Java calls instead of carrying
// them out. Some tests set a switch or a counter and wait for a tick, while others call an add
// method directly. The expected values depend on the order of the draws, so a draw added, removed
// or moved in the layer changes them.
constexpr uint64_t kSeed = 42;

class GameBgLayerTest : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        for (const char* picture : {"show_hongtan_light.png", "starbgeffect.png", "stareffect.png",
                                    "huaban_jiejing.png", "caidai1.png", "caidai2.png", "caidai3.png"}) {
            gametest::addTestPicture(picture);
        }
        platform::AudioPlayer::setInstance(&audio);
        platform::JavaBridge::setInstance(&java);
        // The layer is a singleton and may still carry children and switches from earlier use, so
        // it is emptied before it enters the scene.
        layer->removeAllChildren();
        layer->switchEffectsOff();
        // At zero the praise check has nothing to do; a praise would also draw from the generator
        // and shift the numbers the tests predict.
        GameData::getInstance()->setMakeDressNum(0);
        // Seeding comes after the other set-up, so nothing drawn there can use up numbers of the
        // sequence.
        Random48::shared().setSeed(kSeed);
        scene()->addChild(layer);
    }
    void TearDown() override {
        GameFixture::TearDown();
        layer->removeAllChildren();
        layer->switchEffectsOff();
        // Both recorders are fixture members, so the global pointers to them are cleared before
        // they are destroyed.
        platform::AudioPlayer::setInstance(nullptr);
        platform::JavaBridge::setInstance(nullptr);
    }
    // Finds effects by exact picture name, in child order. The pointers are borrowed: an effect
    // removes itself when it ends, so tests search again to see whether it has gone and do not
    // touch the old pointer.
    std::vector<Node*> childrenShowing(const std::string& picture) const {
        std::vector<Node*> found;
        for (Node* child : layer->getChildren()) {
            if (child->getPictureName() == picture) found.push_back(child);
        }
        return found;
    }

    GameBgLayer* layer = GameBgLayer::getInstance();
    platform::RecordingAudioPlayer audio;
    gametest::JavaCallRecorder java;
};

TEST_F(GameBgLayerTest, WithEverySwitchOffATickOnlyChecksThePraise) {
    advance(0.3);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    EXPECT_TRUE(audio.getLines().empty());
    // The generator was not touched.
    EXPECT_EQ(Random48::shared().next(), Random48(kSeed).next());
}

TEST_F(GameBgLayerTest, TicksComeEvery0Point3Seconds) {
    layer->setIsShan(true);
    advance(0.25);
    EXPECT_EQ(childrenShowing("show_hongtan_light.png").size(), 0u);
    advance(0.05);
    EXPECT_EQ(childrenShowing("show_hongtan_light.png").size(), 1u);
}

TEST_F(GameBgLayerTest, SparkleFlashesAtARandomPointAndGoes) {
    // The first draw gives x and the second y, so the copy must draw in that order too.
    Random48 expected(kSeed);
    const float x = static_cast<float>(expected.nextMod(768));
    const float y = static_cast<float>(expected.nextMod(1024));
    layer->addShan();
    std::vector<Node*> sparkles = childrenShowing("show_hongtan_light.png");
    ASSERT_EQ(sparkles.size(), 1u);
    Node* sparkle = sparkles[0];
    EXPECT_EQ(sparkle->getPosition(), platform::Vec2(x, y));
    EXPECT_EQ(sparkle->getLocalZOrder(), 1);
    EXPECT_EQ(sparkle->getOpacity(), 0);
    // The flash is fully visible at 0.1 s and has left the layer by 0.22 s.
    advance(0.1);
    EXPECT_EQ(sparkle->getOpacity(), 255);
    advance(0.12);
    EXPECT_TRUE(childrenShowing("show_hongtan_light.png").empty());
}

TEST_F(GameBgLayerTest, StarsComeInPairsOfPicturesAndMayBeNone) {
    // Find seeds for which the star count is 0 and 2, to see both.
    for (int wanted : {0, 2}) {
        // The first draw modulo 3 is the star count, so trying seeds upwards from 1 finds one for
        // each wanted count.
        uint64_t seed = 1;
        while (Random48(seed).nextMod(3) != wanted) ++seed;
        Random48::shared().setSeed(seed);
        layer->addXing();
        EXPECT_EQ(childrenShowing("starbgeffect.png").size(), static_cast<std::size_t>(wanted))
            << "seed " << seed;
        EXPECT_EQ(childrenShowing("stareffect.png").size(), static_cast<std::size_t>(wanted))
            << "seed " << seed;
        // Empties the layer so that each round counts only its own stars.
        layer->removeAllChildren();
    }
}

TEST_F(GameBgLayerTest, StarGrowsThenTurnsAndFadesAway) {
    // A seed that gives exactly one star makes the first match of each picture the only one.
    uint64_t seed = 1;
    while (Random48(seed).nextMod(3) != 1) ++seed;
    Random48 expected(seed);
    // Skips the draw that chose the star count; the next one decides the star's speed.
    expected.next();
    // The remainder 0 to 29 becomes 1.0 to 3.9 seconds; a remainder of 17 gives 2.7. The checks
    // below are fractions of this time, so they hold for whatever value is drawn.
    const float d = static_cast<float>(expected.nextMod(30) + 10) / 10.0f;
    Random48::shared().setSeed(seed);
    layer->addXing();
    Node* back = childrenShowing("starbgeffect.png").at(0);
    Node* front = childrenShowing("stareffect.png").at(0);
    EXPECT_EQ(back->getPosition(), front->getPosition());
    EXPECT_FLOAT_EQ(front->getScale(), 0);
    advance(0.9 * d);
    EXPECT_NEAR(back->getScale(), 1, 0.01);  // the small scale on a design-sized window
    EXPECT_LT(front->getScale(), 1);
    // The clock is now at 1.8 d. The front star began to turn at d, so it has done 0.8 of 180
    // degrees, which is 144.
    advance(0.9 * d);
    EXPECT_TRUE(childrenShowing("starbgeffect.png").empty());
    EXPECT_NEAR(front->getRotation(), 144, 10);  // 80 % into its turn while it fades
    // Reaches 2 d plus 0.05 s of slack, when the front star must be gone as well.
    advance(0.2 * d + 0.05);
    EXPECT_TRUE(childrenShowing("stareffect.png").empty());
}

TEST_F(GameBgLayerTest, PetalFallsFromTheTopEdgeToTheBottomAndGoes) {
    // The petal's draws come in the order start x, duration of 3 to 5 seconds, sideways drift, and
    // direction, where an odd number means left.
    Random48 expected(kSeed);
    const float x = static_cast<float>(expected.nextMod(768));
    const int seconds = expected.nextMod(3) + 3;
    const float drift = static_cast<float>(expected.nextMod(768));
    // The target is not clamped to the window: from x = 100 a drift of 500 to the left ends at
    // -400.
    const float targetX = expected.next() % 2 == 1 ? x - drift : x + drift;
    layer->addMegiGui();
    Node* petal = childrenShowing("huaban_jiejing.png").at(0);
    EXPECT_EQ(petal->getPosition(), platform::Vec2(x, 1024));
    EXPECT_EQ(petal->getLocalZOrder(), 0);
    // Stops just short of the end, because the petal removes itself on arrival and could not be
    // read then.
    advance(seconds - 0.05);
    EXPECT_GT(petal->getPositionY(), 0);
    // The tolerance is the distance still to go in the last 0.05 s plus one point: a drift of 600
    // over 3 seconds leaves 10, so 11 is allowed.
    EXPECT_NEAR(petal->getPositionX(), targetX, drift * 0.05f / static_cast<float>(seconds) + 1);
    advance(0.05);
    EXPECT_TRUE(childrenShowing("huaban_jiejing.png").empty());
}

TEST_F(GameBgLayerTest, RibbonPictureIsOneOfThree) {
    Random48 expected(kSeed);
    const std::string picture = "caidai" + std::to_string(expected.nextMod(3) + 1) + ".png";
    layer->addCaiDai();
    EXPECT_EQ(childrenShowing(picture).size(), 1u);
}

TEST_F(GameBgLayerTest, PraisePlaysAtTheTickAfterTheSeventhItem) {
    GameData::getInstance()->setMakeDressNum(6);
    advance(0.3);
    EXPECT_TRUE(audio.getLines().empty());
    GameData::getInstance()->setMakeDressNum(7);
    // The tick at six items drew nothing, so the voice is chosen by the first draw after the seed,
    // giving a number from 1 to 4.
    Random48 expected(kSeed);
    const std::string voice = "dialog" + std::to_string(expected.nextMod(4) + 1) + ".mp3";
    advance(0.3);
    ASSERT_EQ(audio.getLines().size(), 1u);
    EXPECT_NE(audio.getLines()[0].find(voice), std::string::npos) << audio.getLines()[0];
    // Going back to zero starts the count anew and keeps the next tick from praising again.
    EXPECT_EQ(GameData::getInstance()->getMakeDressNum(), 0);
}

TEST_F(GameBgLayerTest, PraisePlaysWhenTwoItemsWithinOneTickPassTheSeventh) {
    // The count jumps past 7 between ticks, so a check for exactly 7 would miss it; the praise
    // must come at 7 or more.
    GameData::getInstance()->setMakeDressNum(8);  // 6, then two taps before the next tick
    advance(0.3);
    EXPECT_EQ(audio.getLines().size(), 1u);
    EXPECT_EQ(GameData::getInstance()->getMakeDressNum(), 0);
}

TEST_F(GameBgLayerTest, BackKeyReleaseAsksForTheExitAlert) {
    GameBgLayer::getInstance()->setOnBack([] { game::ADManager::showAlert(); });  // as the game installs it
    auto& dispatcher = platform::Director::getInstance().getEventDispatcher();
    // The flag is true for a press and false for a release; neither pressing Back nor releasing
    // another key may raise the alert.
    dispatcher.dispatchKey(platform::KeyCode::Back, true);
    EXPECT_TRUE(java.calls.empty());
    dispatcher.dispatchKey(platform::KeyCode::Enter, false);
    EXPECT_TRUE(java.calls.empty());
    dispatcher.dispatchKey(platform::KeyCode::Back, false);
    EXPECT_EQ(java.calls, std::vector<std::string>{"showMessage"});
}

TEST_F(GameBgLayerTest, BackgroundPictureCoversTheWindowAtItsCentre) {
    gametest::addTestPicture("back_mask.jpg", 768, 1024);
    platform::Director::getInstance().setWinSize(platform::Size(1536, 1024));
    layer->setBg("back_mask.jpg");
    Node* background = childrenShowing("back_mask.jpg").at(0);
    // The width needs 1536 / 768 = 2 and the height 1024 / 1024 = 1; the larger factor is used for
    // both, so no edge stays bare.
    EXPECT_FLOAT_EQ(background->getScale(), 2);
    EXPECT_EQ(background->getPosition(), platform::Vec2(768, 512));
}

}  // namespace
