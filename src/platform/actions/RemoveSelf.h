#pragma once
// Removes the node from its parent when reached (with clean-up: its actions stop).

#include "platform/actions/InstantAction.h"

namespace platform {

class RemoveSelf : public InstantAction {
public:
    static RemoveSelf* create();

protected:
    void execute() override;

private:
    RemoveSelf() = default;
};

}  // namespace platform
