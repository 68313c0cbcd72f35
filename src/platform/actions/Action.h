#pragma once
// Something that changes a node over time: started on its target, stepped every frame
// by the action manager until done, then stopped. Subclasses say what a step does.

#include "platform/base/Ref.h"

namespace platform {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // Binds the action to `target` and takes the target's current state as the start.
    virtual void startWithTarget(Node* target);
    // Advances by `dt` seconds.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    // Unbinds from the target (called when done or stopped early); touches nothing else.
    virtual void stop();

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;
    // For create() functions: hands a new action to the autorelease pool.
    template <typename T>
    static T* autoreleased(T* action) {
        action->autorelease();
        return action;
    }

    Node* target_ = nullptr;  // not retained: the node's destructor stops its actions

private:
    int tag_ = kInvalidTag;
};

}  // namespace platform
