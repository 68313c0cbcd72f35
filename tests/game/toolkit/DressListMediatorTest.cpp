// The wardrobe panel: sliding in and out (vertical and horizontal), the list
// built from one or several categories, toggling the open category closed, the
// "back" button, the game state's icon and badge lists, and the badge refresh.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "game/bridge/ADManager.h"
#include "game/core/GameData.h"
#include "game/core/GameEffectLayer.h"
#include "game/support/DressStageProbe.h"
#include "game/support/TestPictures.h"
#include "game/toolkit/DressIconMediator.h"
#include "game/toolkit/DressListMediator.h"
#include "game/toolkit/ListDropStage.h"
#include "game/toolkit/ListMediator.h"
#include "platform/app/Director.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/TableViewCell.h"
#include "support/GameHarness.h"

using namespace game;
using gametest::DressStageProbe;
using platform::Node;
using platform::RefPtr;
using platform::Size;
using platform::Vec2;

namespace {

// A panel built by hand as a scene file would be: "bg" 200 wide at the right edge, "quyu" on it,
// "back" above; the root at its authored place, scaled by 1.5. Categories have `counts` items.
class TestPanel : public DressListMediator {
public:
    static TestPanel* create() { return platform::createAutoreleased<TestPanel>(); }

    // The node tree has to be complete and handed over before initDressIcon and the base onEnter,
    // which work on it. The names must stay as they are, since the panel's parts are told apart by
    // them.
    void onEnter() override {
        Node* root = Node::create();
        // A scale other than 1 and a place other than the origin make mistakes visible: a slide
        // that forgot the scale would move 200 units instead of 300.
        root->setScale(1.5f);
        root->setPosition(100, 50);
        auto* bg = platform::Sprite::create("bg_panel.png");
        bg->setName("bg");
        bg->setAnchorPoint(Vec2());
        bg->setPosition(300, 0);
        root->addChild(bg);
        Node* area = Node::create();
        area->setName("quyu");
        area->setContentSize(Size(180, 500));
        area->setPosition(310, 20);
        root->addChild(area);
        auto* back = platform::Sprite::create("back_panel.png");
        back->setName("back");
        back->setPosition(400, 560);
        root->addChild(back);
        setReaderUINode(root);
        initDressIcon();
        DressListMediator::onEnter();
    }
    // Runs once for each category asked for and notes it in built, so a test can check both the
    // order and that none was built twice. A category missing from counts gets 0 items.
    void addVirtualDressIcon() override {
        built.push_back(getCurrentDressType());
        for (int i = 1; i <= counts[getCurrentDressType()]; ++i) {
            // Items are numbered from 1, so in a list of one category item n sits at index n - 1.
            addWardrobeIcon(getCurrentDressType(), i, "item.png");
        }
    }
    using DressListMediator::addRewardBadges;

    std::map<DRESSTYPE, int> counts{{DT_HAIR, 20}, {DT_EARRING, 3}, {DT_NECKLACE, 10}, {DT_HEADWEAR, 10}};
    std::vector<DRESSTYPE> built;

private:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);
    TestPanel() = default;
};

// A dress-up stage: icons pulled out of its list may be dropped on it (it refuses them all here).
class DropDressStage : public GameMediator, public DressStage, public ListDropStage {
public:
    static DropDressStage* create() { return platform::createAutoreleased<DropDressStage>(); }
    void redrawDress(DRESSTYPE) override {}
    // Null tells the dragging code that there is no target here for the icon.
    Node* decodeDropGire(platform::Touch*, ListIconMediator*) override { return nullptr; }

private:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);
    DropDressStage() = default;
};

