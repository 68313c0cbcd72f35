/*
 * Sizes the root node from the director's window, read once when the scene is initialised.
 */
#include "platform/scene/Scene.h"

#include "platform/app/Director.h"

namespace platform {

Scene* Scene::create() { return createAutoreleased<Scene>(); }

bool Scene::init() {
    if (!Node::init()) return false;
    setContentSize(Director::getInstance().getWinSize());
    return true;
}

}  // namespace platform
