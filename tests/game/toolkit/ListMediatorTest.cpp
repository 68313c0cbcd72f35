// The item list: cell sizes, cells made anew for each shown index, the three
// slides, pulling an icon out onto a stage that accepts or refuses it, and the
// icon's pictures, badge and looks.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/GameData.h"
#include "game/core/GameEffectLayer.h"
#include "game/core/GameMediator.h"
#include "game/support/TestPictures.h"
#include "game/toolkit/ListDropStage.h"
#include "game/toolkit/ListIconMediator.h"
#include "game/toolkit/ListMediator.h"
#include "platform/app/Director.h"
#include "platform/input/Touch.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/TableViewCell.h"
#include "support/GameHarness.h"

using game::ListIconMediator;
using game::ListMediator;
using platform::Node;
using platform::RefPtr;
using platform::Size;
using platform::Vec2;

namespace {

// An icon that counts its taps and drops and how often its look was asked for.
class CountingIcon : public ListIconMediator {
public:
    static CountingIcon* create() { return platform::createAutoreleased<CountingIcon>(); }
    void onClick() override { ++clicks; }
    // A worn item's icon hides its picture, as most wardrobe icons do.
    void decodeClickEffect() override {
        // Counts each request for the look, so tests can tell when the list refreshed its icons. A
        // worn icon hides its main picture again on every such request.
        ++looks;
        if (worn) onClickVisi();
    }
    int clicks = 0, looks = 0;
    bool worn = false;

private:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);
    CountingIcon() = default;
};

// A dress-up stage: icons dropped on `target` land there when it accepts them.
class DropStage : public game::GameMediator, public game::ListDropStage {
public:
    static DropStage* create() { return platform::createAutoreleased<DropStage>(); }
    // The answer is the node itself: a node means the drop is accepted and tells the copy where to
    // fly, null means it is refused. The touch location is kept so a test can check where the drop
    // was judged.
    Node* decodeDropGire(platform::Touch* touch, ListIconMediator*) override {
        ++asked;
        askedAt = touch->getLocation();
        return accepts ? target : nullptr;
    }
    // A plain pointer that holds no reference, so the node must be kept alive elsewhere, as by
    // being a child of the stage.
    Node* target = nullptr;
    bool accepts = true;
    int asked = 0;
    Vec2 askedAt;

private:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);
    DropStage() = default;
};

// A stage that takes no drops (as the makeup stage).
class PlainStage : public game::GameMediator {
public:
    // This stage does not derive from `ListDropStage`, so the list finds nobody to ask about drops
    // and leaves dragging out switched off.
    static PlainStage* create() { return platform::createAutoreleased<PlainStage>(); }

private:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);
    PlainStage() = default;
};

