/*
 * Lays out a list as running sums of cell extents and uses those sums both to place cells and to
 * find which one a view offset or a touch falls on. A reload, or a change of direction or fill
 * order, rebuilds the sums; after that, and after an offset change, cells outside the view go to
 * the free list and missing ones are requested from the data source. Positions are measured along
 * the list and converted to container coordinates by a few helpers, so the rest need not know the
 * direction. A touch keeps hold of its cell from touch-down, and its moves decide between tap,
 * scroll and drag-out.
 */
#include "platform/ui/TableView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/input/Touch.h"

namespace platform {

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize) {
    auto* table = new TableView();
    // A table whose init failed is not in the autorelease pool yet, so it is deleted directly.
    if (!table->initWithDataSource(dataSource, viewSize)) {
        delete table;
        return nullptr;
    }
    table->autorelease();
    return table;
}

bool TableView::initWithDataSource(TableViewDataSource* dataSource, const Size& viewSize) {
    if (!ScrollView::initWithViewSize(viewSize, nullptr)) return false;
    // Calling the base version by name skips the override here, which could lay the list out
    // before the data source is set.
    ScrollView::setDirection(Direction::Vertical);
    dataSource_ = dataSource;
    reloadData();
    return true;
}

void TableView::setDelegate(TableViewDelegate* delegate) {
    tableDelegate_ = delegate;
    ScrollView::setDelegate(delegate);
}

void TableView::setDirection(Direction direction) {
    if (direction == getDirection()) return;
    ScrollView::setDirection(direction);
    relayoutToStart();
}

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
    if (order == fillOrder_) return;
    fillOrder_ = order;
    relayoutToStart();
}

// --- cells ------------------------------------------------------------------

void TableView::reloadData() {
    Size before = getContainerSize();
    // Read before clearAndLayout() sets the flag, or the first reload would never be recognised.
    bool first = !laidOut_;
    clearAndLayout();
    if (first || getContainerSize() != before) {
        applyOffset(startOffset());
    } else {
        showVisibleCells();
    }
}

void TableView::relayoutToStart() {
    clearAndLayout();
    applyOffset(startOffset());
}

// The loop ends because recycleCell() erases the map entry under the cell's own index, so a shown
// cell's index must stay equal to its key.
void TableView::clearAndLayout() {
    while (!usedCells_.empty()) recycleCell(usedCells_.begin()->second.get());
    layoutCells();
    laidOut_ = true;
}

void TableView::layoutCells() {
    int count = dataSource_ ? std::max(0, dataSource_->numberOfCellsInTableView(this)) : 0;
    // Extents 40, 60 and 50 give starts 0, 40, 100, 150: one entry more than there are cells, the
    // last being the total length. Without a data source only the 0 remains, which reads as no
    // cells.
    cellStarts_.assign(1, 0);
    for (int i = 0; i < count; ++i) {
        cellStarts_.push_back(cellStarts_.back() + cellExtent(dataSource_->tableCellSizeForIndex(this, i)));
    }
    const Size& view = getViewSize();
    float length = cellStarts_.back();
    setContainerSize(isVertical() ? Size(view.width, length) : Size(length, view.height));
}

float TableView::cellExtent(const Size& size) const {
    // Negative sizes count as 0, so the starts never decrease; the binary search in indexAt()
    // depends on that.
    return std::max(0.0f, isVertical() ? size.height : size.width);
}

Vec2 TableView::getCellOrigin(int index) const {
    if (index < 0 || index >= getNumberOfCells()) return Vec2();
    if (!isVertical()) return Vec2(cellStarts_[index], 0);
    if (fillOrder_ == VerticalFillOrder::BottomUp) return Vec2(0, cellStarts_[index]);
    // The container's y grows upwards, so a top-down cell's lower edge is where it ends along the
    // list. With starts 0, 40, 100, 150, cell 0 gets y = 150 - 40 = 110.
    return Vec2(0, getContainerSize().height - cellStarts_[index + 1]);
}

float TableView::alongList(const Vec2& point) const {
    if (!isVertical()) return point.x;
    if (fillOrder_ == VerticalFillOrder::BottomUp) return point.y;
    return getContainerSize().height - point.y;
}

