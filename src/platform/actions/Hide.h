#pragma once
// Makes the node invisible when reached.

#include "platform/actions/InstantAction.h"

namespace platform {

class Hide : public InstantAction {
public:
    static Hide* create();

protected:
    void execute() override;

private:
    Hide() = default;
};

}  // namespace platform
