#include "game/paint/DrawCopyManager.h"

#include <cstring>

#include "game/paint/StampRaster.h"

namespace game {

void DrawCopyManager::onDrawCopyImage(int32_t x, int32_t y) {
    platform::Image* init = getInitImage();
    if (!init || !getIsRange(x, y)) return;
    StampRaster raster(init->getWidth(), init->getHeight(), getRadius());
    int64_t offset = raster.offsetOf(x, y);
    if (pixelsInside(offset, 1) == 0) return;
    std::memcpy(init->getData() + offset, getDrawImage()->getData() + offset, 4);
    setTextureDirty(true);
}

void DrawCopyManager::copySpan(uint8_t* target, const uint8_t* source, int64_t offset, int32_t x, int32_t y,
                               int32_t pixels) {
    if (!getRangeImage()) {
        std::memcpy(target + offset, source + offset, static_cast<size_t>(pixels) * 4);
        setTextureDirty(true);
        return;
    }
    for (int32_t i = 0; i < pixels; ++i) {
        if (!getIsRange(x + i, y)) continue;
        std::memcpy(target + offset + 4 * i, source + offset + 4 * i, 4);
        setTextureDirty(true);
    }
}

void DrawCopyManager::drawCopyData() {
    setTextureDirty(false);
    platform::Image* init = getInitImage();
    if (!init || !getDrawImage()) return;
    StampRaster raster(init->getWidth(), init->getHeight(), getRadius());
    for (const DrawRect& stamp : workingStamps_) {
        raster.forEachSpan(stamp, [&](const StampSpan& span) {
            int64_t offset = raster.offsetOf(span.xBegin, span.y);
            int32_t pixels = pixelsInside(offset, span.xEnd - span.xBegin);
            if (pixels > 0) copySpan(init->getData(), getDrawImage()->getData(), offset, span.xBegin, span.y, pixels);
        });
    }
}

}  // namespace game
