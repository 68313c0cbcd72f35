/*
 * Blends the init image toward the draw image in place, directly for a single pixel and through a
 * lookup table for queued stamps. One byte offset serves both images, and it is checked against
 * their data before anything is written.
 */
#include "game/paint/DrawClearManager.h"

#include <array>

#include "game/paint/PixelBlend.h"

namespace game {

namespace {

// 64 KiB table of every clear result, built once from the same blend as a single pixel.
const std::array<uint8_t, 256 * 256>& clearTable() {
    static const auto table = [] {
        std::array<uint8_t, 256 * 256> values{};
        for (int init = 0; init < 256; ++init) {
            for (int draw = 0; draw < 256; ++draw) {
                values[init * 256 + draw] =
                    pixelblend::clear(static_cast<uint8_t>(init), static_cast<uint8_t>(draw));
            }
        }
        return values;
    }();
    return table;
}

}  // namespace

int64_t DrawClearManager::pixelOffset(int32_t x, int32_t y) const {
    const platform::Image* init = getInitImage();
    if (!init) return -1;
    int64_t offset = StampRaster(init->getWidth(), init->getHeight(), 0).offsetOf(x, y);
    // Asking for a run of one pixel turns the clipping into a yes or no test.
    return paintBuffers().pixelsInside(offset, 1) == 1 ? offset : -1;
}

void DrawClearManager::onDrawClearImage(int32_t x, int32_t y) {
    int64_t offset = pixelOffset(x, y);
    if (offset < 0) return;
    PaintBuffers buffers = paintBuffers();
    for (int i = 0; i < 4; ++i)
        buffers.init[offset + i] = pixelblend::clear(buffers.init[offset + i], buffers.draw[offset + i]);
    setTextureDirty(true);
}

void DrawClearManager::drawClearData() {
    const auto& table = clearTable();
    // Stamps are painted one by one rather than as a union, because a pixel under two overlapping
    // stamps has to be blended twice.
    paintWorkingStamps([&](const PaintBuffers& buffers, const StampRaster&, const DrawRect&, const StampSpan&,
                           int64_t offset, int32_t pixels) {
        uint8_t* target = buffers.init + offset;
        const uint8_t* source = buffers.draw + offset;
        // Init 200 and draw 10 read entry 200 * 256 + 10 = 51210; the largest index, 65535, is the
        // table's last.
        for (int32_t i = 0; i < pixels * 4; ++i) target[i] = table[target[i] * 256 + source[i]];
        return true;
    });
}

}  // namespace game
