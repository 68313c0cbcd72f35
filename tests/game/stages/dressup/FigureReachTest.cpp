// Where a garment is drawn is where the figures take it: an icon dropped on any
// edge of the drawn garment puts it on (one beyond its square is refused), and
// a tap anywhere on a worn accessory of the bride never takes it off. Measured
// from the worn pictures' drawn (opaque) pixels, for the bride, the bridesmaid
// and the groom, at a tablet, a tall phone and a large tablet window.
#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>

#include "game/app/GameMain.h"
#include "game/core/GameCoreLayer.h"
#include "game/core/GameData.h"
#include "game/core/GameOther.h"
#include "game/stages/dressup/DressUpPullOff.h"
#include "game/stages/dressup/FigureStageMediator.h"
#include "game/support/DrawnEdges.h"
#include "game/toolkit/DressIconMediator.h"
#include "platform/input/Touch.h"
#include "platform/scene/Sprite.h"
#include "support/GameHarness.h"

using game::DRESSTYPE;
using game::GameData;
using platform::Node;
using platform::Vec2;

namespace {

// Checks dressing by position in two ways. For drops, the tests hand the stage a made-up icon and
// touch and compare the slot it answers with; for taps and short drags, they send finger events
// through the harness and read the store afterwards. Both start from enter(), which writes the
// item numbers to GameData before it opens the figure's stage, so the worn pictures whose drawn
// edges supply the test points are already there. Stage, slots and pictures are looked up again by
// name rather than kept in the fixture.
struct Shape {
    int width, height;
};

// One row ties a category to the name of its slot under the figure's girl node. Here side serves
// only to find a point that must be refused: a value smaller than the stage's own square would put
// that point within reach and fail the check. Tests that only tap leave it 0.
struct Garment {
    DRESSTYPE type;
    const char* slot;
    int side;  // the drop square's side, in the slot's node units
};

enum class Figure { Bride, Bridesmaid, Groom };

// Slot names repeat between figures but their squares differ, so each figure needs its own table:
// "shoes" is 200 here and for the groom, but 300 for the bridesmaid.
const Garment kBride[] = {{game::DT_DRESS, "dress", 700},       {game::DT_EARRING, "earring", 100},
                          {game::DT_NECKLACE, "necklace", 100}, {game::DT_HEADWEAR, "headwear", 140},
                          {game::DT_TOUSHA, "tousha", 600},     {game::DT_SHOUTAO, "shoutao", 600},
                          {game::DT_SHOES, "shoes", 200}};
const Garment kBridesmaid[] = {
    {game::DT_FRIEND_DRESS, "dress", 300}, {game::DT_FRIEND_BAG, "bag", 200},
    {game::DT_FRIEND_COAT, "coat", 200},   {game::DT_FRIEND_PANTS, "pants", 400},
    {game::DT_FRIEND_SHOES, "shoes", 300}, {game::DT_FRIEND_SHOUCHI, "shouchi", 700}};
const Garment kGroom[] = {{game::DT_MAN_COAT, "coat", 300},   {game::DT_MAN_PANTS, "pants", 400},
                          {game::DT_MAN_SHOES, "shoes", 200}, {game::DT_MAN_SHOUCHI, "shouchi", 500},
                          {game::DT_MAN_TIE, "tie", 200},     {game::DT_MAN_WAITAO, "waitao", 500}};

class FigureReachTest : public testing::TestWithParam<Shape> {
protected:
    // The window size has to be known when the harness is constructed, so options() is static and
    // can be called from the initializer list, before any member exists.
    FigureReachTest() : game(options(GetParam())) {}
    static testsupport::GameHarness::Options options(Shape shape) {
        testsupport::GameHarness::Options o;
        o.width = shape.width;
        o.height = shape.height;
        return o;
    }
    void SetUp() override {
        ASSERT_TRUE(game.boot());
        game.advance(2.0);  // the title screen
    }