// Holds references to the icons, the list and the stage, so tests can go on checking them after
// they have left the scene.
class ListMediatorTest : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        gametest::addTestPicture("icon.png", 100, 100);
        gametest::addTestPicture("target.png", 80, 80);
        for (const char* name : {"getfree.png", "dui.png", "back.png", "top.png", "bottom.png"}) {
            gametest::addTestPicture(name, 20, 20);
        }
        game::GameEffectLayer* effects = game::GameEffectLayer::getInstance();
        // The effect layer and the badge list are reached through shared instances and can outlive
        // a test. Both are emptied here because several tests expect an exact count or an empty
        // layer.
        effects->removeAllChildrenWithCleanup(true);
        game::GameData::getInstance()->rewardBadgeList.clear();
        scene()->addChild(effects);
    }
    void TearDown() override {
        // The shared layer is taken out of this test's scene before the base fixture tears down,
        // so that the next `SetUp` can add it to a new one.
        game::GameEffectLayer::getInstance()->removeFromParent();
        game::GameData::getInstance()->rewardBadgeList.clear();
        list = nullptr;
        stage = nullptr;
        icons.clear();
        GameFixture::TearDown();
    }

    // `count` icons of `size` pixels, each with a main picture of that size.
    void makeIcons(int count, const Size& size = Size(100, 100)) {
        // The picture is registered again on every call because the cell size test runs this with
        // four different sizes under the one name.
        gametest::addTestPicture("sized.png", static_cast<int>(size.width), static_cast<int>(size.height));
        for (int i = 0; i < count; ++i) {
            CountingIcon* icon = CountingIcon::create();
            icon->addFileName("sized.png", "", "", "", "");
            icons.emplace_back(icon);
        }
    }
    // A list of the icons in the scene at (400, 300), its callback node set first.
    void makeList(bool vertical, const Size& size, Node* callBack = nullptr) {
        list = ListMediator::create();
        list->setCallBackNode(callBack);
        // Copies the references, so the list and the fixture each hold the icons on their own.
        ListMediator::IconList refs(icons.begin(), icons.end());
        list->setListView(refs, vertical, size);
        list->setPosition(400, 300);
        scene()->addChild(list.get());
    }
    // A dress-up stage that accepts drops or refuses them, owning a vertical list of three icons.
    void makeDropList(bool accepts) {
        stage = DropStage::create();
        scene()->addChild(stage.get());
        stage->accepts = accepts;
        makeIcons(3);
        makeList(true, Size(200, 400), stage.get());
    }
    // Pulls the icon at `index` out sideways, carries it to `to` and lets go there.
    void pullOut(int index, const Vec2& to) {
        // Read before the touch goes down, while the icon still rests in its cell.
        const Vec2 start = cellCentre(index);
        touchDown(start);
        // Two moves are needed. The first goes 60 sideways, across a vertical list, and starts the
        // drag-out; the second carries the copy to its destination.
        touchMove(start - Vec2(60, 0));
        touchMove(to);
        touchUp(to);
    }
    platform::TableView* table() const { return list->getTableView(); }
    Vec2 cellCentre(int index) const {
        // Only cells on show exist, and the result is used without a null check, so `index` must
        // be scrolled into view.
        platform::TableViewCell* cell = table()->cellAtIndex(index);
        const Size& size = cell->getContentSize();
        return cell->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    }
    // The cast holds because `makeIcons` puts nothing but `CountingIcon` objects into the vector.
    CountingIcon* icon(int index) const { return static_cast<CountingIcon*>(icons[index].get()); }

    std::vector<RefPtr<ListIconMediator>> icons;
    RefPtr<ListMediator> list;
    RefPtr<DropStage> stage;
};

TEST_F(ListMediatorTest, CellsAreAtLeastOneHundredAlongTheListAndAsWideAsTheListAcrossIt) {
    struct Case {
        bool vertical;
        Size icon;
        Size expected;
    };
    const Case cases[] = {
        {true, Size(60, 40), Size(200, 100)},    // short icon: 100 tall
        {true, Size(60, 150), Size(200, 150)},   // tall icon: its own height
        {false, Size(60, 40), Size(100, 300)},   // narrow icon: 100 wide
        {false, Size(180, 40), Size(180, 300)},  // wide icon: its own width
    };
    for (const Case& c : cases) {
        icons.clear();
        makeIcons(2, c.icon);
        makeList(c.vertical, Size(200, 300));
        SCOPED_TRACE(c.vertical ? "vertical" : "horizontal");
        EXPECT_EQ(list->getIconSize(1), c.expected);
        EXPECT_EQ(list->tableCellSizeForIndex(table(), 0), c.expected);
        // The container is two cells long and exactly as wide as the list across. Tall icons give
        // 200 by 2 * 150 = 300, wide ones 2 * 180 = 360 by 300.
        EXPECT_EQ(table()->getContainerSize(),
                  c.vertical ? Size(200, 2 * c.expected.height) : Size(2 * c.expected.width, 300));
        // Each case makes a new list, so the old one leaves the scene before the next is added.
        list->removeFromParent();
    }
}

