// The makeup stage's lists: which panel item opens which list, toggling and
// page flips closing it, what each list offers, the reward badges (drawn,
// refreshed when a video becomes ready, taken off by a tap), choosing a colour
// or an item, and the head drawn from what was chosen before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/bridge/ADManager.h"
#include "game/core/GameData.h"
#include "game/stages/makeup/MakeUpFixture.h"
#include "game/stages/makeup/MakeUpListMediator.h"
#include "game/toolkit/DressIconMediator.h"
#include "game/toolkit/ListMediator.h"
#include "game/toolkit/ListScroll.h"
#include "host/desktop/HostScreens.h"
#include "platform/scene/Sprite.h"

using game::DressIconMediator;
using game::DRESSTYPE;
using game::GameData;
using game::ListIconMediator;
using game::MakeUpListMediator;
using platform::Node;
using platform::Vec2;

namespace {

// Lists are opened either by tapping the panel, which tests the whole way from touch to list, or
// by calling the stage's addDressIcon, which skips the panel. The helpers then read the open
// list's icons. Item numbers start at 1 while the icon vector starts at 0, so icons()[2] is item
// 3.
class MakeUpListTest : public gametest::MakeUpFixture {
protected:
    MakeUpListMediator* list() const { return stage()->getListPanel(); }
    DRESSTYPE openType() const { return list()->getCurrentDressType(); }

