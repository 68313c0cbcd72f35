// The gift box: its prize picture, the closed box with turning rays, a tap
// that opens it in 0.4 s while further taps are swallowed, and the end at the
// next tap or 3 s after it opened, once, leading to the street.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/core/GameCoreLayer.h"
#include "game/core/GameUiLayer.h"
#include "game/screens/StreetMediator.h"
#include "game/stages/dressup/FriendDressUpFixture.h"
#include "game/stages/dressup/HeZiMediator.h"
#include "game/support/StageProbe.h"
#include "platform/scene/Sprite.h"

using game::HeZiMediator;
using platform::Node;

namespace {

// The rows check both number rules. A curtain's picture number is one above its num, so 2 gives
// curtain3_hezi.png and 1 gives curtain2_hezi.png, while bed, carpet, dresser and wardrobe keep
// their num, as bed 3 does in bed3_hezi.png.
TEST(HeZiPictureTest, EachKindShowsItsPictureAndTheCurtainTheNextOne) {
    struct Case {
        game::DRESSTYPE type;
        int num;
        const char* picture;
    };
    const Case cases[] = {
        {game::DT_JIAJU_BED, 3, "bed3_hezi.png"},
        {game::DT_JIAJU_CARPET, 2, "carpet2_hezi.png"},
        {game::DT_JIAJU_CURTAIN, 2, "curtain3_hezi.png"},
        {game::DT_JIAJU_CURTAIN, 1, "curtain2_hezi.png"},
        {game::DT_JIAJU_DRESSER, 3, "dresser3_hezi.png"},
        {game::DT_JIAJU_WARDROBE, 2, "wardrobe2_hezi.png"},
        {game::DT_FRIEND_BAG, 2, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(HeZiMediator::prizePicture(c.type, c.num), c.picture);
}

class HeZiTest : public gametest::FriendDressUpFixture {
protected:
    // The type is decoded before the box joins the UI layer, and one frame runs before the box is
    // handed back. The pointer is only good while the box is up, so tests that end the box ask
    // giftBox() afterwards.
    HeZiMediator* showBox(game::DRESSTYPE type, int num) {
        HeZiMediator* box = HeZiMediator::create();
        box->decodeType(type, num);
        game::GameUiLayer::getInstance()->addSUI(box);
        game.frames(1);
        return box;
    }
    // Callers dereference the result unchecked, so the name must exist in the box's layout.
    Node* boxNode(HeZiMediator* box, const char* name) const {
        return box->getReaderUINode()->getChildByName(name);
    }
    // The aim is the closed box, "guanbi". Once the box is open that node is hidden, so the tap
    // that ends it is aimed at "dakai" instead.
    void tapBox(HeZiMediator* box) {
        const platform::Vec2 at = game.screenCentre(*boxNode(box, "guanbi"));
        game.tap(at.x, at.y);
    }
    // The cast gives null for another stage's mediator and for no UI node at all, so both count as
    // not on the street.
    bool onStreet() const {
        return dynamic_cast<game::StreetMediator*>(game::GameCoreLayer::getInstance()->getUINode()) !=
               nullptr;
    }
};

TEST_F(HeZiTest, ClosedItShowsTheWrappedBoxAndTurningRaysWithTheRockingPrizeInside) {
    enterStage(1);
    HeZiMediator* box = showBox(game::DT_JIAJU_CURTAIN, 2);
    EXPECT_EQ(box->getBoxState(), HeZiMediator::BOX_CLOSED);
    ASSERT_NE(box->getPrize(), nullptr);
    EXPECT_EQ(box->getPrize()->getPictureName(), "curtain3_hezi.png");
    EXPECT_EQ(box->getPrize()->getParent(), boxNode(box, "dakai")->getChildByName("gang1_hezi"));
    EXPECT_TRUE(game.isShown(*boxNode(box, "guanbi")));
    EXPECT_TRUE(game.isShown(*boxNode(box, "guanbi")->getChildByName("libao2_hezi1")));
    EXPECT_FALSE(game.isShown(*boxNode(box, "guanbi")->getChildByName("libao2_hezi2")));
    EXPECT_FALSE(game.isShown(*boxNode(box, "gang2_hezi")));
    EXPECT_FALSE(game.isShown(*boxNode(box, "dakai")));
    EXPECT_FALSE(game.isShown(*boxNode(box, "hezi_all")));

    Node* rays = boxNode(box, "guang_show");
    // At 180 degrees a second, 0.5 s gives -90. The tolerance of 4 degrees absorbs the frame
    // showBox already ran.
    game.advance(0.5);
    EXPECT_NEAR(rays->getRotation(), -90, 4);  // half a turn a second, always the same way
    game.advance(1.0);
    // After 1.5 s the rays stand at -270. Adding 720 gives 450, and fmod by 360 leaves 90. The
    // addition keeps the dividend positive, since fmod keeps its sign, and a rotation already
    // wrapped to 90 gives the same result.
    EXPECT_NEAR(std::fmod(rays->getRotation() + 720, 360), 90, 4);
    float least = 0, most = 0;
    // Both extremes start at 0, the upright position, and the 40 frames have to take in both ends
    // of the rocking.
    for (int frame = 0; frame < 40; ++frame) {
        game.frames(1);
        least = std::min(least, box->getPrize()->getRotation());
        most = std::max(most, box->getPrize()->getRotation());
    }
    EXPECT_NEAR(least, -10, 0.5);
    EXPECT_NEAR(most, 10, 0.5);
}

TEST_F(HeZiTest, ATapOpensItInFourTenthsAndTapsMeanwhileChangeNothing) {
    enterStage(1);
    HeZiMediator* box = showBox(game::DT_JIAJU_BED, 2);
    EXPECT_EQ(game.effectCount("giftopen.mp3"), 0);
    tapBox(box);
    game.frames(1);
    EXPECT_EQ(box->getBoxState(), HeZiMediator::BOX_OPENING);
    EXPECT_EQ(game.effectCount("giftopen.mp3"), 1) << "the lid is heard coming off";
    EXPECT_EQ(game.effectCount("prize.mp3"), 0);
    EXPECT_FALSE(game.isShown(*boxNode(box, "guang_show")));
    EXPECT_TRUE(game.isShown(*boxNode(box, "gang2_hezi")));
    game.advance(0.1);
    tapBox(box);  // swallowed
    // Another finger far from the box shows that the whole screen is deaf while the box opens, not
    // just the lid.
    game.fingerDown(3, 10, 10);
    game.fingerUp(3, 10, 10);
    game.advance(0.12);  // 0.25 s: the lid lifts
    EXPECT_TRUE(game.isShown(*boxNode(box, "guanbi")->getChildByName("libao2_hezi2")));
    EXPECT_FALSE(game.isShown(*boxNode(box, "guanbi")->getChildByName("libao2_hezi1")));
    EXPECT_EQ(box->getBoxState(), HeZiMediator::BOX_OPENING);
    // This sample comes just after the 0.4 s mark, so the state, the open picture and the prize
    // sound must all have changed since the last one.
    game.advance(0.2);  // 0.45 s
    EXPECT_EQ(box->getBoxState(), HeZiMediator::BOX_OPENED);
    EXPECT_TRUE(game.isShown(*boxNode(box, "dakai")));
    EXPECT_TRUE(game.isShown(*box->getPrize()));
    EXPECT_EQ(game.effectCount("prize.mp3"), 1) << "and the prize as it comes into sight";
    EXPECT_EQ(game.effectCount("giftopen.mp3"), 1) << "the swallowed taps open nothing more";
    EXPECT_FALSE(game.isShown(*boxNode(box, "guanbi")));
    EXPECT_FALSE(game.isShown(*boxNode(box, "gang2_hezi")));
    EXPECT_EQ(giftBox(), box);  // the taps while opening did not end it
}

TEST_F(HeZiTest, OpenItGoesToTheStreetThreeSecondsLater) {
    enterStage(1);
    HeZiMediator* box = showBox(game::DT_JIAJU_DRESSER, 2);
    tapBox(box);
    // The box opens at 0.4 s and its 3 s count from there, so it ends at about 3.4 s. The checks
    // stand on either side of that: 0.45 + 2.9 = 3.35 s, still up, and 0.2 s later, 3.55 s, gone.
    game.advance(0.45);
    ASSERT_EQ(box->getBoxState(), HeZiMediator::BOX_OPENED);
    game.advance(2.9);
    EXPECT_EQ(giftBox(), box);
    game.advance(0.2);
    EXPECT_EQ(giftBox(), nullptr);
    EXPECT_EQ(game::GameUiLayer::getInstance()->getDimBackground(), nullptr);
    // The box goes before the street arrives, so the change of stage gets time to finish.
    game.advance(1.2);
    EXPECT_TRUE(onStreet());
}

TEST_F(HeZiTest, ATapOnTheOpenBoxEndsItOnceAndItsTimerWithIt) {
    enterStage(1);
    HeZiMediator* box = showBox(game::DT_JIAJU_CARPET, 2);
    tapBox(box);
    game.advance(0.5);
    const platform::Vec2 at = game.screenCentre(*boxNode(box, "dakai"));
    // Both fingers go down with no frame in between, so the second touch comes before the box has
    // had an update in which to leave.
    game.fingerDown(1, at.x, at.y);
    game.fingerDown(2, at.x, at.y);  // a second finger in the same frame
    game.frames(1);
    game.fingerUp(1, at.x, at.y);
    game.fingerUp(2, at.x, at.y);
    game.frames(1);
    EXPECT_EQ(giftBox(), nullptr);
    game.advance(1.2);
    ASSERT_TRUE(onStreet());
    game::GameMediator* street =
        dynamic_cast<game::GameMediator*>(game::GameCoreLayer::getInstance()->getUINode());
    game.advance(4.0);  // the box's 3 s would have changed stage again
    // Comparing the pointer is stricter than asking onStreet(), which would also hold after a
    // second change to the same stage.
    EXPECT_EQ(game::GameCoreLayer::getInstance()->getUINode(), street);
}

}  // namespace
