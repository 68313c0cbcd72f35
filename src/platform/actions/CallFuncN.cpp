/*
 * Passes the bound node to the stored function; an empty function is skipped.
 */
#include "platform/actions/CallFuncN.h"

namespace platform {

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    return autoreleased(new CallFuncN(std::move(function)));
}

void CallFuncN::execute() {
    if (function_) function_(target_);
}

}  // namespace platform
