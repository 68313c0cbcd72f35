#include "game/paint/DrawCopyManager.h"

#include <cstring>

#include "game/paint/StampRaster.h"

namespace game {

void DrawCopyManager::onDrawCopyImage(int32_t x, int32_t y) {
    int64_t offset = pixelOffset(x, y);
    if (offset < 0 || !getIsRange(x, y)) return;
    PaintBuffers buffers = paintBuffers();
    std::memcpy(buffers.init + offset, buffers.draw + offset, 4);
    setTextureDirty(true);
}

void DrawCopyManager::drawCopyData() {
    setTextureDirty(false);
    PaintBuffers buffers = paintBuffers();
    if (!buffers.init) return;
    StampRaster raster(getInitImage()->getWidth(), getInitImage()->getHeight(), getRadius());
    bool painted = false;
    for (const DrawRect& stamp : workingStamps_) {
        raster.forEachSpan(stamp, [&](const StampSpan& span) {
            int64_t offset = raster.offsetOf(span.xBegin, span.y);
            int32_t pixels = buffers.pixelsInside(offset, span.xEnd - span.xBegin);
            if (pixels == 0) return;
            if (!buffers.range) {
                std::memcpy(buffers.init + offset, buffers.draw + offset, static_cast<size_t>(pixels) * 4);
                painted = true;
                return;
            }
            for (int64_t at = offset; at < offset + 4 * static_cast<int64_t>(pixels); at += 4) {
                if (!buffers.allowed(at)) continue;
                std::memcpy(buffers.init + at, buffers.draw + at, 4);
                painted = true;
            }
        });
    }
    if (painted) setTextureDirty(true);
}

}  // namespace game
