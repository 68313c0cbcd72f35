/*
 * Copies the director's window size into the node once, at init(), after Node::init() succeeds.
 */
#include "platform/scene/Layer.h"

#include "platform/app/Director.h"

namespace platform {

Layer* Layer::create() { return createAutoreleased<Layer>(); }

bool Layer::init() {
    if (!Node::init()) return false;
    setContentSize(Director::getInstance().getWinSize());
    return true;
}

}  // namespace platform
