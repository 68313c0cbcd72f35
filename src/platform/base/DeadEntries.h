#pragma once
// The action manager's and the scheduler's lists mark entries dead while they are being
// walked and sweep them out afterwards. Entries have a `bool dead` member.

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

namespace platform {

// Removes the dead entries, keeping the others in order. The dead ones are destroyed only
// once the list is consistent again: destroying a callback or an action may release a node,
// whose destructor comes back to the same list.
template <typename Entry>
void sweepDeadEntries(std::vector<std::unique_ptr<Entry>>& entries) {
    auto firstDead =
        std::stable_partition(entries.begin(), entries.end(), [](const auto& entry) { return !entry->dead; });
    std::vector<std::unique_ptr<Entry>> dead(std::make_move_iterator(firstDead),
                                             std::make_move_iterator(entries.end()));
    entries.erase(firstDead, entries.end());
}

}  // namespace platform
