#pragma once
// Calls a function with the node the action runs on, when reached.

#include <functional>

#include "platform/actions/InstantAction.h"

namespace platform {

class CallFuncN : public InstantAction {
public:
    static CallFuncN* create(std::function<void(Node*)> function);

protected:
    void execute() override;

private:
    explicit CallFuncN(std::function<void(Node*)> function) : function_(std::move(function)) {}

    std::function<void(Node*)> function_;
};

}  // namespace platform
