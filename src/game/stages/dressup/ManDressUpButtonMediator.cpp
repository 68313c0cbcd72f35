/*
 * Maps a button tag to the two groom categories its page holds; a tag other than 1, 2 or 3 gives
 * an empty page.
 */
#include "game/stages/dressup/ManDressUpButtonMediator.h"

namespace game {

ManDressUpButtonMediator* ManDressUpButtonMediator::create() {
    return platform::createAutoreleased<ManDressUpButtonMediator>();
}

std::vector<DRESSTYPE> ManDressUpButtonMediator::pageOf(int tag) const {
    switch (tag) {
        case 1:
            return {DT_MAN_COAT, DT_MAN_PANTS};
        case 2:
            return {DT_MAN_WAITAO, DT_MAN_TIE};
        case 3:
            return {DT_MAN_SHOUCHI, DT_MAN_SHOES};
        default:
            return {};
    }
}

}  // namespace game
