#pragma once
// A registration with the event dispatcher: either tied to a node (scene-graph priority:
// asked in drawing order, top first, only while the node runs) or with a fixed priority
// (below zero before every node's listener, above zero after).

#include "platform/base/Ref.h"

namespace platform {

class Node;

class EventListener : public Ref {
public:
    enum class Type { TouchOneByOne, Keyboard };

    Type getType() const { return type_; }
    // A disabled listener is skipped but stays registered.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    // Set by the dispatcher.
    bool isRegistered() const { return registered_; }
    Node* getSceneGraphNode() const { return node_; }
    int getFixedPriority() const { return fixedPriority_; }

protected:
    explicit EventListener(Type type) : type_(type) {}

private:
    friend class EventDispatcher;

    Type type_;
    bool enabled_ = true;
    bool registered_ = false;
    Node* node_ = nullptr;  // not retained: the node drops its listeners when cleaned up or destroyed
    int fixedPriority_ = 0;
};

}  // namespace platform
