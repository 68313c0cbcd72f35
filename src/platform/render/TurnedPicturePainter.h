#pragma once
// Turned (and skewed) pictures for the pixman backend: bilinear samples of a
// premultiplied picture, transparent beyond its edges, faded and blended over or
// added into 32-bit pixels. Pixman's general affine path resamples every pixel of
// the quad's bounding box at 8 to 10 ns a pixel; this walks each row only where the
// picture can reach and resamples two texel pairs at once with SSE2 (plain integer
// code elsewhere), in under half that time, for the same result.

#include <cstdint>

namespace platform {

class TurnedPicturePainter {
public:
    // 32-bit premultiplied ARGB pixels (a8r8g8b8 or x8r8g8b8), `stride` pixels per row.
    struct Pixels {
        uint32_t* data = nullptr;
        int width = 0;
        int height = 0;
        int stride = 0;
    };
    // Where the centre of each target pixel samples the picture, in picture pixels (texel centres
    // at +0.5): the centre of (left, top) lands on `u, v`, and each step right or down adds
    // `uPerX, vPerX` or `uPerY, vPerY`.
    struct Map {
        double u = 0, v = 0;
        double uPerX = 0, vPerX = 0, uPerY = 0, vPerY = 0;
    };
    enum class Blend { Over, Add };

    // Target pixels [left, right) × [top, bottom).
    struct Area {
        int left = 0, top = 0, right = 0, bottom = 0;
    };

    // Paints `area` of `target` (already inside it), `map` given for the area's top-left pixel, but
    // only where it meets `within`: painting the area piece by piece gives the very same pixels.
    // `fade` scales the picture.
    static void paint(const Pixels& picture, const Map& map, Blend blend, uint8_t fade, const Pixels& target,
                      const Area& area, const Area& within);
};

}  // namespace platform