TEST_F(ListMediatorTest, EachShownIndexGetsANewCellHoldingItsIconAtTheCentre) {
    makeIcons(10);
    makeList(true, Size(200, 300));
    ASSERT_EQ(table()->getNumberOfCells(), 10);
    // The reference matters for the later comparison: were this cell freed, a new one could be
    // given the same address and pass for the old one.
    RefPtr<platform::TableViewCell> first(table()->cellAtIndex(0));
    ASSERT_TRUE(first);
    EXPECT_EQ(icon(0)->getParent(), first.get());
    // The cell is 200 wide and 100 tall, so its centre is (100, 50).
    EXPECT_EQ(icon(0)->getPosition(), Vec2(100, 50));

    // Ten cells of 100 make 1000 in a view of 300. Offset 0 therefore shows the last cells, and
    // 300 - 1000 = -700 shows the first.
    table()->setContentOffset(table()->maxContainerOffset());  // the last cells
    EXPECT_EQ(table()->cellAtIndex(0), nullptr);
    table()->setContentOffset(table()->minContainerOffset());  // the first ones again
    platform::TableViewCell* again = table()->cellAtIndex(0);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, first.get());
    EXPECT_EQ(icon(0)->getParent(), again);
    // An icon has one parent at a time, so it must have left the old cell before it entered the
    // new one.
    EXPECT_TRUE(first->getChildren().empty());
}

TEST_F(ListMediatorTest, SlidesJumpToOneEndAndReachTheOtherInHalfASecond) {
    makeIcons(10);
    makeList(true, Size(200, 300));
    const Vec2 min = table()->minContainerOffset();
    const Vec2 max = table()->maxContainerOffset();
    ASSERT_EQ(min, Vec2(0, -700));
    ASSERT_EQ(max, Vec2(0, 0));
    struct Case {
        const char* name;
        // The lambdas capture nothing, so they convert to plain function pointers and the table
        // needs no wrapper type.
        void (*run)(ListMediator*);
        Vec2 from, to;
    };
    const Case cases[] = {
        {"end to start", [](ListMediator* l) { l->runEndSlideStart(); }, max, min},
        {"start to end", [](ListMediator* l) { l->runStartSlideEnd(); }, min, max},
        {"from an offset to the end", [](ListMediator* l) { l->runSlideEnd(Vec2(0, -300)); }, Vec2(0, -300),
         max},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.run(list.get());
        // The jump to the starting offset happens inside the call, before any time has passed.
        EXPECT_EQ(table()->getContentOffset(), c.from);
        advance(0.25);
        const float mid = table()->getContentOffset().y;
        // Halfway through, the offset must lie strictly between the ends with a margin of 1. For
        // the slide from -300 to 0 that means between -299 and -1, which rules out both a slide
        // that has not started and one that jumped.
        EXPECT_GT(mid, std::min(c.from.y, c.to.y) + 1);
        EXPECT_LT(mid, std::max(c.from.y, c.to.y) - 1);
        // 0.25 + 0.3 = 0.55 s, just past the half second the slide takes.
        advance(0.3);
        EXPECT_EQ(table()->getContentOffset(), c.to);
    }
}

