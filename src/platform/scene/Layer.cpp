/*
 * Builds a node whose content size is the window size, read once at init.
 */
#include "platform/scene/Layer.h"

#include "platform/scene/NodeTree.h"

namespace platform {

Layer* Layer::create() { return createAutoreleased<Layer>(); }

bool Layer::init() {
    if (!Node::init()) return false;
    setContentSize(NodeTree::get().getWinSize());
    return true;
}

}  // namespace platform
