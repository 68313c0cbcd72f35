#include "game/toolkit/ListScroll.h"

#include "game/toolkit/ListMediator.h"
#include "platform/ui/TableView.h"

namespace gametest {

void centreIcon(const game::ListMediator& list, int index) {
    platform::TableView* view = list.getTableView();
    const int count = static_cast<int>(list.getIcons().size());
    float above = 0;  // top-down: the cells before it lie above it (cells may differ in height)
    for (int i = 0; i < index; ++i) above += list.getIconSize(i).height;
    float content = above;
    for (int i = index; i < count; ++i) content += list.getIconSize(i).height;
    const float centre = content - above - list.getIconSize(index).height / 2;
    view->setContentOffset(platform::Vec2(0, view->getViewSize().height / 2 - centre));
}

}  // namespace gametest
