/*
 * Runs a stored function as an instant action; an empty one is skipped, since calling it would
 * throw.
 */
#include "platform/actions/CallFunc.h"

namespace platform {

CallFunc* CallFunc::create(std::function<void()> function) {
    return autoreleased(new CallFunc(std::move(function)));
}

void CallFunc::execute() {
    if (function_) function_();
}

}  // namespace platform
