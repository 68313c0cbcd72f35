// The street: the drift and its end, the sky at a third, swipes, the position
// remembered at the end of a mushroom press, each mushroom's stage, and the
// closed-shop notice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/app/SceneType.h"
#include "game/core/GameBgLayer.h"
#include "game/core/GameOther.h"
#include "game/screens/NoOpenMediator.h"
#include "game/screens/StreetFixture.h"
#include "platform/ui/TableView.h"

using platform::Node;
using platform::Vec2;

namespace {

// Drives the street through the fixture's enterStreet() and judges it by the container's x, the
// sky's x, the saved position, the recorded sounds and whether a loader has appeared. Scrolling
// tests compare streetX() before and after some game time. Mushroom tests call bringIntoView()
// first, since a drifting street would carry the target away, and then tap or drag at its centre.
// Each enterStreet() sets street and phone anew, so nodes have to be looked up again after it.
class StreetTest : public gametest::StreetFixture {
protected:
    explicit StreetTest(int width = 768, int height = 1024) : StreetFixture(width, height) {}
    float streetX() const { return street->getTableView()->getContainer()->getPositionX(); }
    float skyX() const { return street->getReaderUIBgNode()->getPositionX(); }
    float minX() const { return street->getTableView()->minContainerOffset().x; }
    // The mushrooms share one name, so the tag tells them apart; null when no child carries it.
    Node* mushroom(int tag) const {
        for (Node* child : street->getStreetNode()->getChildren()) {
            if (child->getName() == "mogu_jiejing" && child->getTag() == tag) return child;
        }
        return nullptr;
    }
    // Stops the drift and scrolls so that the mushroom stands in the middle of the window.
    void bringIntoView(Node* shroom) {
        // A failed assert leaves only this helper: the calling test runs on.
        ASSERT_NE(shroom, nullptr);
        // True is the state a touch leaves behind, in which the street no longer drifts by itself.
        street->setIsAutoStreet(true);
        // A drift action still running would move the container again after the offset is set
        // below.
        street->getTableView()->getContainer()->stopAllActions();
        // Taking off the container's own x gives the place along the street whatever the present
        // scroll. A mushroom at world x 900 with the container at -500 lies at 1400; in a 768
        // window the offset becomes 384 - 1400 = -1016.
        const float x = shroom->getParent()->convertToWorldSpace(shroom->getPosition()).x - streetX();
        const float middle = game::GameOther::getWindowSize().width / 2;
        street->getTableView()->setContentOffset(Vec2(middle - x, 0));
    }
    game::NoOpenMediator* notice() const {
        return gametest::firstChildOf<game::NoOpenMediator>(game::GameUiLayer::getInstance());
    }
};

TEST_F(StreetTest, TheStreetDriftsLeftAtFiftyUnitsASecondWithTheSkyAtAThird) {
    enterStreet();
    const float start = streetX();
    game.advance(2.0);
    // Two seconds at 50 units make 100; the 6 allowed are about seven frames of drift.
    EXPECT_NEAR(start - streetX(), 100, 6);
    // One frame of drift is 50 / 60, about 0.83 units, and a third of that is 0.28, just inside
    // the tolerance.
    EXPECT_NEAR(skyX(), streetX() / 3, 0.3);  // the sky may be a frame behind
}

TEST_F(StreetTest, TheDriftStopsAtTheStreetsEnd) {
    enterStreet();
    // At the lowest offset the street's right edge meets the window's right edge.
    EXPECT_FLOAT_EQ(minX(), 768 - street->getStreetWidth());
    // The next street starts from the saved offset, 12 units short of the end. At 50 units a
    // second that takes about a quarter of a second, so the drift has ended well within the second
    // waited below.
    game::GameData::getInstance()->setStreetVec2(Vec2(minX() + 12, 0));
    enterStreet();
    game.advance(1.0);
    EXPECT_GE(streetX(), minX() - 0.01f);
    EXPECT_LT(streetX(), minX() + 5);
    const float stopped = streetX();
    game.advance(1.0);
    EXPECT_EQ(streetX(), stopped);
}

TEST_F(StreetTest, TheFirstTouchStopsTheDriftAndSwipesCarryTheSkyAtAThird) {
    enterStreet();
    game.drag(600, 500, 300, 500, 0.5);  // off the mushrooms: the street only scrolls
    game.advance(2.0);
    EXPECT_TRUE(street->getIsAutoStreet());
    const float left = streetX();
    // The finger moves 300 units; 250 leaves some slack, and any drift before the touch only adds
    // to the distance.
    EXPECT_LT(left, -250);
    // Compared without the frame of lag allowed during the drift, because the street is at rest by
    // now.
    EXPECT_FLOAT_EQ(skyX(), left / 3);
    game.advance(1.0);
    EXPECT_EQ(streetX(), left);  // no more drift

    game.drag(200, 500, 400, 500, 0.5);
    game.advance(2.0);
    EXPECT_GT(streetX(), left + 150);
    EXPECT_FLOAT_EQ(skyX(), streetX() / 3);
}

TEST_F(StreetTest, EachMushroomOpensItsStage) {
    struct Case {
        int tag;
        int task;
        game::SCENETYPE stage;
    };
    // Shop 4 is the one row with a task: without one it shows the notice and no loader appears.
    const Case cases[] = {
        {1, 0, game::SCENE_HAIRMASK1},     {2, 0, game::SCENE_MASK},       {3, 0, game::SCENE_DRESSUP},
        {4, 2, game::SCENE_FRIENDDRESSUP}, {5, 0, game::SCENE_MANDRESSUP}, {6, 0, game::SCENE_SHOW},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        game::GameData::getInstance()->setTaskNum(c.task);
        enterStreet();
        bringIntoView(mushroom(c.tag));
        // Cleared after the street is entered, so the sound checked below can only come from this
        // tap.
        game.clearRecords();
        tapNode(mushroom(c.tag));
        EXPECT_TRUE(heardEffect("mogu.mp3"));
        ASSERT_NE(loader(), nullptr);
        EXPECT_EQ(loader()->getLoaderType(), c.stage);
        EXPECT_EQ(game::GameData::getInstance()->getStreetVec2(), Vec2(streetX(), 0));
        // Gives the change just started time to run before the next round asks for the street
        // again.
        game.advance(1.5);
    }
}

TEST_F(StreetTest, ASwipeFromAMushroomOpensNothingButItsEndIsRemembered) {
    enterStreet();
    bringIntoView(mushroom(3));
    const Vec2 at = game.screenCentre(*mushroom(3));
    game.clearRecords();
    game.drag(at.x, at.y, at.x - 250, at.y, 0.4);
    EXPECT_FALSE(heardEffect("mogu.mp3"));
    EXPECT_EQ(loader(), nullptr);
    const Vec2 remembered = game::GameData::getInstance()->getStreetVec2();
    EXPECT_EQ(remembered.x, streetX());

    // Back on the street later: it stands there and drifts on from there.
    enterStreet();
    // builtAt is read in the frame the new street is first seen, before the wait for the curtain,
    // so it can be compared exactly.
    EXPECT_EQ(builtAt.x, remembered.x);
    const float from = streetX();
    game.advance(1.0);
    EXPECT_NEAR(from - streetX(), 50, 6);
}

TEST_F(StreetTest, ATouchBeginningOffAMushroomIsNotRemembered) {
    enterStreet();
    game.drag(600, 500, 300, 500, 0.5);
    game.advance(1.0);
    // Zero is what the reset in SetUp stored, so finding it unchanged means that nothing was
    // saved.
    EXPECT_EQ(game::GameData::getInstance()->getStreetVec2(), Vec2(0, 0));
    EXPECT_FALSE(game::GameBgLayer::getInstance()->getIsShan());  // the street never saw the moves
}

TEST_F(StreetTest, MovingAMushroomPressOnAStreetShorterThanFiveWindowsSwitchesTheSparklesOn) {
    enterStreet();
    // The case rests on this: the street must be shorter than 5 * 768 = 3840 units.
    ASSERT_LT(street->getStreetWidth(), 5 * 768);
    bringIntoView(mushroom(2));
    const Vec2 at = game.screenCentre(*mushroom(2));
    EXPECT_FALSE(game::GameBgLayer::getInstance()->getIsShan());
    // Thirty units are far less than a swipe, so a small move during the press is enough.
    game.drag(at.x, at.y, at.x - 30, at.y, 0.2);
    EXPECT_TRUE(game::GameBgLayer::getInstance()->getIsShan());
}

TEST_F(StreetTest, TheLightsTakeTurnsTheLanternSwingsTheBalloonsBobAndTheMushroomsSpin) {
    enterStreet();
    Node* s = street->getStreetNode();
    const std::vector<Node*> three = {s->getChildByName("street_three_light_1"),
                                      s->getChildByName("street_three_light_2"),
                                      s->getChildByName("street_three_light_3")};
    const std::vector<Node*> two = {s->getChildByName("street_two_light_1"),
                                    s->getChildByName("street_two_light_2")};
    Node* lantern = s->getChildByName("street_rotation_light");
    Node* balloon = s->getChildByName("qiqiu");
    Node* shroom = mushroom(1);
    for (Node* node : {three[0], three[1], three[2], two[0], two[1], lantern, balloon, shroom}) {
        ASSERT_NE(node, nullptr);
    }
    const float balloonX = balloon->getPositionX();

    // Twelve seconds from the street's first frames: two rounds of the three lights, three of the pair.
    int litThree[3] = {0, 0, 0}, litTwo[2] = {0, 0}, crowdedFrames = 0;
    // The extremes start outside any real reading, so the first frame replaces them all.
    float lanternLow = 1e9f, lanternHigh = -1e9f, balloonLow = 1e9f, balloonHigh = -1e9f, turnedMost = 0;
    const int frames = 12 * 60;
    for (int frame = 0; frame < frames; ++frame) {
        game.frames(1);
        int lit = 0;
        for (int i = 0; i < 3; ++i) {
            litThree[i] += three[i]->isVisible();
            lit += three[i]->isVisible();
        }
        // Counts the frames in which more than one of the three lights, or both of the pair, are
        // lit.
        crowdedFrames += lit > 1 || (two[0]->isVisible() && two[1]->isVisible());
        for (int i = 0; i < 2; ++i) litTwo[i] += two[i]->isVisible();
        lanternLow = std::min(lanternLow, lantern->getRotation());
        lanternHigh = std::max(lanternHigh, lantern->getRotation());
        balloonLow = std::min(balloonLow, balloon->getPositionY());
        balloonHigh = std::max(balloonHigh, balloon->getPositionY());
        EXPECT_EQ(balloon->getPositionX(), balloonX);
        // Folds the angle into 0 to 360 before comparing: -90 becomes 270, and 725 becomes 5. A
        // mushroom that merely rocked a little to the right would never pass 300.
        turnedMost = std::max(turnedMost, std::fmod(shroom->getRotation() + 360, 360.0f));
    }
    EXPECT_LE(crowdedFrames, 6);  // a frame at a change of turn at most
    // With 720 frames each of the three lights should have 240 and each of the pair 360, give or
    // take 12 for the changes of turn.
    for (int count : litThree) EXPECT_NEAR(count, frames / 3, 12);
    for (int count : litTwo) EXPECT_NEAR(count, frames / 2, 12);
    EXPECT_NEAR(lanternHigh - lanternLow, 40, 1);
    EXPECT_NEAR(balloonHigh - balloonLow, 100, 1);
    EXPECT_GT(turnedMost, 300);  // round and round
}

TEST_F(StreetTest, TheBridesmaidsShopWithoutATaskShowsTheNoticeUntilGoIsTapped) {
    enterStreet();
    bringIntoView(mushroom(4));
    tapNode(mushroom(4));
    EXPECT_EQ(loader(), nullptr);
    ASSERT_NE(notice(), nullptr);
    EXPECT_NE(game::GameUiLayer::getInstance()->getDimBackground(), nullptr);

    // Touches elsewhere stay with the notice: the phone does not open.
    Node* phonePanel = phone->getReaderUINode()->getChildByName("bg");
    // With no notice up this tap would open the phone's panel, so the panel staying hidden shows
    // who took the touch.
    tapNode(phone->getReaderUINode()->getChildByName("phone_jiejing"));
    EXPECT_FALSE(phonePanel->isVisible());
    ASSERT_NE(notice(), nullptr);

    tapNode(notice()->getReaderUINode()->getChildByName("goBtn"));
    EXPECT_EQ(notice(), nullptr);
    EXPECT_EQ(game::GameUiLayer::getInstance()->getDimBackground(), nullptr);
    // Half a second more shows that the button only closes the notice and no stage follows late.
    game.advance(0.5);
    EXPECT_EQ(loader(), nullptr);
}

// The same street in a window of half the design size.
class HalfSizeStreetTest : public StreetTest {
protected:
    HalfSizeStreetTest() : StreetTest(384, 512) {}
};

TEST_F(HalfSizeStreetTest, TheDriftAndTheSwipeRuleAreMeasuredInDesignUnits) {
    enterStreet();
    const float start = streetX();
    game.advance(2.0);
    EXPECT_NEAR(start - streetX(), 50, 4);  // 50 units a second, at half a pixel each

    bringIntoView(mushroom(2));
    Vec2 at = game.screenCentre(*mushroom(2));
    // The limit lies between 80 and 120 units. Were it applied to pixels, these 60 would still
    // count as a tap and a loader would appear.
    game.drag(at.x, at.y, at.x - 60, at.y, 0.3);  // 120 units: a swipe
    EXPECT_EQ(loader(), nullptr);

    // The swipe has scrolled the street, so the mushroom is centred again and its screen point
    // read afresh.
    bringIntoView(mushroom(2));
    at = game.screenCentre(*mushroom(2));
    game.drag(at.x, at.y, at.x - 40, at.y, 0.3);  // 80 units: still a tap
    ASSERT_NE(loader(), nullptr);
    EXPECT_EQ(loader()->getLoaderType(), game::SCENE_MASK);
}

}  // namespace