class DressListMediatorTest : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The width of 200 sets how far a vertical panel slides, so the positions expected in the
        // tests change with it.
        gametest::addTestPicture("bg_panel.png", 200, 600);
        gametest::addTestPicture("back_panel.png", 60, 60);
        gametest::addTestPicture("item.png", 80, 80);
        gametest::addTestPicture("getfree.png", 20, 20);
        stage = DressStageProbe::create();
        scene()->addChild(stage.get());
    }
    void TearDown() override {
        // The panel's reference is dropped before the stage's and both before the base teardown,
        // so the fixture does not keep the nodes alive past it.
        panel = nullptr;
        stage = nullptr;
        GameFixture::TearDown();
    }
    void makePanel(bool vertical) {
        panel = TestPanel::create();
        // Direction and owner must be set before addChild: joining the running scene calls
        // onEnter, where the panel works out its shown and hidden places.
        panel->setIsVer(vertical);
        panel->setCallBackNode(stage.get());
        stage->addChild(panel.get());
    }
    Node* root() const { return panel->getReaderUINode(); }
    // Asking for a category and finishing the list are two steps. Several addDressIcon calls may
    // come before one addDressIconEnd, which also decides whether asking for the open category
    // closes it.
    void open(DRESSTYPE type, bool toggle) {
        panel->addDressIcon(type);
        panel->addDressIconEnd(toggle);
    }
    int listedIcons() const { return static_cast<int>(panel->getList()->getIcons().size()); }

    RefPtr<DressStageProbe> stage;
    RefPtr<TestPanel> panel;
};

TEST_F(DressListMediatorTest, ACategoryChosenWhileAnIconIsPulledOutTakesItsDraggedCopyAway) {
    GameEffectLayer* effects = GameEffectLayer::getInstance();
    // The dragged copy lives on the effect layer, not in the list, so the layer must be in the
    // scene. It is a shared instance and is taken out again at the end.
    scene()->addChild(effects);
    RefPtr<DropDressStage> dropStage(DropDressStage::create());
    scene()->addChild(dropStage.get());
    panel = TestPanel::create();
    panel->setCallBackNode(dropStage.get());
    dropStage->addChild(panel.get());
    open(DT_EARRING, false);
    // The slide-in has to be over before the cell's world point is taken, or the touch would miss
    // the cell.
    advance(0.6);
    platform::TableViewCell* cell = panel->getList()->getTableView()->cellAtIndex(0);
    const Vec2 start = cell->convertToWorldSpace(Vec2(cell->getContentSize().width / 2, 50));
    auto& dispatcher = platform::Director::getInstance().getEventDispatcher();
    touchDown(start);
    // The 100 world units are about 67 units inside the list, which is past 50; a move of 60 would
    // be just 40 there and pull nothing out.
    dispatcher.dispatchTouchMoved(1, start - Vec2(100, 0));  // past 50 units of the 1.5-scaled list
    dispatcher.dispatchTouchMoved(1, Vec2(200, 500));
    ASSERT_NE(effects->getDragIcon(), nullptr);

    open(DT_HAIR, false);  // another finger presses a category button
    EXPECT_EQ(effects->getDragIcon(), nullptr);
    // The layer's children are checked as well, because a cleared drag pointer alone would not
    // show that the picture has left the screen.
    for (Node* child : effects->getChildren()) EXPECT_NE(child->getPictureName(), "item.png");
    // The first finger is still down, so its later move and release arrive after the copy is gone.
    // They must neither fail nor bring a drag icon back.
    dispatcher.dispatchTouchMoved(1, Vec2(220, 500));
    touchUp(Vec2(220, 500));
    EXPECT_EQ(effects->getDragIcon(), nullptr);
    effects->removeFromParent();
}

TEST_F(DressListMediatorTest, VerticalPanelHidesRightByItsWidthAndSlidesInWithTheList) {
    makePanel(true);
    EXPECT_EQ(panel->getShownPosition(), Vec2(100, 50));
    // The hidden place is 100 + 200 × 1.5 = 400. The panel starts there, with no category open.
    EXPECT_EQ(root()->getPosition(), Vec2(400, 50));  // 200 wide, root scale 1.5
    EXPECT_EQ(panel->getCurrentDressType(), DT_NONE);

    open(DT_EARRING, false);
    EXPECT_EQ(panel->getCurrentDressType(), DT_EARRING);
    ASSERT_NE(panel->getList(), nullptr);
    EXPECT_EQ(panel->getList()->getParent(), root()->getChildByName("quyu"));
    EXPECT_EQ(panel->getList()->getContentSize(), Size(180, 500));
    EXPECT_EQ(listedIcons(), 3);
    EXPECT_EQ(panel->getList()->getCallBackNode(), stage.get());
    // At 0.15 s the panel must be strictly between its two places, which proves that it slides and
    // does not jump. By 0.35 s it must rest exactly on the shown one.
    advance(0.15);
    EXPECT_GT(root()->getPositionX(), 100);
    EXPECT_LT(root()->getPositionX(), 400);
    advance(0.2);
    EXPECT_EQ(root()->getPosition(), Vec2(100, 50));
}

