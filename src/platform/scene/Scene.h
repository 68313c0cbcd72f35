#pragma once
// The root of what is shown: a node the size of the window, at the origin.

#include "platform/scene/Node.h"

namespace platform {

class Scene : public Node {
public:
    static Scene* create();
    // Takes the window size from the director.
    bool init() override;

protected:
    template <typename T, typename... Args>
    friend T* createAutoreleased(Args&&... args);

    Scene() = default;
};

}  // namespace platform
