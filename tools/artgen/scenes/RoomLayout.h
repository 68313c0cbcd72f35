#pragma once
// Where the five pieces of furniture stand in the couple's room ("jiaju.csb"),
// in design units (y up), and the size every picture of a piece is drawn at.
// The game centres a piece's picture on its node. The room's wall meets the
// floor 324 units up; the window of "background_man.jpg" spans x 300-540,
// y 624-894. The right 190 units stay free for the furniture list.

#include <array>
#include <string_view>

namespace artgen::room {

struct Piece {
    std::string_view node;  // also the picture's prefix: node N "_man.png" (curtain: N ".png")
    double x, y;            // centre
    double width, height;   // every picture of the piece ("bed" N "_man.png", ...)
    int z;
};

inline constexpr std::array kPieces = {
    Piece{"carpet", 300, 100, 520, 150, 1},    // on the floor in front of the bed
    Piece{"curtain", 420, 760, 300, 320, 2},   // over the window
    Piece{"wardrobe", 120, 520, 200, 420, 3},  // against the left wall
    Piece{"dresser", 470, 440, 170, 240, 3},   // under the window
    Piece{"bed", 300, 250, 400, 280, 4},
};

// Prize pictures of the gift box ("bed" N "_hezi.png", ...) fit this square.
inline constexpr double kPrizeSize = 220;

}  // namespace artgen::room