TEST_F(DressListMediatorTest, HorizontalPanelRisesAtOnceShownAndDropsAtOnceOnClose) {
    // The window size is changed before the panel is made because the places are worked out on
    // entering. At 1536, twice 768, 200 design units become 400, which replaces the authored
    // height of 50.
    platform::Director::getInstance().setWinSize(Size(1536, 2048));
    makePanel(false);
    EXPECT_EQ(panel->getShownPosition(), Vec2(100, 400));  // 200 design units of the width
    EXPECT_EQ(root()->getPosition(), Vec2(100, -200));
    open(DT_HAIR, false);
    advance(0.4);
    EXPECT_EQ(root()->getPosition(), Vec2(100, 400));
    // No time passes between the close and the check, so the horizontal panel must already be
    // down, whereas a vertical one slides out.
    panel->onDressBack();
    EXPECT_EQ(root()->getPosition(), Vec2(100, -200));
}

TEST_F(DressListMediatorTest, AskingAgainForTheOpenCategoryTogglesOnlyWhenAsked) {
    makePanel(true);
    open(DT_HAIR, true);
    advance(0.4);
    // Holding the first list keeps it alive after the rebuild. Its parent can then still be read,
    // and the new list cannot turn up at the same address and pass for the old one.
    RefPtr<ListMediator> first(panel->getList());
    open(DT_HAIR, false);  // a page is rebuilt, never closed
    EXPECT_NE(panel->getList(), first.get());
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(panel->getCurrentDressType(), DT_HAIR);
    // One child in the area means the old list was taken out, not merely covered by the new one.
    EXPECT_EQ(root()->getChildByName("quyu")->getChildren().size(), 1u);

    open(DT_HAIR, true);  // the makeup stage's second press closes
    EXPECT_EQ(panel->getCurrentDressType(), DT_NONE);
    EXPECT_EQ(stage->backs, 1);
    advance(0.4);
    EXPECT_EQ(root()->getPosition(), Vec2(400, 50));

    open(DT_HAIR, true);  // and a third opens again
    EXPECT_EQ(panel->getCurrentDressType(), DT_HAIR);
    advance(0.4);
    EXPECT_EQ(root()->getPosition(), Vec2(100, 50));
    // The toggle flag closes the panel just for the category already open. Earrings asked for
    // while hair is open replace the list, and the panel stays.
    open(DT_EARRING, true);  // another category switches the list
    EXPECT_EQ(panel->getCurrentDressType(), DT_EARRING);
    EXPECT_EQ(listedIcons(), 3);
}

TEST_F(DressListMediatorTest, CloseDuringTheOpeningSlideEndsOutOfSight) {
    makePanel(true);
    open(DT_HAIR, false);
    advance(0.1);
    // The close comes while the panel is still moving in. The opening slide must not win in the
    // end, or a closed panel would stand at 100.
    panel->onDressBack();
    advance(0.5);
    EXPECT_EQ(root()->getPosition(), Vec2(400, 50));
}

TEST_F(DressListMediatorTest, BackButtonClosesThePanelAndClaimsTheTouch) {
    makePanel(true);
    open(DT_HAIR, false);
    advance(0.4);
    // A touch away from the button is not claimed, so it stays free for other listeners, and it
    // leaves the category open.
    EXPECT_FALSE(touchDown(Vec2(20, 20)));
    touchUp(Vec2(20, 20));
    EXPECT_EQ(panel->getCurrentDressType(), DT_HAIR);
    Node* back = root()->getChildByName("back");
    // (30, 30) is the middle of the 60 by 60 button. Converting it to world space takes in the
    // root's scale and present place, so it is taken after the slide.
    const Vec2 onBack = back->convertToWorldSpace(Vec2(30, 30));
    EXPECT_TRUE(touchDown(onBack));
    touchUp(onBack);
    EXPECT_EQ(panel->getCurrentDressType(), DT_NONE);
    EXPECT_EQ(stage->backs, 1);
}

