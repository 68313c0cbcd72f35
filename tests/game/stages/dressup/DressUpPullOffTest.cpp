// Taking the bride's accessories off by dragging them away from her: each
// slot's release square at its edges, the copy that follows the finger, what
// cannot be pulled, and pulls that are cut short (cancelled touch, second
// finger, leaving the stage) which keep the item on and leave no copy behind.
#include <gtest/gtest.h>

#include <cmath>

#include "game/app/GameMain.h"
#include "game/core/GameData.h"
#include "game/core/GameEffectLayer.h"
#include "game/stages/dressup/DressUpFixture.h"
#include "game/stages/dressup/DressUpListMediator.h"
#include "game/support/SlotEdge.h"
#include "game/toolkit/DressIconMediator.h"
#include "game/toolkit/ListIconMediator.h"

using game::GameData;
using platform::Node;
using platform::Vec2;

namespace {

// Starts with the bride wearing one item in each of the five slots that can be pulled off, so each
// test can go straight to the pull.
class DressUpPullOffTest : public gametest::DressUpFixture {
protected:
    void SetUp() override {
        DressUpFixture::SetUp();
        // The numbers are set after the base set-up and before the stage is entered, so the stage
        // opens with the items on. A number of 0 means that nothing is worn in that slot.
        GameData* data = GameData::getInstance();
        data->setEarringNum(3);
        data->setNecklaceNum(2);
        data->setHeadWearNum(5);
        data->setShoesNum(4);
        data->setShoutaoNum(6);
        enterDressUp();
    }
    // Pulls the item of `slotName` from its centre by `offset` (world units) and lets go there.
    void pull(const std::string& slotName, const Vec2& offset) {
        const Vec2 from = slotCentre(slotName);
        swipe(from, Vec2(from.x + offset.x, from.y + offset.y));
    }
    int copiesOnGirl() const {
        int copies = 0;
        // Copies are recognised by their z order among the girl's children, so one left behind is
        // found even when the pull-off no longer refers to it.
        for (Node* child : stage()->getGirl()->getChildren())
            copies += child->getLocalZOrder() == game::DressUpPullOff::kCopyZ;
        return copies;
    }
};

TEST_F(DressUpPullOffTest, AnItemReleasedWithinItsSquareStaysOnAndFartherAwayComesOff) {
    const struct {
        const char* slot;
        game::DRESSTYPE type;
        // Full side of the release square in design units; half of it counts in each direction.
        float side;
    } cases[] = {{"earring", game::DT_EARRING, 100},
                 {"necklace", game::DT_NECKLACE, 100},
                 {"headwear", game::DT_HEADWEAR, 100},
                 {"shoes", game::DT_SHOES, 140},
                 {"shoutao", game::DT_SHOUTAO, 200}};
    const float scale = sceneScale();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        const int worn = GameData::getInstance()->getItemNum(c.type);
        const std::string picture = slotPicture(c.slot);
        // Straight up for the shoes (below them is the window's edge), sideways for the others,
        // measured from the slot's edge that way.
        const Vec2 way = c.type == game::DT_SHOES ? Vec2(0, 1) : Vec2(-1, 0);
        const Vec2 edge = gametest::slotEdge(*slot(c.slot), way);
        const Vec2 centre = slotCentre(c.slot);
        // One sum serves both the sideways and the upward direction, as the difference along the
        // other axis adds nothing.
        const float reach = std::abs(edge.x - centre.x) + std::abs(edge.y - centre.y);
        // One design unit short of the limit. For a side of 100 that is 49 units past the slot's
        // edge, and 51 for the pull below; shoes use 69 and 71, shoutao 99 and 101. The inner pull
        // has to come first, because it leaves the item on for the outer one.
        const float inside = reach + (c.side / 2 - 1) * scale;
        pull(c.slot, Vec2(way.x * inside, way.y * inside));
        EXPECT_EQ(GameData::getInstance()->getItemNum(c.type), worn);
        EXPECT_EQ(slotPicture(c.slot), picture);
        EXPECT_TRUE(slot(c.slot)->isVisible());

        const float outside = reach + (c.side / 2 + 1) * scale;
        pull(c.slot, Vec2(way.x * outside, way.y * outside));
        EXPECT_EQ(GameData::getInstance()->getItemNum(c.type), 0);
        EXPECT_EQ(slotPicture(c.slot), "");
        // The slot is hidden during a pull and must be shown again even when it ends up empty, or
        // the next item put there would not be seen.
        EXPECT_TRUE(slot(c.slot)->isVisible());
        EXPECT_EQ(copiesOnGirl(), 0);
    }
}

