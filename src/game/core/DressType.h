#pragma once
// The wardrobe categories. Every dress-up choice is an item of one of them,
// numbered from 1; GameData keeps the number worn in each (GameData::getItemNum).
// The values are fixed: scene files, lists and the reward table use them. The underlying
// type is fixed too, so a number from outside (a saved file, a script) that names no
// category is still a value the code may hold and refuse.

namespace game {

enum DRESSTYPE : int {
    DT_NONE = 0,  // no category: a wardrobe panel with no list open
    // the bride
    DT_HAIR = 1,
    DT_EARRING = 2,
    DT_NECKLACE = 3,
    DT_DRESS = 4,
    DT_WAITAO = 5,  // jacket
    DT_HEADWEAR = 6,
    DT_SHOES = 7,
    DT_EYE = 8,
    DT_BAO = 9,       // bag
    DT_SHOUTAO = 10,  // gloves
    DT_TOUSHA = 11,   // veil
    // the bride's face makeup
    DT_LIPSTICK = 12,
    DT_EYESHADOW = 13,
    DT_BLUSH = 14,
    DT_BROWBRUSH = 15,  // eyebrows
    // the bridesmaid
    DT_FRIEND_COAT = 16,  // top
    DT_FRIEND_SHOES = 17,
    DT_FRIEND_BAG = 18,
    DT_FRIEND_SHOUCHI = 19,  // hand-held item
    DT_FRIEND_PANTS = 20,    // trousers
    DT_FRIEND_DRESS = 21,
    // the groom
    DT_MAN_SHOES = 22,
    DT_MAN_COAT = 23,  // top
    DT_MAN_TIE = 24,
    DT_MAN_PANTS = 25,    // trousers
    DT_MAN_WAITAO = 26,   // jacket
    DT_MAN_SHOUCHI = 27,  // hand-held item
    // the room's furniture
    DT_JIAJU_BED = 28,
    DT_JIAJU_CARPET = 29,
    DT_JIAJU_CURTAIN = 30,
    DT_JIAJU_DRESSER = 31,
    DT_JIAJU_WARDROBE = 32,
};

// The face makeup colours (12 to 15): their icons are dimmed, not hidden, when chosen.
constexpr bool isFaceMakeUp(DRESSTYPE type) { return type >= DT_LIPSTICK && type <= DT_BROWBRUSH; }
// The room's furniture (28 to 32): their icons carry a tick when chosen.
constexpr bool isFurniture(DRESSTYPE type) { return type >= DT_JIAJU_BED && type <= DT_JIAJU_WARDROBE; }

}  // namespace game
