#include "game/toolkit/ListScroll.h"

#include "game/toolkit/ListMediator.h"
#include "platform/ui/TableView.h"

namespace gametest {

void centreIcon(const game::ListMediator& list, int index) {
    platform::TableView* view = list.getTableView();
    const float cell = list.getIconSize(index).height;
    const float content = cell * static_cast<float>(list.getIcons().size());
    const float centre = content - (static_cast<float>(index) + 0.5f) * cell;  // top-down
    view->setContentOffset(platform::Vec2(0, view->getViewSize().height / 2 - centre));
}

}  // namespace gametest
