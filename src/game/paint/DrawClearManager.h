#pragma once
// The clear operation: every stamp pixel moves 40 % of the way to the draw
// image, with no range limit. Repeated passes wash a picture toward the draw image.

#include "game/paint/DrawManager.h"
#include "game/paint/StampRaster.h"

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

    // One painting pass over the working stamps, shared by the three operations: clears the dirty flag,
    // then calls paintRun(buffers, raster, stamp, span, offset, pixels) for every run of every stamp that
    // lies inside the init and draw data (`offset`: the byte of its first pixel; `pixels` > 0). paintRun
    // returns whether it wrote a pixel; the runs that did mark the texture's dirty rectangle.
    template <typename PaintRun>
    void paintWorkingStamps(PaintRun&& paintRun) {
        setTextureDirty(false);
        PaintBuffers buffers = paintBuffers();
        if (!buffers.init) return;
        StampRaster raster(getInitImage()->getWidth(), getInitImage()->getHeight(), getRadius());
        for (const DrawRect& stamp : workingStamps_) {
            raster.forEachSpan(stamp, [&](const StampSpan& span) {
                int64_t offset = raster.offsetOf(span.xBegin, span.y);
                int32_t pixels = buffers.pixelsInside(offset, span.xEnd - span.xBegin);
                if (pixels > 0 && paintRun(buffers, raster, stamp, span, offset, pixels))
                    markDirtyRun(span.xBegin, span.y, pixels);
            });
        }
    }
};

}  // namespace game
