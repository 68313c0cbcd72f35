#pragma once
// What the event dispatcher needs to know of the scene graph, which lies above it: whether a
// listener's node is in the running scene, and the order the running scene draws nodes in.
// The director provides it to its dispatcher.

#include <unordered_map>
#include <unordered_set>

namespace platform {

class Node;

class SceneGraphView {
public:
    using DrawOrder = std::unordered_map<const Node*, int>;

    virtual bool isRunning(const Node& node) const = 0;
    // Numbers the `wanted` nodes under the running scene in the order they are drawn (negative z,
    // the node, the rest); the others get no number.
    virtual DrawOrder numberInDrawOrder(const std::unordered_set<const Node*>& wanted) const = 0;

protected:
    ~SceneGraphView() = default;  // never deleted through the interface
};

}  // namespace platform
