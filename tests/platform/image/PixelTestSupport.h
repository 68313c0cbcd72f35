#pragma once
// Pixel access for the image and render tests.

#include <ostream>

#include "platform/image/Image.h"

namespace pixeltest {

struct Rgba {
    int r, g, b, a;
    bool operator==(const Rgba&) const = default;
};

// The pixel in column x, row y counted from the top.
inline Rgba pixelAt(const platform::Image& image, int x, int y) {
    const uint8_t* p = image.getData() + (static_cast<std::size_t>(y) * image.getWidth() + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

// The pixel in column x, row y counted from the bottom (world space, y up).
inline Rgba worldPixelAt(const platform::Image& image, int x, int y) {
    return pixelAt(image, x, image.getHeight() - 1 - y);
}

inline std::ostream& operator<<(std::ostream& out, const Rgba& c) {
    return out << "(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}

}  // namespace pixeltest
