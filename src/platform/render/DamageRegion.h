#pragma once
// The part of the window a frame must redraw: the union of the boxes that changed since
// the last frame, as a pixman region. Past a threshold (most of the window, or too many
// pieces to clip to cheaply) it becomes one box, up to the whole window, since redrawing a
// little more than needed is cheaper than clipping every composite to hundreds of pieces.

#include <cstdint>
#include <vector>

#include "platform/render/PixelBox.h"

typedef struct pixman_region32 pixman_region32_t;

namespace platform {

class DamageRegion {
public:
    DamageRegion();
    ~DamageRegion();
    DamageRegion(const DamageRegion&) = delete;
    DamageRegion& operator=(const DamageRegion&) = delete;

    // Starts over, empty, within `bounds` (the window).
    void reset(const PixelBox& bounds);
    // A box that changed; the part outside the bounds is dropped.
    void add(const PixelBox& box);
    void addAll() { add(bounds_); }
    // Makes the region of the boxes added since reset.
    void build();

    bool isEmpty() const;
    int64_t area() const;
    // The region's pieces, y-x banded, non-overlapping.
    const PixelBox* begin() const;
    const PixelBox* end() const;
    // Whether some piece overlaps `box`.
    bool touches(const PixelBox& box) const;
    // For pixman_image_set_clip_region32.
    pixman_region32_t* region() const { return region_; }

private:
    PixelBox bounds_;
    std::vector<PixelBox> added_;
    pixman_region32_t* region_;
};

}  // namespace platform
