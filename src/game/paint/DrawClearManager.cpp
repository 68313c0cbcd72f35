#include "game/paint/DrawClearManager.h"

#include <algorithm>
#include <array>

#include "game/paint/PixelBlend.h"
#include "game/paint/StampRaster.h"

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

int32_t DrawClearManager::pixelsInside(int64_t offset, int32_t count) const {
    if (!getInitImage() || !getDrawImage() || offset < 0) return 0;
    int64_t length = std::min(getInitImage()->getDataLen(), getDrawImage()->getDataLen());
    if (offset + 4 > length) return 0;
    return static_cast<int32_t>(std::min<int64_t>(count, (length - offset) / 4));
}

void DrawClearManager::onDrawClearImage(int32_t x, int32_t y) {
    platform::Image* init = getInitImage();
    if (!init) return;
    StampRaster raster(init->getWidth(), init->getHeight(), getRadius());
    int64_t offset = raster.offsetOf(x, y);
    if (pixelsInside(offset, 1) == 0) return;
    uint8_t* target = init->getData() + offset;
    const uint8_t* source = getDrawImage()->getData() + offset;
    for (int i = 0; i < 4; ++i) target[i] = pixelblend::clear(target[i], source[i]);
    setTextureDirty(true);
}

void DrawClearManager::drawClearData() {
    setTextureDirty(false);
    platform::Image* init = getInitImage();
    if (!init || !getDrawImage()) return;
    const auto& table = clearTable();
    StampRaster raster(init->getWidth(), init->getHeight(), getRadius());
    for (const DrawRect& stamp : workingStamps_) {
        raster.forEachSpan(stamp, [&](const StampSpan& span) {
            int64_t offset = raster.offsetOf(span.xBegin, span.y);
            int32_t pixels = pixelsInside(offset, span.xEnd - span.xBegin);
            if (pixels == 0) return;
            uint8_t* target = init->getData() + offset;
            const uint8_t* source = getDrawImage()->getData() + offset;
            for (int32_t i = 0; i < pixels * 4; ++i) target[i] = table[target[i] * 256 + source[i]];
            setTextureDirty(true);
        });
    }
}

}  // namespace game
