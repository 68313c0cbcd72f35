/*
 * Checks how a table view places, makes and drops cells, and how it sorts touches into taps,
 * scrolls and drags out of the list. One object is both data source and delegate: it answers the
 * view's queries and keeps tallies and a text log, which the tests compare. The layout tests use a
 * bare table, while the touch tests put one in a running scene. Since y points up, a top-down list
 * that overflows its view starts at its lowest offset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Sprite.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TouchScene.h"

using namespace platform;
using Direction = ScrollView::Direction;
using FillOrder = TableView::VerticalFillOrder;

namespace {

// A list of cells of given lengths that makes a new cell every time it is asked, as
// the game's lists do, and writes down what the view tells it.
struct Cells : TableViewDataSource, TableViewDelegate {
    std::vector<float> lengths;
    float breadth = 100;  // across the list
    int made = 0;
    int counted = 0;  // count queries
    int scrolled = 0;
    std::vector<std::string> events;

    int numberOfCellsInTableView(TableView*) override {
        ++counted;
        return static_cast<int>(lengths.size());
    }
    // The index is not checked against lengths, so the view must stay below the current count,
    // even when the list has shrunk since the last reload.
    Size tableCellSizeForIndex(TableView* table, int index) override {
        float length = lengths[index];
        return table->getDirection() == Direction::Horizontal ? Size(length, breadth) : Size(breadth, length);
    }
    TableViewCell* tableCellAtIndex(TableView*, int) override {
        ++made;
        return TableViewCell::create();
    }
    void scrollViewDidScroll(ScrollView*) override { ++scrolled; }
    void tableCellTouched(TableView*, TableViewCell* cell) override { note("touched", cell); }
    void scrollOnTouchBegin(TableView*, TableViewCell* cell, Touch*) override { note("out-begin", cell); }
    void scrollOnTouchMoved(TableView*, TableViewCell* cell, Touch*) override { note("out-moved", cell); }
    void scrollOnTouchEnd(TableView*, TableViewCell* cell, Touch*) override { note("out-end", cell); }

    // Writes a null cell as -99 instead of reading it. No expected log holds that number, so a
    // callback without its cell fails the comparison.
    void note(const char* what, TableViewCell* cell) {
        events.push_back(std::string(what) + " " + std::to_string(cell ? cell->getIdx() : -99));
    }
};

// Nothing here calls reloadData, yet callers read offsets and cells straight away, so the table
// has to load on its own.
TableView* makeTable(Cells& cells, Size viewSize, Direction direction, FillOrder order = FillOrder::TopDown) {
    TableView* table = TableView::create(&cells, viewSize);
    table->setDirection(direction);
    table->setVerticalFillOrder(order);
    table->setDelegate(&cells);
    return table;
}

int shownCells(TableView* table) {
    int shown = 0;
    for (int i = 0; i < table->getNumberOfCells(); ++i) shown += table->cellAtIndex(i) != nullptr;
    return shown;
}

}  // namespace

TEST(TableViewLayoutTest, OffsetsAndFirstCellFollowDirectionAndFillOrder) {
    struct Case {
        const char* name;
        Direction direction;
        FillOrder order;
        Size view;
        int count;  // cells of length 60
        Vec2 min;
        Vec2 start;      // the offset after the first reload
        Vec2 firstCell;  // where cell 0 lies in the container
        // Cells cut by the edge count too: a view of 200 at the start of a long list shows three
        // cells of 60 and part of a fourth.
        int shown;
    };
    // The minimum is view minus content. Five cells make 300, so it is 200 − 300 = −100, and
    // top-down puts cell 0 at 300 − 60 = 240. Two cells make 120, which gives a minimum of 80,
    // above the maximum of 0, and cell 0 at 120 − 60 = 60.
    const Case cases[] = {
        {"vertical top-down",
         Direction::Vertical,
         FillOrder::TopDown,
         {100, 200},
         5,
         {0, -100},
         {0, -100},
         {0, 240},
         4},
        {"vertical bottom-up",
         Direction::Vertical,
         FillOrder::BottomUp,
         {100, 200},
         5,
         {0, -100},
         {0, 0},
         {0, 0},
         4},
        {"horizontal",
         Direction::Horizontal,
         FillOrder::TopDown,
         {200, 100},
         5,
         {-100, 0},
         {0, 0},
         {0, 0},
         4},
        // Content shorter than the view rests at the reading start: the top, or the left edge.
        {"short top-down",
         Direction::Vertical,
         FillOrder::TopDown,
         {100, 200},
         2,
         {0, 80},
         {0, 80},
         {0, 60},
         2},
        {"short horizontal",
         Direction::Horizontal,
         FillOrder::TopDown,
         {200, 100},
         2,
         {80, 0},
         {0, 0},
         {0, 0},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cells cells;
        cells.lengths.assign(c.count, 60);
        TableView* table = makeTable(cells, c.view, c.direction, c.order);
        EXPECT_EQ(table->maxContainerOffset(), Vec2(0, 0));
        EXPECT_EQ(table->minContainerOffset(), c.min);
        EXPECT_EQ(table->getContentOffset(), c.start);
        ASSERT_NE(table->cellAtIndex(0), nullptr);
        EXPECT_EQ(table->cellAtIndex(0)->getPosition(), c.firstCell);
        EXPECT_EQ(shownCells(table), c.shown);
    }
}

TEST(TableViewLayoutTest, ScrollingSwapsCellsEvenWhenTheSourceNeverReusesThem) {
    Cells cells;
    cells.lengths.assign(10, 50);
    TableView* table = makeTable(cells, {100, 200}, Direction::Vertical);
    Node* container = table->getContainer();
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -300));
    EXPECT_NE(table->cellAtIndex(3), nullptr);
    // The view shows container y from 300 to 500. Cell 4 spans 250 to 300 and merely touches the
    // edge, so it is not made.
    EXPECT_EQ(table->cellAtIndex(4), nullptr);

    table->setContentOffset(table->maxContainerOffset());  // the last cells
    EXPECT_EQ(table->cellAtIndex(3), nullptr);
    ASSERT_NE(table->cellAtIndex(9), nullptr);
    EXPECT_EQ(table->cellAtIndex(9)->getPosition(), Vec2(0, 0));
    EXPECT_EQ(container->getChildrenCount(), 4u);

    table->setContentOffset(table->minContainerOffset());
    EXPECT_NE(table->cellAtIndex(0), nullptr);
    EXPECT_EQ(container->getChildrenCount(), 4u);
    // Four cells at the first load, four at the bottom and four back at the top. The tally starts
    // at creation, so the setters in makeTable must not cause extra cells.
    EXPECT_EQ(cells.made, 12);
    TableViewCell* spare = table->dequeueCell();
    ASSERT_NE(spare, nullptr);
    EXPECT_EQ(spare->getIdx(), TableViewCell::kNoIndex);
    EXPECT_EQ(spare->getParent(), nullptr);
}

TEST(TableViewLayoutTest, ReloadKeepsTheOffsetUntilTheContentChanges) {
    Cells cells;
    cells.lengths.assign(10, 50);
    TableView* table = makeTable(cells, {100, 200}, Direction::Vertical);
    table->setContentOffset({0, -100});
    table->reloadData();
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -100));
    EXPECT_NE(table->cellAtIndex(5), nullptr);

    // An eleventh cell makes the content 550 long, so the reload goes back to the start, at 200 −
    // 550 = −350.
    cells.lengths.push_back(50);
    table->reloadData();
    EXPECT_EQ(table->getNumberOfCells(), 11);
    EXPECT_EQ(table->getContentOffset(), table->minContainerOffset());
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -350));
}

class TableViewTest : public test::TouchScene {
protected:
    // A vertical top-down list of 10 cells of 50 in a 300 × 200 view at (100, 100):
    // cell i spans y from 300 − 50 i down to 250 − 50 i on screen.
    void SetUp() override {
        TouchScene::SetUp();
        cells.lengths.assign(10, 50);
        table = makeTable(cells, {300, 200}, Direction::Vertical);
        table->setPosition(100, 100);
        scene->addChild(table);
    }
    // Gives the middle of the cell along the list. The default x is 150 into the view while a cell
    // is 100 broad, so a hit must depend on y, not on the cell's width.
    static Vec2 onCell(int index, float x = 250) { return {x, 275.0f - 50 * index}; }

    Cells cells;
    TableView* table = nullptr;
};

TEST_F(TableViewTest, TapTouchesTheCellButAScrollDoesNot) {
    struct Case {
        const char* name;
        Vec2 moveBy;  // one move before the release
        bool touched;
    };
    // Drag-out is not switched on here, so even the long move left logs nothing. Its release at x
    // = 50 is outside the view, which starts at 100.
    const Case cases[] = {
        {"tap", {0, 0}, true},
        {"small wobble", {3, -4}, true},
        {"scroll", {0, 30}, false},
        {"sideways slide across the list", {-30, 0}, false},
        {"released outside after a sideways move", {-200, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cells.events.clear();
        ASSERT_TRUE(down(onCell(1)));
        move(onCell(1) + c.moveBy);
        up(onCell(1) + c.moveBy);
        EXPECT_EQ(cells.events,
                  c.touched ? std::vector<std::string>{"touched 1"} : std::vector<std::string>{});
        // The scroll case leaves the list displaced, and without this reset onCell would point at
        // the wrong cell in later cases.
        table->setContentOffset(table->minContainerOffset());
    }
}

TEST_F(TableViewTest, DragOutThresholds) {
    struct Case {
        const char* name;
        bool enabled;
        Vec2 start;
        Vec2 moveBy;
        bool dragOut;
    };
    // A drag-out starts when the finger is more than 50 units left of its starting point and less
    // than 50 above or below it. Exactly 50 fails on either axis.
    const Case cases[] = {
        {"just over 50 to the left", true, onCell(1), {-51, 0}, true},
        {"exactly 50 to the left", true, onCell(1), {-50, 0}, false},
        {"nearly 50 up", true, onCell(1), {-80, 49.5f}, true},
        {"nearly 50 down", true, onCell(1), {-80, -49.5f}, true},
        {"50 up", true, onCell(1), {-80, 50}, false},
        {"to the right", true, onCell(1), {80, 0}, false},
        {"switched off", false, onCell(1), {-80, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cells.events.clear();
        table->setDragOutEnabled(c.enabled);
        ASSERT_TRUE(down(c.start));
        move(c.start + c.moveBy);
        EXPECT_EQ(table->isDraggingOut(), c.dragOut);
        EXPECT_EQ(!cells.events.empty() && cells.events[0] == "out-begin 1", c.dragOut);
        cancel(c.start + c.moveBy);
        table->setContentOffset(table->minContainerOffset());
    }
}

TEST_F(TableViewTest, DragOutThresholdsAreInTheViewsOwnUnits) {
    table->setScale(2);  // a list scaled up to a bigger window: 50 units are 100 pixels
    table->setDragOutEnabled(true);
    const Vec2 start{400, 450};  // view point (150, 175), on the first cell
    // At scale 2, 99 pixels are 49.5 units, short of the limit, and 101 are 50.5, past it.
    for (auto [pixels, dragOut] : {std::pair{-99.0f, false}, std::pair{-101.0f, true}}) {
        SCOPED_TRACE(pixels);
        ASSERT_TRUE(down(start));
        move(start + Vec2(pixels, 0));
        EXPECT_EQ(table->isDraggingOut(), dragOut);
        cancel(start + Vec2(pixels, 0));
        table->setContentOffset(table->minContainerOffset());
    }
}

TEST_F(TableViewTest, DragOutNeedsACellUnderTheFinger) {
    cells.lengths.assign(2, 50);  // two cells at the top, empty below
    table->reloadData();
    table->setDragOutEnabled(true);
    // The two cells fill screen y 200 to 300, so y = 120 is empty. The view still claims the
    // touch, and the 100 units to the left would be enough over a cell.
    ASSERT_TRUE(down({300, 120}));
    move({200, 120});
    EXPECT_FALSE(table->isDraggingOut());
    EXPECT_TRUE(cells.events.empty());
}

TEST_F(TableViewTest, DragOutReportsEveryMoveInsteadOfScrolling) {
    table->setDragOutEnabled(true);
    Vec2 offset = table->getContentOffset();
    down(onCell(2));
    // Going from 250 to 180 is 70 to the left, which starts the drag and logs the begin alone. The
    // next two points are outside the view, yet the log keeps naming cell 2.
    move(onCell(2, 180));
    move({150, 400});
    move({20, 150});
    EXPECT_EQ(table->getContentOffset(), offset);
    up({20, 150});  // outside the view: no tap
    EXPECT_EQ(cells.events,
              (std::vector<std::string>{"out-begin 2", "out-moved 2", "out-moved 2", "out-end 2"}));
    EXPECT_FALSE(table->isDraggingOut());
}

TEST_F(TableViewTest, DragOutReleasedInsideTheListIsAlsoATap) {
    table->setDragOutEnabled(true);
    down(onCell(1));
    move(onCell(1, 180));
    up(onCell(1, 180));
    // The drag ends before the tap is reported. Moving 70 units does not rule out the tap here,
    // whereas a 30-unit slide without a drag-out does.
    EXPECT_EQ(cells.events, (std::vector<std::string>{"out-begin 1", "out-end 1", "touched 1"}));
}

TEST_F(TableViewTest, DragOutOfARowThatScrolledFirstIsStillATapOnRelease) {
    Cells row;
    row.lengths.assign(10, 50);
    TableView* across = makeTable(row, {300, 100}, Direction::Horizontal);
    across->setPosition(100, 400);
    across->setDragOutEnabled(true);
    scene->addChild(across);
    down({275, 450});  // cell 3
    move({265, 450});  // the row follows the finger at first
    move({240, 450});
    EXPECT_EQ(across->getContentOffset(), Vec2(-35, 0));
    // The distance counts from the first touch, not the last move: 275 − 215 = 60 passes the limit
    // of 50, though this step is only 25.
    move({215, 450});
    up({215, 450});
    EXPECT_EQ(row.events, (std::vector<std::string>{"out-begin 3", "out-end 3", "touched 3"}));
}

TEST_F(TableViewTest, CellsFollowWhenSomeoneElseMovesTheContainer) {
    // The street slides its container with actions rather than through the view.
    int before = cells.scrolled;
    // This bypasses setContentOffset, yet after one frame the table must have swapped to the cells
    // shown at offset 0, which are 6 to 9.
    table->getContainer()->setPosition(0, 0);
    tick();
    EXPECT_GT(cells.scrolled, before);
    EXPECT_NE(table->cellAtIndex(9), nullptr);
    EXPECT_EQ(table->cellAtIndex(0), nullptr);
}

TEST_F(TableViewTest, EveryScrollAsksForTheCountAgain) {
    // The street keeps its background in step from the count query.
    int before = cells.counted;
    // The finger rises 100 units in four moves, and each has to cause a count query. It stays
    // down, so the later move continues the same drag.
    slide(onCell(3), onCell(1), 4);
    EXPECT_GE(cells.counted, before + 4);

    cells.lengths.resize(6);  // the list shrank without a reload
    // Scrolling alone has to pick up the shorter list: 6 × 50 = 300 for the container, and nothing
    // left at index 7.
    move(onCell(0));
    EXPECT_EQ(table->getNumberOfCells(), 6);
    EXPECT_EQ(table->getContainerSize().height, 300);
    EXPECT_EQ(table->cellAtIndex(7), nullptr);
}
