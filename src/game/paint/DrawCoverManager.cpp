#include "game/paint/DrawCoverManager.h"

#include "game/paint/PixelBlend.h"
#include "game/paint/StampRaster.h"

namespace game {

void DrawCoverManager::onDrawCoverImage(const DrawRect& stamp, int32_t x, int32_t y) {
    platform::Image* init = getInitImage();
    if (!init || !getIsRange(x, y)) return;
    StampRaster raster(init->getWidth(), init->getHeight(), getRadius());
    int64_t offset = raster.offsetOf(x, y);
    if (pixelsInside(offset, 1) == 0) return;
    float weight = pixelblend::coverWeight(getRadius(), pixelblend::coverDistance(x - stamp.centerX, y - stamp.centerY));
    uint8_t* target = init->getData() + offset;
    const uint8_t* source = getDrawImage()->getData() + offset;
    for (int i = 0; i < 4; ++i) target[i] = pixelblend::cover(target[i], source[i], weight);
    setTextureDirty(true);
}

void DrawCoverManager::drawCoverData() {
    setTextureDirty(false);
    platform::Image* init = getInitImage();
    if (!init || !getDrawImage()) return;
    StampRaster raster(init->getWidth(), init->getHeight(), getRadius());
    for (const DrawRect& stamp : workingStamps_) {
        raster.forEachSpan(stamp, [&](const StampSpan& span) {
            int64_t offset = raster.offsetOf(span.xBegin, span.y);
            int32_t pixels = pixelsInside(offset, span.xEnd - span.xBegin);
            int32_t dy = span.y - stamp.centerY;
            for (int32_t i = 0; i < pixels; ++i) {
                int32_t x = span.xBegin + i;
                if (!getIsRange(x, span.y)) continue;
                float weight = pixelblend::coverWeight(getRadius(), pixelblend::coverDistance(x - stamp.centerX, dy));
                uint8_t* target = init->getData() + offset + 4 * i;
                const uint8_t* source = getDrawImage()->getData() + offset + 4 * i;
                for (int b = 0; b < 4; ++b) target[b] = pixelblend::cover(target[b], source[b], weight);
                setTextureDirty(true);
            }
        });
    }
}

}  // namespace game
