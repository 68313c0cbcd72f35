#pragma once
// Whether a node is on screen as far as its flags go: it and every ancestor are shown.
// Touch handlers use it so that a hidden panel's buttons and lists stay inert.

#include "platform/scene/Node.h"

namespace platform {

inline bool isShownInTree(const Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

}  // namespace platform
