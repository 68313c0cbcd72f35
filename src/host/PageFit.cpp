#include "host/PageFit.h"

#include <algorithm>
#include <cmath>

namespace host {

platform::Size PageFit::canvasFor(platform::Size page) {
    float width = std::floor(page.width), height = std::floor(page.height);
    if (width <= 0 || height <= 0) return {1, 1};
    const float shape = width / height;
    if (shape > kWidest)
        width = std::floor(height * kWidest);  // landscape (or squarer than 3:4): bars at the sides
    else if (shape < kNarrowest)
        height = std::floor(width / kNarrowest);  // taller than 9:21: bars above and below
    return {std::max(width, 1.0f), std::max(height, 1.0f)};
}

}  // namespace host