TEST_F(ListMediatorTest, AnIconDroppedWhereTheStageAcceptsItIsChosenAndItsCopyFliesThere) {
    makeDropList(true);
    platform::Sprite* target = platform::Sprite::create("target.png");
    target->setPosition(100, 500);
    stage->addChild(target);
    stage->target = target;
    // Dragging out is on because the callback node is a stage that can answer for drops.
    ASSERT_TRUE(table()->isDragOutEnabled());

    const Vec2 start = cellCentre(0);
    // Building the list may already have asked for looks, so the later check compares against this
    // count and not against zero.
    const int looksBefore = icon(0)->looks;
    ASSERT_TRUE(touchDown(start));
    touchMove(start - Vec2(60, 0));  // 60 to the left: a drag-out
    game::GameEffectLayer* effects = game::GameEffectLayer::getInstance();
    // The effect layer lets go of its copy once the flight is over, so the test holds a reference
    // to follow it to the end.
    RefPtr<platform::Sprite> copy(effects->getDragIcon());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getPictureName(), "sized.png");
    // While the copy is out, the icon's own picture is hidden, so the item is not seen in two
    // places.
    EXPECT_FALSE(icon(0)->getChildByTag(ListIconMediator::kMainTag)->isVisible());
    touchMove(Vec2(120, 480));
    EXPECT_TRUE(copy->isVisible());
    EXPECT_EQ(copy->getPosition(), Vec2(120, 480));
    touchUp(Vec2(120, 480));

    EXPECT_EQ(stage->asked, 1);
    EXPECT_EQ(icon(0)->clicks, 1);  // released outside the list: the drop only, no tap
    EXPECT_GT(icon(0)->looks, looksBefore);
    // The copy was released at x 120 and the target stands at 100. After 0.05 s it must be in
    // between, and after 0.15 s in all it must have arrived and been removed.
    advance(0.05);
    EXPECT_GT(copy->getPositionX(), 100);  // on its way to the target
    EXPECT_LT(copy->getPositionX(), 120);
    advance(0.1);
    EXPECT_EQ(effects->getDragIcon(), nullptr);
    EXPECT_TRUE(effects->getChildren().empty());
}

TEST_F(ListMediatorTest, ARefusedIconShowsAgainAndItsCopyFliesBackToTheCell) {
    makeDropList(false);
    Node* main = icon(0)->getChildByTag(ListIconMediator::kMainTag);
    // Dimmed beforehand, so that the 255 expected below shows that a refusal resets the opacity as
    // well as the visibility.
    main->setOpacity(100);

    // The way back ends at the cell's origin, its lower left corner, and not at the centre where
    // the icon sits.
    const Vec2 cellCorner = table()->cellAtIndex(0)->convertToWorldSpace(Vec2());
    pullOut(0, Vec2(100, 500));
    EXPECT_EQ(icon(0)->clicks, 0);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->getOpacity(), 255);
    game::GameEffectLayer* effects = game::GameEffectLayer::getInstance();
    RefPtr<platform::Sprite> copy(effects->getDragIcon());  // held: it goes away once back
    ASSERT_NE(copy, nullptr);
    // The position is read at 0.1 s, when the copy has reached the corner, and the layer is
    // checked 0.05 s later, once the copy has been removed.
    advance(0.1);
    EXPECT_EQ(copy->getPosition(), cellCorner);
    advance(0.05);
    EXPECT_TRUE(effects->getChildren().empty());
}

TEST_F(ListMediatorTest, ARefusedDropOfTheWornItemStillShowsItWorn) {
    makeDropList(false);
    icon(0)->worn = true;
    // Asks the icons for their looks again, so the worn flag takes effect and the picture is
    // hidden before the drag starts.
    list->changeSeleteStyle();
    Node* main = icon(0)->getChildByTag(ListIconMediator::kMainTag);
    ASSERT_FALSE(main->isVisible());
    pullOut(0, Vec2(100, 500));
    // A refusal shows the picture, as the test before this one checks. The look must be asked for
    // after that; in the opposite order the worn item would end up visible.
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(icon(1)->getChildByTag(ListIconMediator::kMainTag)->isVisible());
}

