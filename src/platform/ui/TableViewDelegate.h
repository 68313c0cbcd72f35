#pragma once
// What a table view tells its owner: taps on cells, scrolling, and the drag-out
// gesture (a cell pulled sideways out of the list, see TableView::setDragOutEnabled).

#include "platform/ui/ScrollViewDelegate.h"

namespace platform {

class TableView;
class TableViewCell;
class Touch;

class TableViewDelegate : public ScrollViewDelegate {
public:
    // A touch began and ended on `cell` without scrolling the view (also after a drag-out
    // released inside the view).
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) {
        (void)table;
        (void)cell;
    }

    // --- drag-out: the finger pulled `cell` out of the list to the left
    virtual void scrollOnTouchBegin(TableView* table, TableViewCell* cell, Touch* touch) {
        (void)table, (void)cell, (void)touch;
    }
    // Every move of the finger once a drag-out has begun (the view does not scroll).
    virtual void scrollOnTouchMoved(TableView* table, TableViewCell* cell, Touch* touch) {
        (void)table, (void)cell, (void)touch;
    }
    // The finger of a drag-out was lifted (or the touch was cancelled).
    virtual void scrollOnTouchEnd(TableView* table, TableViewCell* cell, Touch* touch) {
        (void)table, (void)cell, (void)touch;
    }
};

}  // namespace platform