    // Taps the panel item and waits out its hop and the list's slide.
    void tapItem(Node* item) {
        ASSERT_NE(item, nullptr);
        const Vec2 at = item->getParent()->convertToWorldSpace(item->getPosition());
        // The node's position is in world space with y upwards, so it is turned over for the 1024
        // high window.
        game.tap(at.x, 1024 - at.y);
        game.advance(0.8);
    }
    void tapItem(const std::string& name, int page) {
        // The page is brought in first, so that the tool's position is read where it can be
        // tapped.
        showPage(page);
        tapItem(visibleTool(name));
    }
    std::vector<DressIconMediator*> icons() const {
        std::vector<DressIconMediator*> found;
        // With no list open the result is empty, which lets callers ask at any moment on this
        // stage.
        if (!list()->getList()) return found;
        for (const auto& icon : list()->getList()->getIcons())
            found.push_back(dynamic_cast<DressIconMediator*>(icon.get()));
        return found;
    }
    void tapIcon(DressIconMediator* icon) {
        // screenCentre already gives touch coordinates, so y is not turned over here as it is for
        // panel items.
        const Vec2 at = game.screenCentre(*icon);
        game.tap(at.x, at.y);
        game.advance(0.1);
    }
    // Scrolls the open list so that the icon at `index` stands in the middle of the view.
    void scrollTo(int index) {
        // Scrolling moves the icons, so an icon's place on the screen has to be read after this
        // and not before.
        gametest::centreIcon(*list()->getList(), index);
        game.frames(1);
    }
    static bool badged(const Node* icon) {
        return icon->getChildByTag(ListIconMediator::kBadgeTag) != nullptr;
    }
    std::vector<int> badgedItems() const {
        // Holds item numbers, not indexes, so the ninth icon of a list appears as 9.
        std::vector<int> items;
        for (DressIconMediator* icon : icons()) {
            if (badged(icon)) items.push_back(icon->getNum());
        }
        return items;
    }
    // The picture in a slot of the head, or "" when it is empty.
    std::string slotPicture(Node* parent, const std::string& slot) const {
        Node* node = parent->getChildByName(slot);
        // A missing slot and an empty one both give "", so comparing with a picture name covers
        // either failure.
        if (!node || node->getChildren().empty()) return "";
        return node->getChildren().front()->getPictureName();
    }
};

TEST_F(MakeUpListTest, EachItemOpensItsListAndASecondTapClosesIt) {
    enterMakeUp();
    struct Case {
        const char* item;
        int page;
        DRESSTYPE type;
    };
    // Tools and plain buttons can lead to the same list: "browbrush" and "browbrushBtn" both open
    // the brow colours, and the same holds for the eye shadow and the blush.
    const Case cases[] = {
        {"lipstick", 0, game::DT_LIPSTICK},
        {"eye_shadow", 0, game::DT_EYESHADOW},
        {"blush", 0, game::DT_BLUSH},
        {"browbrush", 2, game::DT_BROWBRUSH},
        {"browbrushBtn", 2, game::DT_BROWBRUSH},
        {"eye_shadowBtn", 2, game::DT_EYESHADOW},
        {"blushBtn", 2, game::DT_BLUSH},
        {"hair", 3, game::DT_HAIR},
        {"eye", 3, game::DT_EYE},
        {"earring", 3, game::DT_EARRING},
        {"necklace", 3, game::DT_NECKLACE},
        {"headwear", 3, game::DT_HEADWEAR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        tapItem(c.item, c.page);
        EXPECT_EQ(openType(), c.type);
        EXPECT_FALSE(icons().empty());
        // The list must have finished its slide within the 0.8 s that tapItem waits.
        EXPECT_EQ(list()->getReaderUINode()->getPosition(), list()->getShownPosition());
        // Closing here also gives the next case a clean start, because its own first tap must open
        // a list.
        tapItem(c.item, c.page);
        EXPECT_EQ(openType(), game::DT_NONE);
    }
}

TEST_F(MakeUpListTest, ListButtonsTintWhenPressedAndAreNeverPickedUp) {
    enterMakeUp();
    const std::pair<const char*, int> buttons[] = {
        {"hair", 3},     {"eye", 3},          {"earring", 3},       {"necklace", 3},
        {"headwear", 3}, {"browbrushBtn", 2}, {"eye_shadowBtn", 2}, {"blush_brushBtn", 2}};
    for (const auto& [name, page] : buttons) {
        showPage(page);
        Node* button = visibleTool(name);
        if (!button) continue;  // the panel's file may use the other blush button
        SCOPED_TRACE(name);
        const Vec2 at = button->getParent()->convertToWorldSpace(button->getPosition());
        ASSERT_TRUE(game.touchDown(at.x, 1024 - at.y));
        game.frames(1);
        EXPECT_LT(button->getColor().r, 180);  // grey, turning white
        // This is as long as pickUp holds a tool, so anything that can be picked up would be in
        // hand by now.
        game.advance(0.6);                     // held still
        EXPECT_EQ(panel()->getDropTargetNode(), nullptr);
        // Pulling upwards is tried as a second way to lift the item off the panel, and it has to
        // fail for these buttons as well.
        game.touchMove(at.x, 1024 - at.y - 120);  // and swiped straight up
        game.frames(1);
        EXPECT_EQ(panel()->getDropTargetNode(), nullptr);
        game.touchUp(at.x, 1024 - at.y - 120);
        // Lets the button settle, so that the next one is not pressed while this touch is still
        // being answered.
        game.advance(1.0);
    }
}

TEST_F(MakeUpListTest, ToolsHopWhenTappedAndTheBlushStickOpensNoList) {
    enterMakeUp();
    Node* lipstick = visibleTool("lipstick");
    const Vec2 at = lipstick->getParent()->convertToWorldSpace(lipstick->getPosition());
    // The same tool is tapped twice: the first tap opens its list, the second closes it, and the
    // tool hops both times.
    for (DRESSTYPE expected : {game::DT_LIPSTICK, game::DT_NONE}) {
        // Without clearing, the sound of the first hop would satisfy the check for the second.
        game.clearRecords();
        game.tap(at.x, 1024 - at.y);
        game.advance(0.3);
        // The resting point is converted back into the parent's space, so both heights are
        // measured in the same coordinates.
        EXPECT_GT(lipstick->getPositionY(), lipstick->getParent()->convertToNodeSpace(at).y);  // in the air
        EXPECT_TRUE(heardEffect("jump.mp3"));
        // Together with the 0.3 s above this makes the 0.8 s that tapItem allows for hop and
        // slide.
        game.advance(0.5);
        EXPECT_EQ(openType(), expected);
    }
    tapItem("blush_bang", 0);
    // The list was closed by the loop's second tap, so DT_NONE here shows that this tool opened
    // nothing.
    EXPECT_EQ(openType(), game::DT_NONE);
}

TEST_F(MakeUpListTest, FlippingThePageClosesTheList) {
    enterMakeUp();
    tapItem("lipstick", 0);
    ASSERT_EQ(openType(), game::DT_LIPSTICK);
    // A drag to the left brings in the next page, so the strip goes from page 0 to page 1.
    game.drag(600, 990, 300, 990, 0.3);  // along the panel's lower edge, clear of the tools
    game.advance(0.5);
    EXPECT_EQ(panel()->getCurrentPage(), 1);
    EXPECT_EQ(openType(), game::DT_NONE);
}

TEST_F(MakeUpListTest, EachListOffersItsCountOfItemsWithTheirPictures) {
    struct Case {
        DRESSTYPE type;
        int count;
        const char* last;
    };
    const Case cases[] = {
        {game::DT_HAIR, 20, "_hair20.png"},
        {game::DT_EARRING, 10, "_earring10.png"},
        {game::DT_NECKLACE, 10, "_necklace10.png"},
        {game::DT_HEADWEAR, 10, "_headwear10.png"},
        {game::DT_EYE, 10, "_eye10.png"},
        {game::DT_LIPSTICK, 12, "_lipstick12.png"},
        {game::DT_EYESHADOW, 12, "_eye_shadow12.png"},
        {game::DT_BLUSH, 12, "_blush12.png"},
        {game::DT_BROWBRUSH, 12, "_brow12.png"},
    };
    enterMakeUp();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.last);
        // Lists are swapped one after another without closing the last, so each must replace the
        // one before it.
        stage()->addDressIcon(c.type);
        ASSERT_EQ(icons().size(), static_cast<std::size_t>(c.count));
        EXPECT_EQ(icons().back()->getFileName(), c.last);
        EXPECT_EQ(icons().back()->getNum(), c.count);
        EXPECT_EQ(icons().back()->getDressType(), c.type);
        // The game state follows the open list alone: after 20 hair items and 10 earrings it must
        // hold 10 icons, not 30.
        EXPECT_EQ(GameData::getInstance()->wardrobeIconList.size(), static_cast<std::size_t>(c.count));
        EXPECT_TRUE(badgedItems().empty());  // no video ready
    }
}