TEST_F(ListMediatorTest, ADragOutCutShortEndsAsIfTheFingerLiftedButTheCopyDoesNotFly) {
    for (bool accepts : {true, false}) {
        for (bool byLeaving : {false, true}) {
            SCOPED_TRACE(std::string(accepts ? "taken" : "refused") + (byLeaving ? ", list left" : ""));
            makeDropList(accepts);
            // Any node will do as the target, since a drag cut short sends no copy flying. The
            // refusing rounds ignore it and return null.
            stage->target = stage.get();
            const Vec2 start = cellCentre(0);
            touchDown(start);
            touchMove(start - Vec2(60, 0));
            touchMove(Vec2(120, 480));
            game::GameEffectLayer* effects = game::GameEffectLayer::getInstance();
            RefPtr<platform::Sprite> copy(effects->getDragIcon());
            ASSERT_TRUE(copy);
            if (byLeaving) {
                // Two ways to cut a drag short while the finger is still down: the list leaves the
                // scene, or the effect layer ends its drags. Both must lead to the same result.
                list->removeFromParent();
            } else {
                game::GameEffectLayer::getInstance()->cutDrags();
            }
            EXPECT_EQ(stage->asked, 1);
            // The stage is asked about the last place the finger reached, just as for an ordinary
            // release.
            EXPECT_EQ(stage->askedAt, Vec2(120, 480));
            EXPECT_EQ(icon(0)->clicks, accepts ? 1 : 0);
            if (!accepts) {
                EXPECT_TRUE(icon(0)->getChildByTag(ListIconMediator::kMainTag)->isVisible());
            }
            EXPECT_EQ(copy->getParent(), nullptr) << "gone at once";
            EXPECT_EQ(effects->getDragIcon(), nullptr);
            // The finger is still down after the cut, so its later move and release are sent too.
            // Neither may ask the stage again or bring back a copy.
            touchMove(Vec2(130, 480));
            touchUp(Vec2(130, 480));
            EXPECT_EQ(stage->asked, 1) << "the finger lifting later ends nothing more";
            EXPECT_TRUE(effects->getChildren().empty());
            // All four rounds share one scene, so the list and stage are taken out before new ones
            // are made.
            list->removeFromParent();
            stage->removeFromParent();
            icons.clear();
        }
    }
}

TEST_F(ListMediatorTest, ADragOutReleasedInsideTheListTapsItsCell) {
    makeDropList(false);
    // The list is 200 wide, so a point 70 left of the centre is still inside its half width of
    // 100. The stage refuses the drop, which leaves the tap on release as the source of the one
    // click.
    pullOut(1, cellCentre(1) - Vec2(70, 0));  // still over the list
    EXPECT_EQ(stage->asked, 1);
    EXPECT_EQ(icon(1)->clicks, 1);
    EXPECT_EQ(icon(0)->clicks + icon(2)->clicks, 0);
}

TEST_F(ListMediatorTest, AQuickSecondDragOutLeavesNoStrayCopy) {
    makeDropList(false);
    for (int index : {0, 1}) {
        pullOut(index, Vec2(100, 500));
        // One frame is far shorter than the flight back of about 0.1 s, so two copies overlap.
        // Starting the second must not leave the first behind on the layer, and 0.3 s is ample for
        // both to be gone.
        advance(1.0 / 60);  // the first copy is still flying when the second starts
    }
    advance(0.3);
    EXPECT_TRUE(game::GameEffectLayer::getInstance()->getChildren().empty());
}

TEST_F(ListMediatorTest, OnAStageThatTakesNoDropsAPullNeverStartsADragOut) {
    RefPtr<PlainStage> makeup(PlainStage::create());
    scene()->addChild(makeup.get());
    makeIcons(3);
    makeList(true, Size(200, 400), makeup.get());
    EXPECT_FALSE(table()->isDragOutEnabled());
    const Vec2 start = cellCentre(0);
    touchDown(start);
    // A pull of 150 is well beyond the 60 that starts a drag-out on a dress-up stage, and it also
    // ends past the list's edge, 100 from the centre, so the release is no tap either.
    touchMove(start - Vec2(150, 0));
    EXPECT_EQ(game::GameEffectLayer::getInstance()->getDragIcon(), nullptr);
    EXPECT_TRUE(icon(0)->getChildByTag(ListIconMediator::kMainTag)->isVisible());
    touchUp(start - Vec2(150, 0));
    EXPECT_EQ(icon(0)->clicks, 0);  // released outside the list
}

