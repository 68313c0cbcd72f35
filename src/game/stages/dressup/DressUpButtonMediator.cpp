/*
 * Supplies the categories behind each button tag; an unknown tag gives an empty page.
 */
#include "game/stages/dressup/DressUpButtonMediator.h"

namespace game {

DressUpButtonMediator* DressUpButtonMediator::create() {
    return platform::createAutoreleased<DressUpButtonMediator>();
}

std::vector<DRESSTYPE> DressUpButtonMediator::pageOf(int tag) const {
    switch (tag) {
        case 1:
            return {DT_DRESS};
        case 2:
            // The order must match the page offsets in DressUpListMediator: 0, 10 and 20 here.
            return {DT_EARRING, DT_NECKLACE, DT_HEADWEAR};
        case 3:
            return {DT_TOUSHA, DT_SHOUTAO, DT_SHOES};
        default:
            return {};
    }
}

}  // namespace game
