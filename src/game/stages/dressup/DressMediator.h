#pragma once
// The outfit compositor: the base of every stage controller that shows a
// dressed character (bride, bridesmaid, groom, the show, the makeup stage).
// It reads the items worn from GameData and puts their pictures into the named
// slot nodes of the controller's scene file; it keeps no state of its own.
//
// Scene file: the root's child "girl" holds the slots of the bride, the
// bridesmaid or the groom ("dress", "dress_hou", "hair", "face", ...); the
// makeup stage's head has its slots directly under the root ("face" → "eye").
// Each slot holds one sprite at its origin; a back slot ("dress_hou",
// "tousha_hou", "waitao_hou") holds the part behind the body and is filled and
// emptied with its front slot. Slots are never moved or re-layered.

#include "game/core/DressType.h"
#include "game/core/GameMediator.h"
#include "game/toolkit/DressStage.h"

namespace game {

class DressMediator : public GameMediator, public DressStage {
public:
    static constexpr float kFadeSeconds = 1.0f;        // a new garment turns from grey to white
    static constexpr float kMakeUpFadeSeconds = 0.5f;  // the same on the makeup stage's head

    // Shows the painted face of the makeup stage in "girl" → "face", stretched to fill it;
    // before the makeup stage has been played the scene's own face stays.
    void addFace();
    // Redraws one category of the bride, bridesmaid or groom from GameData; 0 empties the slot.
    // Categories that are not drawn on a figure change nothing.
    void addDressUpDress(DRESSTYPE type);
    // Redraws one category of the makeup stage's head: hair, earrings, necklace, headwear, eyes.
    void addMakeUpDress(DRESSTYPE type);

    // The wardrobe's redraw: addDressUpDress.
    void redrawDress(DRESSTYPE type) override;

protected:
    DressMediator() = default;
};

}  // namespace game
