#pragma once
// One cell of a table view: a plain node that remembers which index it shows.
// The table places it (anchor (0, 0)) in its container; the data source fills it.

#include "platform/scene/Node.h"

namespace platform {

class TableViewCell : public Node {
public:
    static constexpr int kNoIndex = -1;

    static TableViewCell* create();

    // The index the cell shows, or kNoIndex while it waits in the table's free list.
    int getIdx() const { return idx_; }
    void setIdx(int idx) { idx_ = idx; }
    // Forgets the index (the table calls it when the cell leaves the view).
    void reset() { idx_ = kNoIndex; }

protected:
    TableViewCell() = default;

private:
    int idx_ = kNoIndex;
};

}  // namespace platform
