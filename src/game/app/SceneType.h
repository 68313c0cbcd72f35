#pragma once
// The stages of the game. The values are fixed: the button bar stores and
// compares them, and 4 and 7 are deliberately left unassigned.

namespace game {

enum SCENETYPE {
    SCENE_LOGO = 1,
    SCENE_HOME = 2,
    SCENE_STREET = 3,
    SCENE_HAIRMASK1 = 5,
    SCENE_HAIRMASK2 = 6,
    SCENE_MASK = 8,
    SCENE_MAKEUP = 9,
    SCENE_DRESSUP = 10,
    SCENE_FRIENDDRESSUP = 11,
    SCENE_MANDRESSUP = 12,
    SCENE_SHOW = 13,
};

}  // namespace game
