#pragma once
// The description of one entry of a wardrobe list: the picture of its icon and
// the item it stands for (the room's furniture list is built from a list of them).

#include <string>

#include "game/core/DressType.h"

namespace game {

struct LISTTYPE {
    std::string fileName;           // the icon's main picture
    DRESSTYPE dressType = DT_NONE;  // the item's wardrobe category
    int num = 0;                    // the item's number within its category, from 1
    bool isExist = true;            // whether the item is available
};

}  // namespace game
