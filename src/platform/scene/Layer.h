#pragma once
// A node that covers the window: the game's screen layers derive from it.
// Anchored at its lower-left corner, like a plain node.

#include "platform/scene/Node.h"

namespace platform {

class Layer : public Node {
public:
    static Layer* create();
    // Takes the window size from the director.
    bool init() override;

protected:
    template <typename T, typename... Args>
    friend T* createAutoreleased(Args&&... args);

    Layer() = default;
};

}  // namespace platform
