#pragma once
// The copy operation: stamp pixels take the draw image's bytes, inside the range.

#include "game/paint/DrawCoverManager.h"

namespace game {

class DrawCopyManager : public DrawCoverManager {
public:
    // One pixel of the copy.
    void onDrawCopyImage(int32_t x, int32_t y);
    // Paints every working stamp with the copy.
    void drawCopyData();

protected:
    DrawCopyManager() = default;
};

}  // namespace game
