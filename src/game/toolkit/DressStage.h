#pragma once
// What a stage offers its wardrobe icons and panels, so that a chosen item is
// redrawn by the stage that owns the list (the room, the bride, bridesmaid and
// groom stages, the makeup stage) without the toolkit knowing any stage.

#include "game/core/DressType.h"

namespace game {

class DressStage {
public:
    virtual ~DressStage() = default;

    // The item of `type` in GameData changed: show it (the dress-up stages redraw the slot, the
    // room the piece with a sparkle, the makeup stage the face or the colour's tool).
    virtual void redrawDress(DRESSTYPE type) = 0;
    // An unavailable item of `type` was tapped (the room tells that the piece is not won yet).
    virtual void onDressUnavailable(DRESSTYPE type) { (void)type; }
    // The stage's wardrobe panel closed (the dress-up stages reset their category buttons).
    virtual void onDressBack() {}
};

}  // namespace game
