/*
 * Collects tools, shadows, bottles and decorations on page nodes, which build then copies into one
 * strip over the background. Positions are local to a page, since the page node carries the
 * offset. A page number outside the constructed range throws from the vector's bounds check.
 */
#include "scenes/ToolPanel.h"

#include <algorithm>

#include "scenes/Layout.h"

namespace artgen {

ToolPanel::ToolPanel(int pageCount) {
    for (int i = 0; i < pageCount; ++i) {
        // Pages stand side by side: with four, they start at x 0, 768, 1536 and 2304.
        pages_.push_back(SceneNode::node("page" + std::to_string(i + 1)).at(layout::kPageWidth * i, 0));
    }
}

void ToolPanel::addShadow(int page, double x) {
    pages_.at(page).add(SceneNode::sprite("yingzi", "yingzi.png").at(x, kShadowY).z(0));
}

void ToolPanel::addTool(int page, const std::string& name, const std::string& picture, double x, double y,
                        int tag) {
    addShadow(page, x);
    SceneNode tool = SceneNode::sprite(name, picture).at(x, y).z(2);
    // A negative tag means none, and the key is left out.
    if (tag >= 0) tool.tag(tag);
    pages_.at(page).add(tool);
}

SceneNode ToolPanel::lockBadge() {
    // The badge sits on the tool's lower-left corner (tool space has its origin there).
    return SceneNode::sprite("RewardLock", "rewardlock.png").anchor(0.3, 0.3).at(0, 0).z(5);
}

void ToolPanel::addToolStack(int page, const std::string& name, const std::vector<std::string>& pictures,
                             const std::vector<int>& tags, const std::vector<int>& shownTags, double x,
                             double y, const std::vector<int>& lockedTags) {
    auto contains = [](const std::vector<int>& list, int tag) {
        return std::find(list.begin(), list.end(), tag) != list.end();
    };
    addShadow(page, x);
    // Pictures and tags run in parallel and the tags aren't bounds-checked, so there must be at
    // least one per picture. With tags {4, 8, 12}, shown {4} and locked {4}, the first tool is
    // visible with a badge and the other two are hidden without one.
    for (size_t i = 0; i < pictures.size(); ++i) {
        SceneNode tool = SceneNode::sprite(name, pictures[i])
                             .at(x, y)
                             .tag(tags[i])
                             .z(2)
                             .visible(contains(shownTags, tags[i]));
        // The badge has to go on before the page copies the tool.
        if (contains(lockedTags, tags[i])) tool.add(lockBadge());
        pages_.at(page).add(tool);
    }
}

void ToolPanel::addBottle(int page, const std::string& picture, double x, double y) {
    pages_.at(page).add(SceneNode::sprite("pingzi", picture).at(x, y).z(1));
}

void ToolPanel::addDecoration(int page, const std::string& picture, double x, double y) {
    pages_.at(page).add(SceneNode::sprite("noclick", picture).at(x, y).z(1));
}

// Copies the pages, so tools added afterwards appear only in a later build.
SceneNode ToolPanel::build() const {
    SceneNode strip = SceneNode::node("page").at(0, 0).z(1);
    for (const SceneNode& page : pages_) strip.add(page);
    return SceneNode::root()
        .add(SceneNode::sprite("bg", "bg_tools.png").anchor(0, 0).at(0, 0).z(0))
        .add(strip);
}

}  // namespace artgen
