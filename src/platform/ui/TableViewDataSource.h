#pragma once
// Where a table view gets its cells: how many, how big, and the cell for an index.
// The view asks for a cell only when its index comes into view; the source may
// reuse a cell from TableView::dequeueCell() or make a new one every time.

#include "platform/base/Geometry.h"

namespace platform {

class TableView;
class TableViewCell;

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;

    // Number of cells (0 or more).
    virtual int numberOfCellsInTableView(TableView* table) = 0;
    // Size of cell `index`, in the view's units; only the extent along the scroll direction counts.
    virtual Size tableCellSizeForIndex(TableView* table, int index) = 0;
    // The cell to show at `index` (the view places it and adds it to its container); null shows none.
    virtual TableViewCell* tableCellAtIndex(TableView* table, int index) = 0;
};

}  // namespace platform