    // Changes to the figure's stage wearing one item of every category of `garments`.
    void enter(Figure figure, std::span<const Garment> garments) {
        // Any number but 0 counts as worn. The tap tests later compare against this same 2, so
        // change them together.
        for (const Garment& g : garments) GameData::getInstance()->setItemNum(g.type, 2);
        game::GameMain* flow = game::GameMain::getInstance();
        switch (figure) {
            case Figure::Bride:
                flow->onDressUp();
                break;
            case Figure::Bridesmaid:
                GameData::getInstance()->setTaskNum(1);
                flow->onFriendDressup();
                break;
            case Figure::Groom:
                flow->onManDressUp();
                break;
        }
        game.advance(3.1);  // the curtain, then the buttons' slide-in
        ASSERT_NE(stage(), nullptr);
    }
    // Null when the current UI node is not a figure's stage, which is how enter() notices that the
    // change of stage did not happen.
    game::FigureStageMediator* stage() const {
        return dynamic_cast<game::FigureStageMediator*>(game::GameCoreLayer::getInstance()->getUINode());
    }
    Node* slot(const char* name) const { return stage()->getGirl()->getChildByName(name); }
    // The first child of the slot, or null if the slot is missing, empty or holds something other
    // than a sprite. The tap test reads null as "nothing worn".
    const platform::Sprite* worn(const char* name) const {
        Node* s = slot(name);
        return s && !s->getChildren().empty() ? dynamic_cast<platform::Sprite*>(s->getChildren().front())
                                              : nullptr;
    }
    // Asks the stage directly which slot would take the drop, without sending finger events. The
    // icon and the touch are held by RefPtr only for the length of the call.
    Node* dropAt(DRESSTYPE type, const Vec2& world) {
        platform::RefPtr<game::DressIconMediator> icon(game::DressIconMediator::create());
        icon->setDressType(type);
        icon->setNum(1);
        platform::RefPtr<platform::Touch> touch(platform::Touch::create(7, world));
        return stage()->decodeDropGire(touch.get(), icon.get());
    }
    // A drop beyond the square's reach of the slot's rectangle, to the left of it.
    Vec2 beyondReach(const Garment& g) const {
        Node* s = slot(g.slot);
        // The square reaches half its side from the release point, so the point lies that far,
        // plus 2 units of margin, left of the slot's left edge at mid-height. For the earring's
        // 100 that is 50 + 2 = 52 node units, multiplied by the scale because the edge is already
        // in world coordinates.
        const Vec2 scale = game::GameOther::getNodeToParentScale(s);
        const Vec2 left = s->convertToWorldSpace(Vec2(0, s->getContentSize().height / 2));
        return Vec2(left.x - (static_cast<float>(g.side) / 2 + 2) * scale.x, left.y);
    }
    void expectDropsOnTheDrawnEdgesTaken(Figure figure, std::span<const Garment> garments) {
        enter(figure, garments);
        for (const Garment& g : garments) {
            SCOPED_TRACE(g.slot);
            const platform::Sprite* picture = worn(g.slot);
            ASSERT_NE(picture, nullptr);
            for (const Vec2& edge : gametest::drawnEdges(*picture)) {
                SCOPED_TRACE(testing::Message() << "at " << edge.x << ", " << edge.y);
                // Compares with the garment's own slot, not just with non-null, so an answer
                // naming a neighbouring slot fails too.
                EXPECT_EQ(dropAt(g.type, edge), slot(g.slot));
            }
            EXPECT_EQ(dropAt(g.type, beyondReach(g)), nullptr);
        }
    }