TEST_F(ListMediatorTest, ATappedCellClicksItsIconAndRefreshesEveryLook) {
    makeIcons(3);
    makeList(true, Size(200, 400));
    const int looksBefore = icon(2)->looks;
    const Vec2 at = cellCentre(1);
    touchDown(at);
    touchUp(at);
    EXPECT_EQ(icon(1)->clicks, 1);
    EXPECT_EQ(icon(0)->clicks + icon(2)->clicks, 0);
    // Icon 2 was not touched, yet its look was asked for exactly once more: a tap refreshes the
    // whole list, and does so a single time.
    EXPECT_EQ(icon(2)->looks, looksBefore + 1);
}

TEST_F(ListMediatorTest, LeavingTheSceneGivesUpTheIconsAndTheTableViewsPointers) {
    makeIcons(2);
    makeList(true, Size(200, 300));
    const unsigned held = icons[0]->getReferenceCount();
    // Keeps the table view alive after the list has gone, so its pointers can be read. A view that
    // outlives its list this way must not be left pointing at it.
    RefPtr<platform::TableView> view(table());
    list->removeFromParent();
    EXPECT_TRUE(list->getIcons().empty());
    EXPECT_EQ(view->getDataSource(), nullptr);
    EXPECT_EQ(view->getDelegate(), nullptr);
    // Exactly one reference goes, the one the list held. The fixture's own keeps the icon alive
    // for this check.
    EXPECT_EQ(icons[0]->getReferenceCount(), held - 1);
}

// --- the icon's pictures ---------------------------------------------------------------------------

TEST_F(ListMediatorTest, AnIconAssemblesItsFivePicturesWithTheirTagsAndLayers) {
    RefPtr<ListIconMediator> item(ListIconMediator::create());
    item->addFileName("icon.png", "getfree.png", "back.png", "top.png", "bottom.png");
    EXPECT_EQ(item->getFileName(), "icon.png");
    EXPECT_EQ(item->getContentSize(), Size(100, 100));
    EXPECT_EQ(item->getAnchorPoint(), Vec2(0.5f, 0.5f));
    ASSERT_EQ(item->getChildrenCount(), 5u);

    struct Expected {
        const char* picture;
        int z;
        Vec2 anchor, position;
    };
    // Positions follow from the main picture's size of 100 by 100. The top picture hangs down from
    // the upper edge, covering y 80 to 100. The bottom one, 20 tall with its anchor at 0.3,
    // reaches 6 below the lower edge and 14 above it.
    const Expected expected[] = {
        {"icon.png", 3, Vec2(0.5f, 0.5f), Vec2(50, 50)},    {"back.png", 2, Vec2(0.5f, 0.5f), Vec2(50, 50)},
        {"getfree.png", 4, Vec2(0.5f, 0.5f), Vec2(50, 50)}, {"top.png", 1, Vec2(0.5f, 1), Vec2(50, 100)},
        {"bottom.png", 1, Vec2(0.5f, 0.3f), Vec2(50, 0)},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.picture);
        Node* found = nullptr;
        // Searched by picture name because this test relies on tags for the main picture and the
        // badge only.
        for (Node* child : item->getChildren()) {
            if (child->getPictureName() == e.picture) found = child;
        }
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->getLocalZOrder(), e.z);
        EXPECT_EQ(found->getAnchorPoint(), e.anchor);
        EXPECT_EQ(found->getPosition(), e.position);
    }
    EXPECT_EQ(item->getChildByTag(ListIconMediator::kMainTag)->getPictureName(), "icon.png");
    EXPECT_EQ(item->getChildByTag(ListIconMediator::kBadgeTag)->getPictureName(), "getfree.png");
}

