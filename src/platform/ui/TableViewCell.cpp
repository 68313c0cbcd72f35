/*
 * Makes a cell owned by the autorelease pool, or returns null if init() fails.
 */
#include "platform/ui/TableViewCell.h"

namespace platform {

TableViewCell* TableViewCell::create() {
    auto* cell = new TableViewCell();
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

}  // namespace platform