TEST_F(DressUpPullOffTest, TheCopyFollowsTheFingerWhileItsSlotIsHidden) {
    const Vec2 from = slotCentre("necklace");
    down(from);
    game.frames(1);
    moveTo(Vec2(from.x - 120, from.y + 30));
    game.frames(1);
    const platform::Sprite* copy = stage()->getPullOff().getCopy();
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(slot("necklace")->isVisible());
    EXPECT_EQ(copy->getTexture(),
              dynamic_cast<platform::Sprite*>(slot("necklace")->getChildren()[0])->getTexture());
    // The copy's position is relative to its parent, so it is converted before being compared with
    // the finger. The press was at the slot's centre, so the copy's centre should lie under the
    // finger; the tolerance absorbs float rounding.
    const Vec2 at = copy->getParent()->convertToWorldSpace(copy->getPosition());
    EXPECT_NEAR(at.x, from.x - 120, 0.01);
    EXPECT_NEAR(at.y, from.y + 30, 0.01);
    up(Vec2(from.x - 120, from.y + 30));
    game.frames(1);
    // Asked for afresh, since the pointer taken during the pull is no longer valid to rely on
    // after the release.
    EXPECT_EQ(stage()->getPullOff().getCopy(), nullptr);
}

TEST_F(DressUpPullOffTest, TheListShowsAnItemTakenOffAsNoLongerWorn) {
    pressButton(2);
    game::DressIconMediator* necklace = icon(game::DT_NECKLACE, 2);
    // The icon's main picture is hidden while its item is worn. The same icon is checked again
    // after the pull, so the open page has to update in place.
    ASSERT_FALSE(necklace->getChildByTag(game::ListIconMediator::kMainTag)->isVisible());
    pull("necklace", Vec2(-200, 0));
    EXPECT_TRUE(necklace->getChildByTag(game::ListIconMediator::kMainTag)->isVisible());
}

TEST_F(DressUpPullOffTest, TheDressTheVeilAndTheHairCannotBePulled) {
    // The gloves come off and a veil goes on, then the stage is entered again so that the bride is
    // dressed from the changed numbers.
    GameData::getInstance()->setShoutaoNum(0);
    GameData::getInstance()->setToushaNum(2);
    enterDressUp();
    // Points of each that no accessory covers (design units from the slot's centre).
    const struct {
        const char* slot;
        Vec2 offset;
    } fixed[] = {{"dress", Vec2(0, 0)}, {"hair", Vec2(-140, -100)}, {"tousha", Vec2(180, -240)}};
    for (const auto& f : fixed) {
        SCOPED_TRACE(f.slot);
        const Vec2 centre = slotCentre(f.slot);
        // The offsets are in design units and are scaled to world units, so they hit the same part
        // of the picture at any scene scale.
        const Vec2 from(centre.x + f.offset.x * sceneScale(), centre.y + f.offset.y * sceneScale());
        down(from);
        game.frames(1);
        // Nothing may be picked up at the press itself. The long drag that follows would take an
        // accessory off, but here the numbers must stay as they were.
        EXPECT_EQ(stage()->getPullOff().getCopy(), nullptr);
        moveTo(Vec2(from.x - 300, from.y));
        up(Vec2(from.x - 300, from.y));
        game.frames(1);
    }
    // Dress 4 and hairstyle 1 are the starting values, which the set-up leaves alone.
    EXPECT_EQ(GameData::getInstance()->getDressNum(), 4);
    EXPECT_EQ(GameData::getInstance()->getHairNum(), 1);
    EXPECT_EQ(GameData::getInstance()->getToushaNum(), 2);
}

