#pragma once
// A scroll view that shows a list of cells in one row or one column, asking its
// data source for each cell as it comes into view and giving back the ones that
// leave it (dequeueCell). Taps on a cell reach the delegate as tableCellTouched: a touch
// that never strays kMoveThreshold from where it came down, in any direction.
//
// Cells lie along the direction of scrolling; in a vertical list they are filled
// from the top (TopDown, first cell at the top) or from the bottom. After the
// first reload, and after a change of direction or fill order, the view shows
// the first cells. Each change of the offset asks the data source for the count
// again before the delegate hears of the scroll.
//
// Ownership: the view does NOT retain its data source or delegate (usually the layer
// that holds the view). An owner that can go before the view must set both to null first.
//
// Drag-out (off by default): with a cell under the finger at touch-down, a move
// that takes the finger more than kDragOutDistance (in the view's own units) to the left
// of where it came down while staying less than kDragOutDistance away vertically turns the touch
// into a drag-out: the delegate hears scrollOnTouchBegin, then scrollOnTouchMoved
// for every move (the view no longer scrolls), then scrollOnTouchEnd on release.
// A drag-out released inside the view is also a tap on its cell.

#include <deque>
#include <map>

#include "platform/base/RefPtr.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

namespace platform {

class TableView : public ScrollView {
public:
    enum class VerticalFillOrder { TopDown, BottomUp };

    static constexpr float kDragOutDistance = 50;

    // A vertical, top-down list of `viewSize` filled from `dataSource` (not retained; may be null for now).
    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize);
    bool initWithDataSource(TableViewDataSource* dataSource, const Size& viewSize);

    TableViewDataSource* getDataSource() const { return dataSource_; }
    // Not retained. Takes effect at the next reloadData().
    void setDataSource(TableViewDataSource* dataSource) { dataSource_ = dataSource; }
    TableViewDelegate* getDelegate() const { return tableDelegate_; }
    // Not retained. Also the scroll delegate.
    void setDelegate(TableViewDelegate* delegate);

    // Lays the cells out again along the new direction and shows the first cells.
    void setDirection(Direction direction) override;
    VerticalFillOrder getVerticalFillOrder() const { return fillOrder_; }
    void setVerticalFillOrder(VerticalFillOrder order);

    // Asks the data source again for the count, the sizes and the visible cells. The
    // offset is kept when the content size stays the same, else the first cells show.
    void reloadData();
    // The cell shown for `index`, or null when that index is out of view.
    TableViewCell* cellAtIndex(int index) const;
    // A cell that left the view, for the data source to fill again; null when none waits.
    TableViewCell* dequeueCell();
    // Replaces the cell shown at `index` with a fresh one from the data source.
    void updateCellAtIndex(int index);
    // The count as of the last reload.
    int getNumberOfCells() const { return static_cast<int>(cellStarts_.size()) - 1; }
    // Where cell `index` lies in the container (its lower-left corner).
    Vec2 getCellOrigin(int index) const;

    // --- drag-out
    bool isDragOutEnabled() const { return dragOutEnabled_; }
    void setDragOutEnabled(bool enabled) { dragOutEnabled_ = enabled; }
    // The held touch has become a drag-out.
    bool isDraggingOut() const { return draggingOut_; }

    // --- touches
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    // Leaving the scene drops a touch in progress without telling the delegate.
    void onExit() override;

protected:
    TableView() = default;

    Vec2 startOffset() const override;
    void offsetChanged() override;

private:
    static constexpr std::size_t kFreeCellsKept = 8;

    void relayoutToStart();
    void clearAndLayout();
    void layoutCells();
    void showVisibleCells();
    void addCell(int index);
    void recycleCell(TableViewCell* cell);
    // Distance from the list's first edge to a container point, along the list.
    float alongList(const Vec2& containerPoint) const;
    float cellExtent(const Size& size) const;
    bool isVertical() const { return getDirection() != Direction::Horizontal; }
    // The index whose cell spans `along`, or -1.
    int indexAt(float along) const;
    TableViewCell* cellAtWorldPoint(const Vec2& worldPoint) const;
    bool tryStartDragOut(Touch* touch);
    void endDragOut(Touch* touch);

    TableViewDataSource* dataSource_ = nullptr;
    TableViewDelegate* tableDelegate_ = nullptr;
    VerticalFillOrder fillOrder_ = VerticalFillOrder::TopDown;
    std::vector<float> cellStarts_{0};  // cell i spans [starts[i], starts[i + 1]) along the list
    std::map<int, RefPtr<TableViewCell>> usedCells_;
    std::deque<RefPtr<TableViewCell>> freeCells_;
    bool laidOut_ = false;

    RefPtr<TableViewCell>
        tappedCell_;  // pressed cell until the finger leaves the tap range; again once a drag-out starts
    RefPtr<TableViewCell> pressedCell_;  // cell under the finger at touch-down, kept for a drag-out
    Vec2 pressStart_;
    bool dragOutEnabled_ = false;
    bool draggingOut_ = false;
};

}  // namespace platform
