// The street: the drift and its end, the sky at a third, swipes, the position
// remembered at the end of a mushroom press, each mushroom's stage, and the
// closed-shop notice.
#include <gtest/gtest.h>

#include <vector>

#include "game/app/SceneType.h"
#include "game/core/GameBgLayer.h"
#include "game/screens/NoOpenMediator.h"
#include "game/screens/StreetFixture.h"
#include "platform/ui/TableView.h"

using platform::Node;
using platform::Vec2;

namespace {

class StreetTest : public gametest::StreetFixture {
protected:
    float streetX() const { return street->getTableView()->getContainer()->getPositionX(); }
    float skyX() const { return street->getReaderUIBgNode()->getPositionX(); }
    float minX() const { return street->getTableView()->minContainerOffset().x; }
    Node* mushroom(int tag) const {
        for (Node* child : street->getStreetNode()->getChildren()) {
            if (child->getName() == "mogu_jiejing" && child->getTag() == tag) return child;
        }
        return nullptr;
    }
    // Stops the drift and scrolls so that the mushroom stands in the middle of the window.
    void bringIntoView(Node* shroom) {
        ASSERT_NE(shroom, nullptr);
        street->setIsAutoStreet(true);
        street->getTableView()->getContainer()->stopAllActions();
        const float x = shroom->getParent()->convertToWorldSpace(shroom->getPosition()).x - streetX();
        street->getTableView()->setContentOffset(Vec2(384 - x, 0));
    }
    game::NoOpenMediator* notice() const {
        return gametest::firstChildOf<game::NoOpenMediator>(game::GameUiLayer::getInstance());
    }
};

TEST_F(StreetTest, TheStreetDriftsLeftAtFiftyUnitsASecondWithTheSkyAtAThird) {
    enterStreet();
    const float start = streetX();
    game.advance(2.0);
    EXPECT_NEAR(start - streetX(), 100, 6);
    EXPECT_NEAR(skyX(), streetX() / 3, 0.3);  // the sky may be a frame behind
}

TEST_F(StreetTest, TheDriftStopsAtTheStreetsEnd) {
    enterStreet();
    EXPECT_FLOAT_EQ(minX(), 768 - street->getStreetWidth());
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
    EXPECT_LT(left, -250);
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
    const Case cases[] = {
        {1, 0, game::SCENE_HAIRMASK1},     {2, 0, game::SCENE_MASK},       {3, 0, game::SCENE_DRESSUP},
        {4, 2, game::SCENE_FRIENDDRESSUP}, {5, 0, game::SCENE_MANDRESSUP}, {6, 0, game::SCENE_SHOW},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        game::GameData::getInstance()->setTaskNum(c.task);
        enterStreet();
        bringIntoView(mushroom(c.tag));
        game.clearRecords();
        tapNode(mushroom(c.tag));
        EXPECT_TRUE(heardEffect("mogu.mp3"));
        ASSERT_NE(loader(), nullptr);
        EXPECT_EQ(loader()->getLoaderType(), c.stage);
        EXPECT_EQ(game::GameData::getInstance()->getStreetVec2(), Vec2(streetX(), 0));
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
    EXPECT_EQ(builtAt.x, remembered.x);
    const float from = streetX();
    game.advance(1.0);
    EXPECT_NEAR(from - streetX(), 50, 6);
}

TEST_F(StreetTest, ATouchBeginningOffAMushroomIsNotRemembered) {
    enterStreet();
    game.drag(600, 500, 300, 500, 0.5);
    game.advance(1.0);
    EXPECT_EQ(game::GameData::getInstance()->getStreetVec2(), Vec2(0, 0));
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
    tapNode(phone->getReaderUINode()->getChildByName("phone_jiejing"));
    EXPECT_FALSE(phonePanel->isVisible());
    ASSERT_NE(notice(), nullptr);

    tapNode(notice()->getReaderUINode()->getChildByName("goBtn"));
    EXPECT_EQ(notice(), nullptr);
    EXPECT_EQ(game::GameUiLayer::getInstance()->getDimBackground(), nullptr);
    game.advance(0.5);
    EXPECT_EQ(loader(), nullptr);
}

}  // namespace
