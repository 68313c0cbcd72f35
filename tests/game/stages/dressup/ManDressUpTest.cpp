// The groom stage: the groom view it opens in, both view switches (and that
// hidden panels are out of the window on every window shape), his pages, the
// reward badges, and where dragged icons land on him.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/bridge/ADManager.h"
#include "game/core/GameData.h"
#include "game/core/GameOther.h"
#include "game/stages/dressup/JiaJuListMediator.h"
#include "game/stages/dressup/ManDressUpFixture.h"
#include "game/stages/dressup/ManDressUpListMediator.h"
#include "game/support/SlotEdge.h"
#include "game/toolkit/CategoryButtonMediator.h"
#include "game/toolkit/DressIconMediator.h"
#include "game/toolkit/ListMediator.h"
#include "platform/input/Touch.h"
#include "platform/scene/MenuItemImage.h"

using game::DRESSTYPE;
using game::GameData;
using platform::Node;
using platform::Vec2;

namespace {

// The groom's page list and the room's furniture list are two separate panels. page(), badged()
// and iconOf() read the groom's, so they need a category opened with pressCategory() first.
class ManDressUpTest : public gametest::ManDressUpFixture {
protected:
    Node* panelNode(const game::DressListMediator* panel, const char* name) const {
        return panel->getReaderUINode()->getChildByName(name);
    }
    Node* buttonsRoot() const { return stage()->getButtonPanel()->getReaderUINode(); }
    game::DressListMediator* list() const { return stage()->getListPanel(); }
    game::DressListMediator* roomList() const { return room()->getListPanel(); }
    // The (type, num) of every icon of the open list, in order.
    std::vector<std::pair<DRESSTYPE, int>> page() const {
        std::vector<std::pair<DRESSTYPE, int>> items;
        for (game::DressIconMediator* icon : icons(list()))
            items.emplace_back(icon->getDressType(), icon->getNum());
        return items;
    }
    // A page holds two categories, and the filter by type lets a test say which of them carries
    // badges.
    std::vector<int> badged(DRESSTYPE type) const {
        std::vector<int> items;
        for (game::DressIconMediator* icon : icons(list())) {
            if (icon->getDressType() == type && icon->getChildByTag(game::ListIconMediator::kBadgeTag))
                items.push_back(icon->getNum());
        }
        return items;
    }