    testsupport::GameHarness game;
};

TEST_P(FigureReachTest, TheBrideTakesADropOnAnyEdgeOfWhereAGarmentIsDrawn) {
    expectDropsOnTheDrawnEdgesTaken(Figure::Bride, kBride);
}

TEST_P(FigureReachTest, TheBridesmaidTakesADropOnAnyEdgeOfWhereAGarmentIsDrawn) {
    expectDropsOnTheDrawnEdgesTaken(Figure::Bridesmaid, kBridesmaid);
}

TEST_P(FigureReachTest, TheGroomTakesADropOnAnyEdgeOfWhereAGarmentIsDrawn) {
    expectDropsOnTheDrawnEdgesTaken(Figure::Groom, kGroom);
}

TEST_P(FigureReachTest, ATapOnAnyEdgeOfAWornAccessoryLeavesItOn) {
    const Garment accessories[] = {{game::DT_EARRING, "earring", 0},
                                   {game::DT_NECKLACE, "necklace", 0},
                                   {game::DT_HEADWEAR, "headwear", 0},
                                   {game::DT_SHOES, "shoes", 0},
                                   {game::DT_SHOUTAO, "shoutao", 0}};
    enter(Figure::Bride, accessories);
    for (const Garment& g : accessories) {
        SCOPED_TRACE(g.slot);
        const platform::Sprite* picture = worn(g.slot);
        ASSERT_NE(picture, nullptr);
        // The item is not put back between taps, so one tap that takes it off also fails the
        // checks for the edges after it.
        for (const Vec2& edge : gametest::drawnEdges(*picture)) {
            SCOPED_TRACE(testing::Message() << "at " << edge.x << ", " << edge.y);
            game.touchDown(edge);
            game.frames(1);
            game.touchUp(edge);
            game.frames(1);
            // The stored number and the picture on the figure are checked separately, as either
            // could change without the other.
            EXPECT_EQ(GameData::getInstance()->getItemNum(g.type), 2);
            EXPECT_NE(worn(g.slot), nullptr);
        }
    }
}

TEST_P(FigureReachTest, APressThatMovesLessThanATapTakesNothingOffWhateverTheSlotsSize) {
    const Garment earrings[] = {{game::DT_EARRING, "earring", 0}};
    enter(Figure::Bride, earrings);
    // A slot measured from its centre point alone: only the tap rule keeps the earrings on.
    slot("earring")->setContentSize(platform::Size(0, 0));
    // Dresses the slot again after its resize, and before the edge is measured, so that the edge
    // belongs to the picture worn on the zero-size slot.
    stage()->addDressUpDress(game::DT_EARRING);
    const Vec2 edge = gametest::drawnEdges(*worn("earring"))[0];
    // World units per design unit. Travel is multiplied by it so that each press covers the same
    // design distance in every window: at a scale of 1.5, a travel of 60 moves the finger 90 world
    // units.
    const float unit = game::GameOther::getNodeToParentScale(slot("earring")).x;
    const struct {
        float travel;  // design units, outward
        bool staysOn;
    } presses[] = {{0, true}, {game::GameOther::kTapTravel - 2, true}, {60, false}};
    for (const auto& press : presses) {
        SCOPED_TRACE(press.travel);
        // The longest press empties the slot, so each case first restores the number and then
        // redraws the slot from it. This keeps the cases independent of their order.
        GameData::getInstance()->setEarringNum(2);
        stage()->addDressUpDress(game::DT_EARRING);
        const Vec2 to(edge.x - press.travel * unit, edge.y);
        game.touchDown(edge);
        game.frames(1);
        game.touchMove(to);
        game.frames(1);
        game.touchUp(to);
        game.frames(1);
        // 0 in the store means that nothing of the category is worn.
        EXPECT_EQ(GameData::getInstance()->getEarringNum(), press.staysOn ? 2 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, FigureReachTest,
                         testing::Values(Shape{768, 1024}, Shape{1080, 2340}, Shape{1536, 2048}),
                         [](const testing::TestParamInfo<Shape>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, hence the "x", as in "768x1024".
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace

namespace {

// The points a player reported on the tablet window (top-left pixels): her left ear, a glove's
// fingers and the tiara's edge.
TEST(FigureReachOnTablet, EarringsDroppedOnHerEarGoOnAndTapsOnHerAccessoriesLeaveThemOn) {
    testsupport::GameHarness game;
    ASSERT_TRUE(game.boot());
    game.advance(2.0);
    GameData* data = GameData::getInstance();
    // She starts without earrings, so the drop is tried on an empty slot, while the tiara and
    // gloves are worn from the start.
    data->setEarringNum(0);
    data->setHeadWearNum(1);
    data->setShoutaoNum(1);
    game::GameMain::getInstance()->onDressUp();
    game.advance(3.1);
    auto* stage = dynamic_cast<game::FigureStageMediator*>(game::GameCoreLayer::getInstance()->getUINode());
    ASSERT_NE(stage, nullptr);
    // Touch takes world points with y pointing up, so the reported 259 from the top becomes 1024 -
    // 259 = 765. The taps further down go through game.tap, which takes the top-left pixels as
    // they are.
    const Vec2 leftEar(304, 1024 - 259);
    platform::RefPtr<game::DressIconMediator> icon(game::DressIconMediator::create());
    icon->setDressType(game::DT_EARRING);
    icon->setNum(1);
    platform::RefPtr<platform::Touch> drop(platform::Touch::create(7, leftEar));
    Node* slot = stage->decodeDropGire(drop.get(), icon.get());
    ASSERT_EQ(slot, stage->getGirl()->getChildByName("earring"));
    // The drop check only names the slot. The earrings are put on here by hand, number first and
    // then the picture, so that the first tap below, at the same ear point, meets a worn pair.
    data->setEarringNum(1);
    stage->addDressUpDress(game::DT_EARRING);

    const struct {
        DRESSTYPE type;
        float x, y;
    } taps[] = {{game::DT_EARRING, 304, 259}, {game::DT_SHOUTAO, 274, 534}, {game::DT_HEADWEAR, 310, 60}};
    for (const auto& t : taps) {
        SCOPED_TRACE(t.type);
        game.tap(t.x, t.y);
        game.frames(2);
        EXPECT_EQ(data->getItemNum(t.type), 1);
    }
}

}  // namespace
