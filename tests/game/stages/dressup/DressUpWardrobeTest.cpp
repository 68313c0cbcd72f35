// Dressing the bride from her list: tapping an icon, pulling it out of the list
// onto her (each category's drop square, around the slot's edges), and a refused drop.
#include <gtest/gtest.h>

#include "game/core/GameData.h"
#include "game/stages/dressup/DressUpFixture.h"
#include "game/support/SlotEdge.h"
#include "game/toolkit/DressIconMediator.h"
#include "game/toolkit/ListIconMediator.h"
#include "platform/input/Touch.h"
#include "platform/scene/Sprite.h"

using game::DressIconMediator;
using game::GameData;
using platform::Node;
using platform::Vec2;

namespace {

class DressUpWardrobeTest : public gametest::DressUpFixture {
protected:
    static bool looksWorn(const DressIconMediator* icon) {
        return !icon->getChildByTag(game::ListIconMediator::kMainTag)->isVisible();
    }
    // What the stage answers for an icon of `type` released at the world point.
    Node* dropAt(game::DRESSTYPE type, const Vec2& world) {
        platform::RefPtr<DressIconMediator> icon(DressIconMediator::create());
        icon->setDressType(type);
        icon->setNum(1);
        platform::RefPtr<platform::Touch> touch(platform::Touch::create(7, world));
        return stage()->decodeDropGire(touch.get(), icon.get());
    }
};

TEST_F(DressUpWardrobeTest, ATapPutsTheItemOnAndItsIconLooksWorn) {
    enterDressUp();
    pressButton(2);
    game.clearRecords();
    DressIconMediator* necklace = icon(game::DT_NECKLACE, 5);
    tapIcon(necklace);
    EXPECT_EQ(GameData::getInstance()->getNecklaceNum(), 5);
    EXPECT_EQ(slotPicture("necklace"), "necklace5_dress.png");
    EXPECT_TRUE(heardEffect("buttonclothes.mp3"));
    EXPECT_TRUE(looksWorn(necklace));

    tapIcon(icon(game::DT_NECKLACE, 7));
    EXPECT_EQ(slotPicture("necklace"), "necklace7_dress.png");
    EXPECT_EQ(slot("necklace")->getChildren().size(), 1u);
    EXPECT_FALSE(looksWorn(necklace));
}

TEST_F(DressUpWardrobeTest, EachCategoryTakesADropWhoseSquareMeetsItsSlot) {
    GameData::getInstance()->setEarringNum(1);
    enterDressUp();
    const struct {
        game::DRESSTYPE type;
        const char* slot;
        float side;
    } cases[] = {{game::DT_DRESS, "dress", 700},       {game::DT_EARRING, "earring", 100},
                 {game::DT_NECKLACE, "necklace", 100}, {game::DT_HEADWEAR, "headwear", 140},
                 {game::DT_TOUSHA, "tousha", 600},     {game::DT_SHOUTAO, "shoutao", 600},
                 {game::DT_SHOES, "shoes", 200}};
    const float scale = sceneScale();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        const Vec2 centre = slotCentre(c.slot);
        const Vec2 left = gametest::slotEdge(*slot(c.slot), Vec2(-1, 0));
        const Vec2 right = gametest::slotEdge(*slot(c.slot), Vec2(1, 0));
        const Vec2 bottom = gametest::slotEdge(*slot(c.slot), Vec2(0, -1));
        const float inside = (c.side / 2 - 0.5f) * scale;
        const float outside = (c.side / 2 + 0.5f) * scale;
        EXPECT_EQ(dropAt(c.type, centre), slot(c.slot));
        EXPECT_EQ(dropAt(c.type, Vec2(left.x - inside, left.y)), slot(c.slot));
        EXPECT_EQ(dropAt(c.type, Vec2(right.x + outside, right.y)), nullptr);
        EXPECT_EQ(dropAt(c.type, Vec2(bottom.x, bottom.y - outside)), nullptr);
    }
    // Hair and the face's colours are not put on here; a plain list icon is no garment.
    EXPECT_EQ(dropAt(game::DT_HAIR, slotCentre("hair")), nullptr);
    platform::RefPtr<platform::Touch> touch(platform::Touch::create(7, slotCentre("dress")));
    platform::RefPtr<game::ListIconMediator> plain(game::ListIconMediator::create());
    EXPECT_EQ(stage()->decodeDropGire(touch.get(), plain.get()), nullptr);
}

TEST_F(DressUpWardrobeTest, AnIconPulledOntoHerIsPutOnAndOneDroppedAwayFliesBack) {
    enterDressUp();
    pressButton(1);
    dragIconTo(icon(game::DT_DRESS, 7), slotCentre("dress"));
    game.advance(0.3);
    EXPECT_EQ(GameData::getInstance()->getDressNum(), 7);
    EXPECT_EQ(slotPicture("dress"), "dress7.png");
    EXPECT_EQ(slotPicture("dress_hou"), "dress_7.png");

    // Worn earrings pulled out and dropped at her feet stay on and their icon still looks worn.
    pressButton(2);
    dragIconTo(icon(game::DT_EARRING, 4), slotCentre("earring"));
    game.advance(0.3);
    ASSERT_EQ(GameData::getInstance()->getEarringNum(), 4);
    DressIconMediator* worn = icon(game::DT_EARRING, 4);
    dragIconTo(worn, slotCentre("shoes"));
    game.advance(0.3);
    EXPECT_EQ(GameData::getInstance()->getEarringNum(), 4);
    EXPECT_TRUE(looksWorn(worn));
    // Other earrings dropped there are refused too: their icon shows again.
    DressIconMediator* other = icon(game::DT_EARRING, 2);
    dragIconTo(other, slotCentre("shoes"));
    game.advance(0.3);
    EXPECT_EQ(GameData::getInstance()->getEarringNum(), 4);
    EXPECT_FALSE(looksWorn(other));
}

}  // namespace