    // Pulls the icon out of the list to the left, carries it to the world point and lets go.
    void dragIconTo(game::DressIconMediator* icon, const Vec2& world) {
        const Vec2 from = game.screenCentre(*icon);
        // Touches count y from the top and the world from the bottom, so y is turned over: world y
        // 100 in a window 1024 high is 924 on screen.
        const Vec2 to(world.x, static_cast<float>(height_) - world.y);
        game.touchDown(from.x, from.y);
        game.frames(1);
        // The first 80 units go straight sideways, one frame per 10, so that the list takes the
        // movement for pulling an icon out.
        for (int step = 1; step <= 8; ++step) {
            game.touchMove(from.x - 10.0f * static_cast<float>(step), from.y);
            game.frames(1);
        }
        for (int step = 1; step <= 10; ++step) {
            const float t = static_cast<float>(step) / 10;
            // Starts where the pull ended and reaches the target exactly at t = 1. From x 700 to
            // 300 the pull ends at 620, t = 0.5 gives 620 - 160 = 460, and t = 1 gives 300.
            game.touchMove(from.x - 80 + (to.x - from.x + 80) * t, from.y + (to.y - from.y) * t);
            game.frames(1);
        }
        game.touchUp(to.x, to.y);
        // The drop gets time to settle before the outfit is checked.
        game.advance(0.5);
    }
    // Null when the open page lacks the icon. The tests dereference the result, so the right
    // category must be open.
    game::DressIconMediator* iconOf(DRESSTYPE type, int num) const {
        for (game::DressIconMediator* icon : icons(list())) {
            if (icon->getDressType() == type && icon->getNum() == num) return icon;
        }
        return nullptr;
    }
    Vec2 slotWorld(const char* slot) const {
        Node* node = stage()->getGirl()->getChildByName(slot);
        // A node's position is given in its parent's space, so the parent does the conversion.
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
};

TEST_F(ManDressUpTest, OpensInTheGroomViewInHisFirstOutfitWithTheRoomListHidden) {
    enterStage();
    EXPECT_TRUE(game.isShown(*stage()->getRoomButton()));
    EXPECT_FALSE(game.isShown(*stage()->getGroomButton()));
    // The home position is where he has to return after a visit to the room, so the view tests
    // measure against it.
    EXPECT_EQ(stage()->getGirl()->getPosition(), stage()->getHomePosition());
    EXPECT_FALSE(isOffScreen(*stage()->getGirl()));
    for (Node* button : buttonsRoot()->getChildren()) {
        if (button->getName() == "dressbutton") {
            EXPECT_FALSE(isOffScreen(*button)) << button->getTag();
        }
    }
    // No page open, and the room's list away.
    EXPECT_EQ(list()->getCurrentDressType(), game::DT_NONE);
    EXPECT_TRUE(isOffScreen(*panelNode(list(), "bg")));
    EXPECT_TRUE(isOffScreen(*panelNode(roomList(), "bg")));

    EXPECT_EQ(slotPicture("coat"), "coat1_man.png");
    EXPECT_EQ(slotPicture("pants"), "pants1_man.png");
    for (const char* empty : {"shoes", "tie", "waitao", "waitao_hou", "shouchi"})
        EXPECT_EQ(slotPicture(empty), "") << empty;
    // The room behind him holds its first pieces.
    EXPECT_EQ(room()->getPieceNode(game::DT_JIAJU_BED)->getChildren().size(), 1u);
}

TEST_F(ManDressUpTest, EachButtonBuildsItsPageInOrderWithItsPressedLook) {
    enterStage();
    using Page = std::vector<std::pair<DRESSTYPE, int>>;
    // Spreads each (type, count) into the numbers 1 to count, in order. Seven SHOUCHI and eight
    // SHOES become 15 entries, the SHOUCHI ones first.
    auto items = [](std::initializer_list<std::pair<DRESSTYPE, int>> categories) {
        Page expected;
        for (auto [type, count] : categories) {
            for (int num = 1; num <= count; ++num) expected.emplace_back(type, num);
        }
        return expected;
    };
    const struct {
        int tag;
        Page expected;
    } cases[] = {
        {3, items({{game::DT_MAN_SHOUCHI, 7}, {game::DT_MAN_SHOES, 8}})},
        {1, items({{game::DT_MAN_COAT, 8}, {game::DT_MAN_PANTS, 8}})},
        {2, items({{game::DT_MAN_WAITAO, 8}, {game::DT_MAN_TIE, 8}})},
    };
    // Each button after the first is pressed while another page is still open, so switching pages
    // is covered too.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        pressCategory(c.tag);
        EXPECT_EQ(page(), c.expected);
        // The global list must be replaced with each page, not added to: it holds 15 entries after
        // the first case and 16 after the second.
        EXPECT_EQ(GameData::getInstance()->wardrobeIconList.size(), c.expected.size());
        EXPECT_FALSE(isOffScreen(*panelNode(list(), "bg")));
        for (Node* child : buttonsRoot()->getChildren()) {
            // Each button has a normal and a pressed node with the same tag, and just one of the
            // two shows.
            const bool pressed = child->getTag() == c.tag;
            if (child->getName() == "dressbutton") {
                EXPECT_EQ(child->isVisible(), !pressed);
            }
            if (child->getName() == "dressbutton_click") {
                EXPECT_EQ(child->isVisible(), pressed);
            }
        }
    }
    // The list's own close button slides it away and the buttons back to normal.
    tapNode(*panelNode(list(), "back"));
    EXPECT_TRUE(isOffScreen(*panelNode(list(), "bg")));
    for (Node* child : buttonsRoot()->getChildren()) {
        // With no page open, every normal look shows and every other node of the panel is hidden.
        EXPECT_EQ(child->isVisible(), child->getName() == "dressbutton")
            << child->getName() << child->getTag();
    }
}

TEST_F(ManDressUpTest, LockedJacketsAndHandHeldItemsCarryBadgesWhileAVideoIsReady) {
    // The video is announced before the stage exists, so the badges must come from building the
    // page and not from a notice.
    game.reward(true, 2);
    enterStage();
    pressCategory(3);
    EXPECT_EQ(badged(game::DT_MAN_SHOUCHI), (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(badged(game::DT_MAN_SHOES), std::vector<int>{});
    pressCategory(2);
    EXPECT_EQ(badged(game::DT_MAN_WAITAO), (std::vector<int>{4, 8}));
    EXPECT_EQ(badged(game::DT_MAN_TIE), std::vector<int>{});
    pressCategory(1);
    // Coats and pants carry no badges, and the entries left by the page before must be gone.
    EXPECT_TRUE(GameData::getInstance()->rewardBadgeList.empty());
}

TEST_F(ManDressUpTest, AVideoBecomingReadyBadgesTheOpenPageOnce) {
    enterStage();
    for (int tag : {2, 3}) {
        SCOPED_TRACE(tag);
        // Readiness is taken back before each page opens, so that the page starts without badges
        // and the notice below reaches it while it is open.
        game.reward(false, 0);
        pressCategory(tag);
        const DRESSTYPE locked = tag == 2 ? game::DT_MAN_WAITAO : game::DT_MAN_SHOUCHI;
        ASSERT_TRUE(badged(locked).empty());
        game.reward(true, 2);
        const std::vector<int> expected = tag == 2 ? std::vector<int>{4, 8} : std::vector<int>{2, 4, 6};
        EXPECT_EQ(badged(locked), expected);
        game.reward(true, 3);  // a second notice adds none
        EXPECT_EQ(badged(locked), expected);
        // The count shows that the second notice added no double entries to the global list, which
        // a look at the icons alone could miss.
        EXPECT_EQ(GameData::getInstance()->rewardBadgeList.size(), expected.size());
    }
}

TEST_F(ManDressUpTest, DroppedIconsLandWithinTheirSquareAroundTheSlotsEdges) {
    enterStage();
    // The sides below are in the girl's own units, and this scale turns them into world distances
    // that hold at his drawn size.
    const float scale = game::GameOther::getNodeToParentScale(stage()->getGirl()).x;
    const struct {
        DRESSTYPE type;
        const char* slot;
        int side;
    } cases[] = {
        {game::DT_MAN_COAT, "coat", 300},   {game::DT_MAN_PANTS, "pants", 400},
        {game::DT_MAN_SHOES, "shoes", 200}, {game::DT_MAN_SHOUCHI, "shouchi", 500},
        {game::DT_MAN_TIE, "tie", 200},     {game::DT_MAN_WAITAO, "waitao", 500},
    };
    // A furniture icon, used to show that the type is checked as well as the distance.
    platform::RefPtr<game::DressIconMediator> other(game::DressIconMediator::create());
    other->setDressType(game::DT_JIAJU_BED);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        platform::RefPtr<game::DressIconMediator> icon(game::DressIconMediator::create());
        icon->setDressType(c.type);
        const Vec2 slot = slotWorld(c.slot);
        Node* expected = stage()->getGirl()->getChildByName(c.slot);
        // Half a unit on each side of the border pins it closely. For the coat, side 300, a drop
        // at 149.5 must land and one at 150.5 must not, both times the scale.
        const float inside = (static_cast<float>(c.side) / 2 - 0.5f) * scale;
        const float outside = (static_cast<float>(c.side) / 2 + 0.5f) * scale;
        for (const Vec2 direction : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
            // Each direction has its own starting point, and half the side is counted outward from
            // there.
            const Vec2 edge = gametest::slotEdge(*expected, direction);
            platform::RefPtr<platform::Touch> in(platform::Touch::create(1, edge + direction * inside));
            platform::RefPtr<platform::Touch> out(platform::Touch::create(1, edge + direction * outside));
            // The drop decision is asked directly, without a drag, so the touch position and the
            // icon's type are the only things that vary.
            EXPECT_EQ(stage()->decodeDropGire(in.get(), icon.get()), expected);
            EXPECT_EQ(stage()->decodeDropGire(out.get(), icon.get()), nullptr);
        }
        // Only wardrobe icons of his own categories land.
        platform::RefPtr<platform::Touch> on(platform::Touch::create(1, slot));
        // The touch lies exactly on the slot, so only the icon's type can be the reason for the
        // refusal.
        EXPECT_EQ(stage()->decodeDropGire(on.get(), other.get()), nullptr);
    }
}

TEST_F(ManDressUpTest, AJacketPulledOntoHimIsPutOnWithItsBack) {
    enterStage();
    pressCategory(2);
    scrollTo(list(), 0);
    // Dropped 60 to the left of the slot and 40 above it, because a drop need not hit the slot's
    // own point to count.
    dragIconTo(iconOf(game::DT_MAN_WAITAO, 1), slotWorld("waitao") + Vec2(-60, 40));
    EXPECT_EQ(GameData::getInstance()->getManWaitaoNum(), 1);
    EXPECT_EQ(slotPicture("waitao"), "waitao1_man.png");
    // One saved number dresses two slots, the front of the jacket and its back, and the two
    // picture names differ by an underscore.
    EXPECT_EQ(slotPicture("waitao_hou"), "waitao_1_man.png");
}

TEST_F(ManDressUpTest, TheWornShirtDroppedWhereItIsRefusedStillShowsWorn) {
    enterStage();
    pressCategory(1);
    scrollTo(list(), 0);
    game::DressIconMediator* worn = iconOf(game::DT_MAN_COAT, 1);
    // The list hides the main picture of a piece he is wearing, so the worn shirt starts out
    // without it.
    ASSERT_FALSE(worn->getChildByTag(game::ListIconMediator::kMainTag)->isVisible());
    // The target is near the lower left corner of the window, away from the coat slot.
    dragIconTo(worn, Vec2(20, 20));
    EXPECT_EQ(GameData::getInstance()->getManCoatNum(), 1);
    // The drag must not bring the main picture back, as the shirt is still on him.
    EXPECT_FALSE(worn->getChildByTag(game::ListIconMediator::kMainTag)->isVisible());
    EXPECT_EQ(slotPicture("coat"), "coat1_man.png");
}

// Both view switches, on windows of every shape: whatever is hidden is wholly out of the window.
class ManDressUpViewTest : public gametest::ManDressUpFixture,
                           public testing::WithParamInterface<std::pair<int, int>> {
protected:
    // GetParam() is static and its value is set before the fixture is built, so it can already be
    // used for the base class here.
    ManDressUpViewTest() : ManDressUpFixture(GetParam().first, GetParam().second) {}
    // The pressed looks are passed over, and only the normal category buttons are measured against
    // the window.
    void expectButtons(bool onScreen) {
        for (Node* child : stage()->getButtonPanel()->getReaderUINode()->getChildren()) {
            if (child->getName() != "dressbutton") continue;
            EXPECT_EQ(isOffScreen(*child), !onScreen) << "button " << child->getTag();
        }
    }
    Node* listNode(const game::DressListMediator* panel, const char* name) const {
        return panel->getReaderUINode()->getChildByName(name);
    }
};

TEST_P(ManDressUpViewTest, TheViewButtonsShareTheLowerRightCornerAndPulseEveryTwoSeconds) {
    enterStage();
    const float s = game::GameOther::getWindowSmallScale();
    const Vec2 corner(static_cast<float>(width_) - 50 * s, 50 * s);
    // The groom button is hidden in this view but measured all the same, since both must share the
    // corner and pulse alike.
    for (platform::MenuItemImage* button : {stage()->getRoomButton(), stage()->getGroomButton()}) {
        EXPECT_EQ(button->getParent()->convertToWorldSpace(button->getPosition()), corner);
        float least = button->getScale(), most = least;
        for (int frame = 0; frame < 140; ++frame) {  // one whole pulse of 2.3 s
            game.frames(1);
            least = std::min(least, button->getScale());
            most = std::max(most, button->getScale());
        }
        // Frames may fall just beside the turning points of the pulse, hence the tolerance. It
        // grows with the window scale, like the buttons.
        EXPECT_NEAR(least, 0.9f * s, 0.01f * s);
        EXPECT_NEAR(most, 1.1f * s, 0.01f * s);
    }
}

TEST_P(ManDressUpViewTest, TheViewButtonsLieClearOfTheListsTheyShareTheCornerWith) {
    enterStage();
    const float s = game::GameOther::getWindowSmallScale();
    // At rest: the pulse only grows them for a tenth of a second.
    auto restingBox = [s](const platform::MenuItemImage& button) {
        const float w = button.getContentSize().width * s, h = button.getContentSize().height * s;
        const Vec2 centre = button.getParent()->convertToWorldSpace(button.getPosition());
        return platform::Rect(centre.x - w / 2, centre.y - h / 2, w, h);
    };
    pressCategory(3);
    game.advance(0.5);
    // Each button is checked against the list open in its own view, so the groom button's turn
    // comes only after the switch to the room.
    EXPECT_FALSE(restingBox(*stage()->getRoomButton())
                     .intersectsRect(worldBox(*listNode(stage()->getListPanel(), "quyu"))));
    tapNode(*stage()->getRoomButton(), 0.6);
    EXPECT_FALSE(restingBox(*stage()->getGroomButton())
                     .intersectsRect(worldBox(*listNode(room()->getListPanel(), "quyu"))));
}

TEST_P(ManDressUpViewTest, TheRoomViewTakesPanelsAndGroomAwayAndTheGroomViewBringsThemBack) {
    enterStage();
    // The panels are fetched once and used through both switches, so each must stay the same
    // object while its view is away.
    game::DressListMediator* groomList = stage()->getListPanel();
    game::DressListMediator* furniture = room()->getListPanel();
    pressCategory(1);  // a page open, so its list is on screen
    ASSERT_FALSE(isOffScreen(*listNode(groomList, "bg")));
    const Vec2 home = stage()->getHomePosition();

    // Only 0.1 s passes, because the two buttons change places at the start of the switch, before
    // the slides are over.
    tapNode(*stage()->getRoomButton(), 0.1);
    EXPECT_TRUE(game.isShown(*stage()->getGroomButton()));
    EXPECT_FALSE(game.isShown(*stage()->getRoomButton()));
    // About 0.6 s after the tap everything has to be in place.
    game.advance(0.5);
    expectButtons(false);
    for (const char* name : {"bg", "back", "quyu"})
        EXPECT_TRUE(isOffScreen(*listNode(groomList, name))) << name;
    // He leaves to the left by turning over the sign of his x, so a home x of 300 would put him at
    // -300 at the same height.
    EXPECT_EQ(stage()->getGirl()->getPosition(), Vec2(-home.x, home.y));
    EXPECT_TRUE(isOffScreen(*stage()->getGirl()));
    EXPECT_FALSE(isOffScreen(*listNode(furniture, "bg")));
    EXPECT_EQ(icons(furniture).size(), 14u);

    tapNode(*stage()->getGroomButton(), 0.6);
    EXPECT_TRUE(game.isShown(*stage()->getRoomButton()));
    EXPECT_FALSE(game.isShown(*stage()->getGroomButton()));
    expectButtons(true);
    // The page opened before the switch comes back with its list, without its category being
    // pressed again.
    EXPECT_FALSE(isOffScreen(*listNode(groomList, "bg")));
    EXPECT_EQ(stage()->getGirl()->getPosition(), home);
    for (const char* name : {"bg", "back", "quyu"})
        EXPECT_TRUE(isOffScreen(*listNode(furniture, name))) << name;
}

// The four windows are the default shape, a very tall one, a wide one and a small one. Hiding
// places that suit a single width or height would fail on one of the others.
INSTANTIATE_TEST_SUITE_P(Windows, ManDressUpViewTest,
                         testing::Values(std::make_pair(768, 1024), std::make_pair(768, 2400),
                                         std::make_pair(1536, 1024), std::make_pair(480, 800)),
                         [](const auto& info) {
                             // Names each run after its window, such as 768x1024. The joining
                             // letter keeps to the letters, digits and underscores that test names
                             // may hold.
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

}  // namespace
