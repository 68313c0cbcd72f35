#pragma once
// Nodes by name path, as scripts and tests name what the player sees:
// "girl/earring", each part the name (or the class name, "StreetMediator") of a
// node somewhere below the previous one, the nearest first (breadth-first), so
// that the unnamed levels between them need not be written. A part may end in
// ":TAG" to pick, of the nodes with that name, the one with that tag
// ("mogu_jiejing:6", the sixth shop of the street).

#include <string>

#include "platform/base/Geometry.h"

namespace platform {
class Node;
}

namespace host {

class NodePath {
public:
    // The node at `path` below `from`, or null when any part is not found.
    static platform::Node* find(platform::Node* from, const std::string& path);
    // Whether it and every ancestor up to `root` are visible and not fully transparent (false when
    // `root` is not an ancestor).
    static bool isShown(const platform::Node& node, const platform::Node* root);
    // The on-screen bounds of the node's content rectangle, in world coordinates (origin lower-left).
    static platform::Rect worldBox(const platform::Node& node);
};

}  // namespace host
