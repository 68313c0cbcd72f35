#pragma once
// Scrolling a wardrobe or tool list as a finger would, so that a test can
// reach any icon of a long page.

namespace game {
class ListMediator;
}

namespace gametest {

// Scrolls the top-down list so that icon `index` stands in the middle of its view (its cell is
// built at the next frame).
void centreIcon(const game::ListMediator& list, int index);

}  // namespace gametest