TEST_F(DressListMediatorTest, OneListHoldsEveryCategoryAskedForAndTheGameStateListsDescribeIt) {
    GameData* data = GameData::getInstance();
    makePanel(true);
    open(DT_HAIR, false);
    ASSERT_EQ(data->wardrobeIconList.size(), 20u);
    // This reference outlives the hair list, so the count below can show whether anyone else still
    // holds the old icon.
    RefPtr<Node> oldIcon = data->wardrobeIconList[0];

    // A page of three categories, as the bride's category buttons ask for them.
    for (DRESSTYPE type : {DT_EARRING, DT_NECKLACE, DT_HEADWEAR}) panel->addDressIcon(type);
    panel->addDressIconEnd(false);
    EXPECT_EQ(panel->built, (std::vector<DRESSTYPE>{DT_HAIR, DT_EARRING, DT_NECKLACE, DT_HEADWEAR}));
    // 3 earrings, 10 necklaces and 10 headwear items make 23; the 20 hair icons are gone.
    // Categories follow each other in the order asked for, so indices 0 to 2 are earrings and
    // index 3 is necklace 1.
    EXPECT_EQ(listedIcons(), 23);
    ASSERT_EQ(data->wardrobeIconList.size(), 23u);
    auto* necklace1 = dynamic_cast<DressIconMediator*>(data->wardrobeIconList[3].get());
    ASSERT_NE(necklace1, nullptr);
    EXPECT_EQ(necklace1->getDressType(), DT_NECKLACE);
    EXPECT_EQ(necklace1->getNum(), 1);
    EXPECT_EQ(necklace1->getCallBackNode(), stage.get());
    // Releases put off by the pool are carried out first; until then the count could be higher
    // than the one reference held here.
    platform::AutoreleasePool::getInstance().drain();
    EXPECT_EQ(oldIcon->getReferenceCount(), 1u);  // the earlier list and its entries were let go
}

TEST_F(DressListMediatorTest, LockedItemsAreBadgedOnlyWhileAVideoIsReady) {
    GameData* data = GameData::getInstance();
    makePanel(true);
    open(DT_HAIR, false);
    EXPECT_TRUE(data->rewardBadgeList.empty());

    ADManager::_isRewardCacheDone = true;
    data->hairRewardFlags[10] = true;  // unlocked earlier
    // The same category is built again, now with a video ready. Of the 20 hair items 5, 10, 15 and
    // 20 can be locked, and 10 was unlocked above, so three badges remain.
    open(DT_HAIR, false);
    std::vector<int> badged;
    for (const auto& node : data->wardrobeIconList) {
        auto* icon = static_cast<DressIconMediator*>(node.get());
        if (icon->getChildByTag(ListIconMediator::kBadgeTag)) badged.push_back(icon->getNum());
    }
    EXPECT_EQ(badged, (std::vector<int>{5, 15, 20}));
    EXPECT_EQ(data->rewardBadgeList.size(), 3u);
}

TEST_F(DressListMediatorTest, RefreshBadgesTheOpenListOnceAndStopsAtAnIconThatHasOne) {
    GameData* data = GameData::getInstance();
    makePanel(true);
    open(DT_HAIR, false);  // built before a video was ready
    ADManager::_isRewardCacheDone = true;
    data->hairRewardFlags[15] = true;
    // Called on the class, without a panel: it works on the icon list in the game state. True
    // means it ran through, false that it met an icon already badged, so a second call adds no
    // duplicates.
    EXPECT_TRUE(TestPanel::addRewardBadges(DT_HAIR));
    EXPECT_EQ(data->rewardBadgeList.size(), 3u);  // 5, 10, 20
    EXPECT_FALSE(TestPanel::addRewardBadges(DT_HAIR));
    EXPECT_EQ(data->rewardBadgeList.size(), 3u);

    // Entries past the end of the icon list are skipped: three earrings have none for hair 5 to 20.
    open(DT_EARRING, false);
    // Hair 5 would be at index 4, but the earring list ends at index 2. The call still returns
    // true, badges no earring by mistake, and the three hair badges are no longer listed.
    EXPECT_TRUE(TestPanel::addRewardBadges(DT_HAIR));
    EXPECT_TRUE(data->rewardBadgeList.empty());
}

}  // namespace