TEST_F(DressUpPullOffTest, ACancelledPullKeepsTheItemAndTheNextPullWorks) {
    const Vec2 from = slotCentre("earring");
    down(from);
    game.frames(1);
    moveTo(Vec2(from.x - 200, from.y));
    game.frames(1);
    game.pressBack();                                        // the exit question comes up over the stage...
    game.touchCancel(from.x - 200, kWindowHeight - from.y);  // ...and the touch is cancelled
    game.frames(1);
    // The touch ended well away from the slot, yet a cancel is not a release: the item stays, its
    // slot is shown again and the copy goes.
    EXPECT_EQ(GameData::getInstance()->getEarringNum(), 3);
    EXPECT_TRUE(slot("earring")->isVisible());
    EXPECT_EQ(copiesOnGirl(), 0);
    // A click target left over from the cancelled touch could get in the way of the next press.
    EXPECT_EQ(stage()->getClickTargetNode(), nullptr);
}

TEST_F(DressUpPullOffTest, AfterACancelAnotherSlotIsPulledOffOnItsOwn) {
    const Vec2 from = slotCentre("earring");
    down(from);
    game.frames(1);
    game.touchCancel(from.x, kWindowHeight - from.y);
    game.frames(1);
    // If the cancelled pull were still remembered, this release could take off the earring instead
    // of, or along with, the necklace.
    pull("necklace", Vec2(-250, 0));
    EXPECT_EQ(GameData::getInstance()->getNecklaceNum(), 0);
    EXPECT_EQ(GameData::getInstance()->getEarringNum(), 3);
    EXPECT_TRUE(slot("earring")->isVisible());
    EXPECT_EQ(slotPicture("earring"), "earring3_dress.png");
}

TEST_F(DressUpPullOffTest, ASecondFingerCannotStartAnotherPull) {
    const Vec2 earring = slotCentre("earring");
    const Vec2 necklace = slotCentre("necklace");
    down(earring);
    game.frames(1);
    // The second finger makes a complete pull of its own, far enough to take the necklace off,
    // while the first is still down on the earring. All of it must be ignored.
    game.fingerDown(1, necklace.x, kWindowHeight - necklace.y);
    game.fingerMove(1, necklace.x - 250, kWindowHeight - necklace.y);
    game.fingerUp(1, necklace.x - 250, kWindowHeight - necklace.y);
    game.frames(1);
    EXPECT_TRUE(slot("necklace")->isVisible());
    EXPECT_EQ(GameData::getInstance()->getNecklaceNum(), 2);
    EXPECT_EQ(stage()->getPullOff().getSlot(), slot("earring"));
    // The first finger then finishes its pull, which shows that the other finger's release did not
    // end it.
    moveTo(Vec2(earring.x - 250, earring.y));
    up(Vec2(earring.x - 250, earring.y));
    game.frames(1);
    EXPECT_EQ(GameData::getInstance()->getEarringNum(), 0);
    EXPECT_EQ(copiesOnGirl(), 0);
}

TEST_F(DressUpPullOffTest, LeavingTheStageMidPullKeepsTheItemAndLeavesNoCopy) {
    const Vec2 from = slotCentre("headwear");
    down(from);
    game.frames(1);
    moveTo(Vec2(from.x - 250, from.y));
    game.frames(1);
    // The stage changes while the finger is still down, and the release below arrives after the
    // bride's stage has gone. It must not count as taking the headwear off.
    game::GameMain::getInstance()->onStreet();
    game.advance(1.5);
    up(Vec2(from.x - 250, from.y));
    game.frames(1);
    EXPECT_EQ(stage(), nullptr);
    EXPECT_EQ(GameData::getInstance()->getHeadWearNum(), 5);
    // Nothing of the pull may live on in the effect layer, which is looked at here after the stage
    // has gone.
    EXPECT_TRUE(game::GameEffectLayer::getInstance()->getChildren().empty());

    // Back on her stage she wears it, with nothing of the old pull about.
    enterDressUp();
    EXPECT_EQ(slotPicture("headwear"), "head_wear5_dressup.png");
    EXPECT_TRUE(slot("headwear")->isVisible());
    EXPECT_EQ(copiesOnGirl(), 0);
}

}  // namespace