TEST_F(ListMediatorTest, OnlyTheRewardBadgeIsDrawnAndRecordedWithAReference) {
    auto& badges = game::GameData::getInstance()->rewardBadgeList;
    RefPtr<ListIconMediator> plain(ListIconMediator::create());
    // A badge picture other than the reward one adds no child and no entry in the list, so the
    // main picture stays the only child.
    plain->addFileName("icon.png", "gezi_man.png", "", "", "");
    EXPECT_EQ(plain->getChildrenCount(), 1u);
    EXPECT_TRUE(badges.empty());

    RefPtr<ListIconMediator> locked(ListIconMediator::create());
    locked->addFileName("icon.png", "getfree.png", "", "", "");
    Node* badge = locked->getChildByTag(ListIconMediator::kBadgeTag);
    ASSERT_NE(badge, nullptr);
    ASSERT_EQ(badges.size(), 1u);
    EXPECT_EQ(badges[0].get(), badge);
    // The badge stays alive through its parent when the list is cleared, so its count can still be
    // read and must fall by exactly one.
    const unsigned listed = badge->getReferenceCount();
    badges.clear();  // the list lets go of its reference
    EXPECT_EQ(badge->getReferenceCount(), listed - 1);
}

TEST_F(ListMediatorTest, LooksOfTheMainPictureAndASingleTick) {
    RefPtr<ListIconMediator> item(ListIconMediator::create());
    item->addFileName("icon.png", "", "", "", "");
    Node* main = item->getChildByTag(ListIconMediator::kMainTag);
    item->onClickVisi();
    EXPECT_FALSE(main->isVisible());
    item->onClickAlpha();
    EXPECT_EQ(main->getOpacity(), 100);
    // Undoes both looks at once: the picture is visible again and its opacity goes from 100 back
    // to 255.
    item->onNoClick();
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->getOpacity(), 255);

    item->onAddClickIcon();
    // The second call must find the tick already there and add no other. The sum below counts one
    // for each child that carries the tick's tag.
    item->onAddClickIcon();
    int ticks = 0;
    for (Node* child : item->getChildren()) ticks += child->getTag() == ListIconMediator::kTickTag;
    EXPECT_EQ(ticks, 1);
    Node* tick = item->getChildByTag(ListIconMediator::kTickTag);
    EXPECT_EQ(tick->getPictureName(), "dui.png");
    // With the anchor at its lower right corner and the position at (100, 0), the 20 by 20 tick
    // fills the icon's own lower right corner, x 80 to 100 and y 0 to 20.
    EXPECT_EQ(tick->getAnchorPoint(), Vec2(1, 0));
    EXPECT_EQ(tick->getPosition(), Vec2(100, 0));
    // Far above the layers 1 to 4 of the other pictures, so the tick is drawn over them.
    EXPECT_EQ(tick->getLocalZOrder(), 100);
}

TEST_F(ListMediatorTest, ThePhoneVariantTakesItsSizeFromTheFirstPictureAndSetsNoTag) {
    gametest::addTestPicture("avatar.png", 300, 90);
    RefPtr<ListIconMediator> entry(ListIconMediator::create());
    entry->addFadeFileNmae("avatar.png", "top.png");
    EXPECT_EQ(entry->getContentSize(), Size(300, 90));
    EXPECT_EQ(entry->getFileName(), "");
    ASSERT_EQ(entry->getChildrenCount(), 2u);
    EXPECT_EQ(entry->getChildByTag(ListIconMediator::kMainTag), nullptr);
    // Both pictures are centred on the size taken from the first: 300 / 2 = 150 and 90 / 2 = 45.
    for (Node* child : entry->getChildren()) EXPECT_EQ(child->getPosition(), Vec2(150, 45));
    EXPECT_EQ(entry->getChildren().back()->getPictureName(), "top.png");  // drawn above
}

}  // namespace
