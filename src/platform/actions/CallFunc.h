#pragma once
// Calls a function when reached (typically at the end of a sequence).

#include <functional>

#include "platform/actions/InstantAction.h"

namespace platform {

class CallFunc : public InstantAction {
public:
    static CallFunc* create(std::function<void()> function);

protected:
    void execute() override;

private:
    explicit CallFunc(std::function<void()> function) : function_(std::move(function)) {}

    std::function<void()> function_;
};

}  // namespace platform
