#include "game/paint/DrawCopyManager.h"

#include <cstring>

namespace game {

void DrawCopyManager::onDrawCopyImage(int32_t x, int32_t y) {
    int64_t offset = pixelOffset(x, y);
    if (offset < 0 || !getIsRange(x, y)) return;
    PaintBuffers buffers = paintBuffers();
    std::memcpy(buffers.init + offset, buffers.draw + offset, 4);
    setTextureDirty(true);
}

void DrawCopyManager::drawCopyData() {
    // A copy gives a pixel the draw image's bytes however often it is painted, so the stamps' union is
    // painted, each pixel once, in runs far fewer and longer than the stamps' own.
    paintWorkingUnion([](const PaintBuffers& buffers, int64_t offset, int32_t pixels) {
        if (!buffers.range) {
            std::memcpy(buffers.init + offset, buffers.draw + offset, static_cast<size_t>(pixels) * 4);
            return true;
        }
        bool painted = false;
        for (int64_t at = offset; at < offset + 4 * static_cast<int64_t>(pixels); at += 4) {
            if (!buffers.allowed(at)) continue;
            std::memcpy(buffers.init + at, buffers.draw + at, 4);
            painted = true;
        }
        return painted;
    });
}

}  // namespace game