int TableView::indexAt(float along) const {
    // Finds the first start beyond the point and steps back one. With starts 0, 40, 100, 150, a
    // point at 40 gives cell 1, while 150 gives 3, which is past the last cell and becomes -1.
    auto it = std::upper_bound(cellStarts_.begin(), cellStarts_.end(), along);
    int index = static_cast<int>(it - cellStarts_.begin()) - 1;
    return index >= 0 && index < getNumberOfCells() ? index : -1;
}

// Keeps exactly the cells that overlap the view: the others go to the free list,
// the missing ones come from the data source.
void TableView::showVisibleCells() {
    float zoom = getZoomScale();
    // The corners below are divided by the zoom.
    if (zoom <= 0) return;
    Vec2 offset = getContentOffset();
    const Size& view = getViewSize();
    // The view's corners in the container's space, measured along the list.
    float a = alongList(Vec2(-offset.x / zoom, -offset.y / zoom));
    float b = alongList(Vec2((view.width - offset.x) / zoom, (view.height - offset.y) / zoom));
    // Top-down lists measure against y: at zoom 1, a container 500 high with offset -200 and a
    // view 100 high has corners at 300 and 200, so they are put in order.
    float from = std::min(a, b), to = std::max(a, b);

    for (auto it = usedCells_.begin(); it != usedCells_.end();) {
        int index = it->first;
        // The strict comparisons leave out a cell that only touches the view's edge. The count is
        // tested first because cells from a longer list would read past the end of the starts.
        bool visible = index < getNumberOfCells() && cellStarts_[index] < to && cellStarts_[index + 1] > from;
        // The iterator moves on first, since recycleCell() erases the entry it pointed to.
        TableViewCell* cell = (it++)->second.get();
        if (!visible) recycleCell(cell);
    }
    for (int index = 0; index < getNumberOfCells(); ++index) {
        if (cellStarts_[index + 1] <= from) continue;
        if (cellStarts_[index] >= to) break;
        // An index for which the data source returned null has no entry here, so it is asked for
        // again on the next pass.
        if (!usedCells_.count(index)) addCell(index);
    }
}

void TableView::addCell(int index) {
    TableViewCell* cell = dataSource_ ? dataSource_->tableCellAtIndex(this, index) : nullptr;
    if (!cell) return;
    // Taking the cell out of another parent could otherwise drop its last reference.
    RefPtr<TableViewCell> keep(cell);
    cell->setIdx(index);
    cell->setAnchorPoint(Vec2(0, 0));
    cell->setPosition(getCellOrigin(index));
    if (cell->getParent() != getContainer()) {
        cell->removeFromParentAndCleanup(false);
        getContainer()->addChild(cell);
    }
    usedCells_[index] = cell;
}

void TableView::recycleCell(TableViewCell* cell) {
    // The map may hold the last reference, so the cell is kept alive across the erase.
    RefPtr<TableViewCell> keep(cell);
    usedCells_.erase(cell->getIdx());
    if (cell->getParent()) cell->removeFromParentAndCleanup(false);
    cell->reset();
    // With 3 cells shown up to 8 wait here, with 12 shown up to 12; the oldest go first.
    freeCells_.push_back(keep);
    // A data source that never dequeues must not make the list grow without end.
    while (freeCells_.size() > std::max(kFreeCellsKept, usedCells_.size())) freeCells_.pop_front();
}

TableViewCell* TableView::cellAtIndex(int index) const {
    auto it = usedCells_.find(index);
    return it == usedCells_.end() ? nullptr : it->second.get();
}

TableViewCell* TableView::dequeueCell() {
    if (freeCells_.empty()) return nullptr;
    TableViewCell* cell = freeCells_.front().get();
    // The free list's reference goes to the pool, so an unused cell still goes away.
    cell->retain();
    cell->autorelease();
    // Popped only after the extra retain, or the cell could be destroyed before it is returned.
    freeCells_.pop_front();
    return cell;
}

void TableView::updateCellAtIndex(int index) {
    if (index < 0 || index >= getNumberOfCells()) return;
    // Recycled before the new one is requested, so the data source may dequeue this same cell.
    if (TableViewCell* old = cellAtIndex(index)) recycleCell(old);
    addCell(index);
}

// Every move asks the data source for the count again, as owners expect (the street
// keeps its background in step from there); a count that changed lays the cells out anew.
void TableView::offsetChanged() {
    // Only the count is compared; changed sizes alone need a reloadData().
    if (dataSource_ && dataSource_->numberOfCellsInTableView(this) != getNumberOfCells()) clearAndLayout();
    showVisibleCells();
}