TEST_F(MakeUpListTest, LockedItemsCarryTheBadgeWhileAVideoIsReadyAndGetItWhenOneBecomesReady) {
    enterMakeUp();
    // Videos are made ready before any list opens, so the badges are expected as soon as a list is
    // built.
    game.reward(true, 2);
    struct Case {
        DRESSTYPE type;
        std::vector<int> badged;
    };
    // Hair locks every fifth item, the eyes, necklaces and headwear 4 and 8, and the lipstick, eye
    // shadow and blush 9 and 12. Earrings and brow colours lock nothing, so they must stay bare
    // even with a video ready.
    const Case cases[] = {
        {game::DT_HAIR, {5, 10, 15, 20}}, {game::DT_EYE, {4, 8}},       {game::DT_NECKLACE, {4, 8}},
        {game::DT_HEADWEAR, {4, 8}},      {game::DT_LIPSTICK, {9, 12}}, {game::DT_EYESHADOW, {9, 12}},
        {game::DT_BLUSH, {9, 12}},        {game::DT_EARRING, {}},       {game::DT_BROWBRUSH, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        stage()->addDressIcon(c.type);
        EXPECT_EQ(badgedItems(), c.badged);
        // The badge list is rebuilt with each list, so it counts the open list's badges and not
        // those of the cases before.
        EXPECT_EQ(GameData::getInstance()->rewardBadgeList.size(), c.badged.size());
    }

    // A list opened while no video was ready gets its badges when one becomes ready, once.
    game.reward(false, 0);
    stage()->addDressIcon(game::DT_HAIR);
    ASSERT_EQ(openType(), game::DT_HAIR);
    EXPECT_TRUE(badgedItems().empty());
    // No list is reopened here; the badges have to reach the icons already on the screen.
    game.reward(true, 1);
    EXPECT_EQ(badgedItems(), (std::vector<int>{5, 10, 15, 20}));
    game.reward(true, 2);
    // The second notice finds the badges in place, so the count stays 4 and does not grow to 8.
    EXPECT_EQ(GameData::getInstance()->rewardBadgeList.size(), 4u);
}

// A tap on the panel that opens no list leaves the game state's icon and badge lists describing
// the open list, so taking a locked item with the last video ready takes every badge of that list.
TEST_F(MakeUpListTest, ATapThatOpensNoListKeepsTheOpenListsBadges) {
    enterMakeUp();
    // Just one video is ready, so using it has to clear both badges of the list and not only the
    // tapped one.
    game.reward(true, 1);
    tapItem("lipstick", 0);
    ASSERT_EQ(openType(), game::DT_LIPSTICK);
    ASSERT_EQ(badgedItems(), (std::vector<int>{9, 12}));
    tapItem("blush_bang", 0);
    game.tap(384, 1000);  // the panel's background
    game.advance(0.3);
    ASSERT_EQ(openType(), game::DT_LIPSTICK);
    // Still the 12 lipsticks and their 2 badges, although two taps went to the panel in between.
    EXPECT_EQ(GameData::getInstance()->wardrobeIconList.size(), 12u);
    EXPECT_EQ(GameData::getInstance()->rewardBadgeList.size(), 2u);

    // Index 8 is item 9, the first locked lipstick, and it has to be in view before it can be
    // tapped.
    scrollTo(8);
    game.clearRecords();
    // The pointer is kept for the second tap, so the list must not be rebuilt between the two.
    DressIconMediator* locked = icons()[8];
    tapIcon(locked);
    EXPECT_TRUE(badgedItems().empty());
    EXPECT_EQ(game.count("showCBRewardJNI"), 1);
    // The flags are indexed by item number, so lipstick 9 is at(9) although its icon is at index
    // 8.
    EXPECT_TRUE(GameData::getInstance()->getRewardFlags(game::DT_LIPSTICK)->at(9));
    EXPECT_EQ(GameData::getInstance()->getLipstickNum(), 1);  // the tap unlocks; the next one puts it on
    game.advance(host::HostScreens::kPresentLength);          // once the present card has gone
    tapIcon(locked);
    EXPECT_EQ(GameData::getInstance()->getLipstickNum(), 9);
    // The count is still 1: an unlocked item is put on without asking for another video.
    EXPECT_EQ(game.count("showCBRewardJNI"), 1);
}

TEST_F(MakeUpListTest, ChoosingAColourBringsOutItsToolAndAnItemIsDrawnOnTheHead) {
    enterMakeUp();
    tapItem("lipstick", 0);
    // Opening the list made the tool hop with the same sound, so the records are cleared to hear
    // what the choice itself plays.
    game.clearRecords();
    tapIcon(icons()[2]);
    EXPECT_EQ(GameData::getInstance()->getLipstickNum(), 3);
    // A tool's tag is its colour number, so exactly the tools tagged 3 may show.
    for (Node* tool : panel()->getToolsNamed("lipstick")) EXPECT_EQ(tool->isVisible(), tool->getTag() == 3);
    EXPECT_TRUE(heardEffect("jump.mp3"));
    EXPECT_TRUE(heardEffect("buttonclothes.mp3"));
    EXPECT_EQ(icons()[2]->getChildByTag(ListIconMediator::kMainTag)->getOpacity(), 100);  // dimmed: chosen

    tapItem("hair", 3);
    tapIcon(icons()[2]);
    EXPECT_EQ(GameData::getInstance()->getHairNum(), 3);
    EXPECT_EQ(slotPicture(stage()->getReaderUINode(), "hair"), "hair3_makeup.png");
    // One child means that the chosen hair replaced what was in the slot and was not laid over it.
    EXPECT_EQ(stage()->getReaderUINode()->getChildByName("hair")->getChildrenCount(), 1u);
}

TEST_F(MakeUpListTest, AColourChosenWhileItsToolIsInUseLeavesOneToolInPlace) {
    enterMakeUp();
    tapItem("lipstick", 0);
    // The finger stays down after this, so the tool is still in hand while the other colour is
    // chosen.
    pickUp(visibleTool("lipstick"));
    const Vec2 icon = game.screenCentre(*icons()[2]);
    ASSERT_TRUE(game.fingerDown(1, icon.x, icon.y));  // a second finger chooses colour 3
    game.frames(1);
    game.fingerUp(1, icon.x, icon.y);
    // The choice must count at once, even though the first tool is not back yet.
    ASSERT_EQ(GameData::getInstance()->getLipstickNum(), 3);
    release();  // the first tool flies back
    std::vector<int> shown;
    for (Node* tool : panel()->getToolsNamed("lipstick")) {
        if (tool->isVisible()) shown.push_back(tool->getTag());
    }
    // The tool in hand belonged to the colour chosen before. If it stayed visible after flying
    // back, two tools would stand in one place and the list would hold a second tag beside 3.
    EXPECT_EQ(shown, std::vector<int>{3});
}

TEST_F(MakeUpListTest, TheHeadShowsEveryItemChosenBeforeAndTheChosenColoursTools) {
    // The choices are stored before the stage is entered, because the test is about what the stage
    // draws from them as it starts. Each number differs from the others, so a slot filled from the
    // wrong field is noticed.
    GameData* data = GameData::getInstance();
    data->setHairNum(4);
    data->setEarringNum(2);
    data->setNecklaceNum(3);
    data->setHeadWearNum(5);
    data->setEyeNum(6);
    data->setBlushNum(8);
    data->setBrowbrushNum(11);
    enterMakeUp();
    Node* root = stage()->getReaderUINode();
    EXPECT_EQ(slotPicture(root, "hair"), "hair4_makeup.png");
    EXPECT_EQ(slotPicture(root, "earring"), "earring2_makeup.png");
    EXPECT_EQ(slotPicture(root, "necklace"), "necklace3_makeup.png");
    EXPECT_EQ(slotPicture(root, "headwear"), "head_wear5.png");
    // The eyes are looked up under the face node, while the other items hang directly on the
    // stage's root.
    EXPECT_EQ(slotPicture(stage()->getFace(), "eye"), "eye6.png");
    // Lipstick and eye shadow were not set above, so they are expected at their starting colour 1.
    for (const auto& [name, tag] :
         {std::pair{"lipstick", 1}, {"blush", 8}, {"eye_shadow", 1}, {"browbrush", 11}}) {
        for (Node* tool : panel()->getToolsNamed(name))
            EXPECT_EQ(tool->isVisible(), tool->getTag() == tag) << name;
    }
    // The brow pencils are not colours: the first four show.
    for (Node* pencil : panel()->getToolsNamed("eyebrow"))
        EXPECT_EQ(pencil->isVisible(), pencil->getTag() <= 4);
}

}  // namespace
