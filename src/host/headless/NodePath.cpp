/*
 * Finds scene nodes by a path, tells whether one is shown and gives its box in the world. find
 * takes the path part by part, searching below the node the last part gave. The first match is
 * final: no other is tried when a later part fails.
 */
#include "host/headless/NodePath.h"

#include <deque>
#include <sstream>

#include "host/headless/SceneDump.h"
#include "platform/scene/Node.h"

namespace host {

namespace {

// A part is "name" (or a class name), or "name:tag".
bool matches(const platform::Node& node, const std::string& part) {
    std::string name = part;
    // The last colon splits off the tag, which is compared as text: "shop:06" does not match tag
    // 6.
    const std::size_t colon = part.rfind(':');
    if (colon != std::string::npos) {
        name = part.substr(0, colon);
        if (std::to_string(node.getTag()) != part.substr(colon + 1)) return false;
    }
    return node.getName() == name || SceneDump::className(node) == name;
}

// Breadth-first below `from`, so the nearest match wins.
platform::Node* findBelow(platform::Node* from, const std::string& part) {
    std::deque<platform::Node*> queue(from->getChildren().begin(), from->getChildren().end());
    while (!queue.empty()) {
        platform::Node* node = queue.front();
        queue.pop_front();
        if (matches(*node, part)) return node;
        queue.insert(queue.end(), node->getChildren().begin(), node->getChildren().end());
    }
    return nullptr;
}

}  // namespace

platform::Node* NodePath::find(platform::Node* from, const std::string& path) {
    platform::Node* node = from;
    std::istringstream parts(path);
    // Empty parts are skipped, so "a//b" equals "a/b" and an empty path gives from itself.
    for (std::string part; node && std::getline(parts, part, '/');)
        if (!part.empty()) node = findBelow(node, part);
    return node;
}

bool NodePath::isShown(const platform::Node& node, const platform::Node* root) {
    const platform::Node* at = &node;
    // The root's own visibility is not tested.
    for (; at && at != root; at = at->getParent())
        if (!at->isVisible() || at->getOpacity() == 0) return false;
    return at != nullptr;
}

platform::Rect NodePath::worldBox(const platform::Node& node) {
    const platform::Size& size = node.getContentSize();
    return node.getNodeToWorldTransform().applyRect(platform::Rect(0, 0, size.width, size.height));
}

}  // namespace host