Vec2 TableView::startOffset() const {
    bool topDown = fillOrder_ == VerticalFillOrder::TopDown;
    return Vec2(maxContainerOffset().x, topDown ? minContainerOffset().y : maxContainerOffset().y);
}

// --- touches -----------------------------------------------------------------

TableViewCell* TableView::cellAtWorldPoint(const Vec2& worldPoint) const {
    Vec2 local = getContainer()->convertToNodeSpace(worldPoint);
    // Only the position along the list is used. An index of -1 has no entry in the map, so it
    // yields null.
    return cellAtIndex(indexAt(alongList(local)));
}

bool TableView::onTouchBegan(Touch* touch) {
    if (!ScrollView::onTouchBegan(touch)) return false;
    pressStart_ = touch->getLocation();
    pressedCell_ = cellAtWorldPoint(pressStart_);
    tappedCell_ = pressedCell_;
    draggingOut_ = false;
    return true;
}

void TableView::onTouchMoved(Touch* touch) {
    if (!isHeldTouch(touch)) return;
    RefPtr<TableView> self(this);  // the delegate may take the view out of the scene
    if (draggingOut_) {
        if (tableDelegate_) tableDelegate_->scrollOnTouchMoved(this, pressedCell_.get(), touch);
        return;
    }
    if (tryStartDragOut(touch)) return;
    ScrollView::onTouchMoved(touch);
    // Checked after the base class has handled this move, so that its moved state is current.
    if (isTouchMoved() || hasLeftTapRange(touch)) tappedCell_.reset();
}

bool TableView::tryStartDragOut(Touch* touch) {
    if (!dragOutEnabled_ || !pressedCell_) return false;
    // Measured in the view's own units, so a list scaled to the window keeps its thresholds.
    Vec2 start = convertToNodeSpace(pressStart_);
    Vec2 location = convertToNodeSpace(touch->getLocation());
    // A press at (300, 200) moved to (240, 230) is 60 to the left and 30 off level, so it starts a
    // drag-out; at (250, 200) it is exactly 50 and does not.
    bool leftwards = start.x - location.x > kDragOutDistance;
    bool level = std::abs(std::trunc(start.y - location.y)) < kDragOutDistance;  // whole units, as before
    if (!leftwards || !level) return false;
    draggingOut_ = true;
    // The pulled cell counts as tapped again even if the row scrolled on the way out.
    tappedCell_ = pressedCell_;
    if (tableDelegate_) tableDelegate_->scrollOnTouchBegin(this, pressedCell_.get(), touch);
    return true;
}

void TableView::endDragOut(Touch* touch) {
    if (!draggingOut_) return;
    draggingOut_ = false;
    if (tableDelegate_) tableDelegate_->scrollOnTouchEnd(this, pressedCell_.get(), touch);
}

void TableView::onTouchEnded(Touch* touch) {
    if (!isHeldTouch(touch)) return;
    RefPtr<TableView> self(this);
    // Saved here because endDragOut() clears the flag.
    bool wasDragOut = draggingOut_;
    endDragOut(touch);
    // Taken after endDragOut(): if its delegate call led to onExit(), the cell is already dropped
    // and no tap follows.
    RefPtr<TableViewCell> tapped = std::move(tappedCell_);
    pressedCell_.reset();
    finishTouch(!wasDragOut);
    // Only a cell still shown counts: a delegate may have reloaded the list meanwhile.
    bool tap =
        tapped && tapped->getIdx() != TableViewCell::kNoIndex && containsWorldPoint(touch->getLocation());
    if (tap && tableDelegate_) tableDelegate_->tableCellTouched(this, tapped.get());
}

void TableView::onTouchCancelled(Touch* touch) {
    if (!isHeldTouch(touch)) return;
    RefPtr<TableView> self(this);
    // Must come before the resets, since the delegate is given the pressed cell.
    endDragOut(touch);
    tappedCell_.reset();
    pressedCell_.reset();
    finishTouch(false);
}

void TableView::onExit() {
    draggingOut_ = false;
    tappedCell_.reset();
    pressedCell_.reset();
    ScrollView::onExit();
}

}  // namespace platform
