/*
 * Finds a stage's row by linear search, returning a pointer into the table itself.
 */
#include "game/app/StageTable.h"

namespace game {

const StageRow* StageTable::find(SCENETYPE type) {
    for (const StageRow& row : rows()) {
        if (row.type == type) return &row;
    }
    return nullptr;
}

std::span<const StageRow> StageTable::rows() { return stageRows(); }

}  // namespace game
