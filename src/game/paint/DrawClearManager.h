#pragma once
// The clear operation: every stamp pixel moves 40 % of the way to the draw
// image, with no range limit. Repeated passes wash a picture toward the draw image.

#include "game/paint/DrawManager.h"
#include "game/paint/StampCoverage.h"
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
        paintWorkingStamps([](const PaintBuffers&, const StampRaster&, const DrawRect&) { return false; },
                           paintRun);
    }
    // The same, offering each stamp first to paintStamp(buffers, raster, stamp), which may paint it whole
    // (and mark what it painted) and return true, or leave it to paintRun.
    template <typename PaintStamp, typename PaintRun>
    void paintWorkingStamps(PaintStamp&& paintStamp, PaintRun&& paintRun) {
        beginPass([&](const PaintBuffers& buffers, const StampRaster& raster) {
            for (const DrawRect& stamp : workingStamps_) {
                if (paintStamp(buffers, raster, stamp)) continue;
                raster.forEachSpan(stamp, [&](const StampSpan& span) {
                    paintSpan(buffers, raster, span, [&](int64_t offset, int32_t pixels) {
                        return paintRun(buffers, raster, stamp, span, offset, pixels);
                    });
                });
            }
        });
    }
    // The same over the union of the working stamps, each pixel once: paintRun(buffers, offset, pixels).
    // Only for an operation whose result does not depend on how often a pixel is painted, or in which order.
    template <typename PaintRun>
    void paintWorkingUnion(PaintRun&& paintRun) {
        beginPass([&](const PaintBuffers& buffers, const StampRaster& raster) {
            coverage_.collect(raster, workingStamps_);
            coverage_.forEachRun([&](const StampSpan& run) {
                paintSpan(buffers, raster, run,
                          [&](int64_t offset, int32_t pixels) { return paintRun(buffers, offset, pixels); });
            });
        });
    }

private:
    template <typename Pass>
    void beginPass(Pass&& pass) {
        setTextureDirty(false);
        PaintBuffers buffers = paintBuffers();
        if (!buffers.init) return;
        pass(buffers, StampRaster(getInitImage()->getWidth(), getInitImage()->getHeight(), getRadius()));
    }
    // Paints the part of `span` inside the init and draw data, marking it dirty when paintRun(offset, pixels)
    // says it wrote a pixel.
    template <typename PaintRun>
    void paintSpan(const PaintBuffers& buffers, const StampRaster& raster, const StampSpan& span,
                   PaintRun&& paintRun) {
        int64_t offset = raster.offsetOf(span.xBegin, span.y);
        int32_t pixels = buffers.pixelsInside(offset, span.xEnd - span.xBegin);
        if (pixels > 0 && paintRun(offset, pixels)) markDirtyRun(span.xBegin, span.y, pixels);
    }

    StampCoverage coverage_;  // the union of a pass, kept so its rows are not allocated per tick
};

}  // namespace game
