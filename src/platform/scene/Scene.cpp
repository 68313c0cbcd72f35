/*
 * Sizes the root node to the window, read once when the scene is initialised.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/NodeTree.h"

namespace platform {

Scene* Scene::create() { return createAutoreleased<Scene>(); }

bool Scene::init() {
    if (!Node::init()) return false;
    setContentSize(NodeTree::get().getWinSize());
    return true;
}

}  // namespace platform
