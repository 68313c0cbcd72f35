#pragma once
// The notice that a piece of furniture is not won yet: a modal card
// ("noJiaju.csb") that takes every touch until its "OK_tishik" closes it; the
// player stays in the room.

#include "game/toolkit/NoticeMediator.h"

namespace game {

class NoJiaJuMediator : public NoticeMediator {
public:
    static NoJiaJuMediator* create();

private:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);

    NoJiaJuMediator() : NoticeMediator("noJiaju.csb", "OK_tishik") {}
};

}  // namespace game
