#pragma once
// Small action recipes shared by the layers and screens.

namespace platform {
class IntervalAction;
class Node;
}  // namespace platform

namespace game {

class GameNodeActions {
public:
    // Runs `action` on `node`, then removes the node from its parent with clean-up.
    static void runThenRemove(platform::Node* node, platform::IntervalAction* action);
    // Removes the node with clean-up but keeps it alive to the end of the frame, for removal from
    // inside one of its own actions or handlers.
    static void removeSafely(platform::Node* node);
};

}  // namespace game
