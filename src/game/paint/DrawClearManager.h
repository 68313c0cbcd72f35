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

    // Byte offset of pixel (x, y) of the init image, or −1 when it lies outside the init or draw data.
    int64_t pixelOffset(int32_t x, int32_t y) const;
};

}  // namespace game
