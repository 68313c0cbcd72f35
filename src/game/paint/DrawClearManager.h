#pragma once
// The clear operation: every stamp pixel moves 40 % of the way to the draw
// image, with no range limit. Repeated passes wash a picture toward the draw image.

#include "game/paint/DrawManager.h"

namespace game {

class DrawClearManager : public DrawManager {
public:
    // One pixel of the clear blend.
    void onDrawClearImage(int32_t x, int32_t y);
    // Paints every working stamp with the clear blend.
    void drawClearData();

protected:
    DrawClearManager() = default;

    // How many whole pixels from byte `offset` lie inside both the init and the draw data (at most `count`).
    int32_t pixelsInside(int64_t offset, int32_t count) const;
};

}  // namespace game
