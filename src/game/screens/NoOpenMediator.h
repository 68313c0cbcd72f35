#pragma once
// The notice that the bridesmaid's shop is not open yet (no task pending): a
// modal card ("noopen.csb") that takes every touch until its "goBtn" closes it.

#include "game/toolkit/NoticeMediator.h"

namespace game {

class NoOpenMediator : public NoticeMediator {
public:
    static NoOpenMediator* create();

private:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);

    NoOpenMediator() : NoticeMediator("noopen.csb", "goBtn") {}
};

}  // namespace game
