#pragma once
// Ends every drag under way below a node (tool panels and item lists) as if its
// finger had lifted where it last was, without the flight back: end hooks run,
// so loops stop, strokes close and the floating icons go. The curtain calls it
// before it removes a stage; panels and lists also end their own drag when they
// leave the scene, so a stage never needs to call it.

namespace platform {
class Node;
}

namespace game {

class DragCancel {
public:
    static void cancelAll(platform::Node* root);
};

}  // namespace game
