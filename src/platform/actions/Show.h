#pragma once
// Makes the node visible when reached.

#include "platform/actions/InstantAction.h"

namespace platform {

class Show : public InstantAction {
public:
    static Show* create();

protected:
    void execute() override;

private:
    Show() = default;
};

}  // namespace platform
