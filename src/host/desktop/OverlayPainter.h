#pragma once
// Draws the Java side's screens over the game through the platform renderer: the
// game's pictures (loaded once, kept for the painter's life), flat rectangles and
// lines of the overlay font. Boxes are in window pixels with the origin at the
// top-left, as the player sees them.

#include <map>
#include <string>

#include "platform/base/Color.h"
#include "platform/base/RefPtr.h"
#include "platform/image/Texture.h"

namespace platform {
class Renderer;
}

namespace host {

// A rectangle of the window in top-left coordinates.
struct OverlayBox {
    float left = 0, top = 0, width = 0, height = 0;
    bool contains(float x, float y) const {
        return x >= left && x <= left + width && y >= top && y <= top + height;
    }
};

class OverlayPainter {
public:
    void fill(platform::Renderer& renderer, const OverlayBox& box, const platform::Color4B& color);
    // The picture `file` of the game's assets stretched over `box`; false (and one log line, the
    // first time) when it cannot be loaded.
    bool picture(platform::Renderer& renderer, const std::string& file, const OverlayBox& box,
                 const platform::Color4B& color);
    // One line of text centred in `box`, `pixel` window pixels per font pixel.
    void text(platform::Renderer& renderer, const std::string& line, const OverlayBox& box, float pixel,
              const platform::Color4B& color);

private:
    void quad(platform::Renderer& renderer, const platform::Texture* texture, const OverlayBox& box,
              const platform::Color4B& color);
    platform::Texture* textureFor(const std::string& line);

    std::map<std::string, platform::RefPtr<platform::Texture>> lines_;     // rendered once per text
    std::map<std::string, platform::RefPtr<platform::Texture>> pictures_;  // null: could not be loaded
};

}  // namespace host
