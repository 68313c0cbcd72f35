#include "host/desktop/OverlayPainter.h"

#include <cmath>

#include "host/desktop/OverlayFont.h"
#include "platform/image/TextureCache.h"
#include "platform/render/Renderer.h"

namespace host {

void OverlayPainter::fill(platform::Renderer& renderer, const OverlayBox& box,
                          const platform::Color4B& color) {
    quad(renderer, nullptr, box, color);
}

bool OverlayPainter::picture(platform::Renderer& renderer, const std::string& file, const OverlayBox& box,
                             const platform::Color4B& color) {
    auto found = pictures_.find(file);
    if (found == pictures_.end()) {
        // Held here: the game's purge of the texture cache at every stage change must not drop it.
        found = pictures_.emplace(file, platform::TextureCache::getInstance().addImage(file)).first;
    }
    if (!found->second) return false;
    quad(renderer, found->second.get(), box, color);
    return true;
}

void OverlayPainter::text(platform::Renderer& renderer, const std::string& line, const OverlayBox& box,
                          float pixel, const platform::Color4B& color) {
    platform::Texture* texture = textureFor(line);
    if (!texture) return;
    // Text wider than the box is not clipped but sticks out on both sides. A line of 23 texels at
    // `pixel` 3 is 69 wide; in a box 100 wide at left 0 it starts at 15.5, rounded to 16.
    float width = static_cast<float>(texture->getPixelsWide()) * pixel;
    float height = static_cast<float>(texture->getPixelsHigh()) * pixel;
    // Whole pixels, so every font pixel comes out the same size.
    OverlayBox at{std::round(box.left + (box.width - width) / 2),
                  std::round(box.top + (box.height - height) / 2), width, height};
    quad(renderer, texture, at, color);
}

void OverlayPainter::quad(platform::Renderer& renderer, const platform::Texture* texture,
                          const OverlayBox& box, const platform::Color4B& color) {
    // Overlays draw into the window, whose world space has y up from the bottom.
    float windowHeight = renderer.getTargetSize().height;
    // In a window 600 high, a box with top 10 and height 30 gets bottom 560 and top 590.
    float bottom = windowHeight - (box.top + box.height), top = windowHeight - box.top;
    platform::DrawCommand command;
    command.texture = texture;
    command.corners[0] = {box.left, bottom};
    command.corners[1] = {box.left + box.width, bottom};
    command.corners[2] = {box.left, top};
    command.corners[3] = {box.left + box.width, top};
    if (texture)
        command.textureRect =
            platform::Rect(0, 0, texture->getContentSize().width, texture->getContentSize().height);
    command.color = color;
    renderer.draw(command);
}

platform::Texture* OverlayPainter::textureFor(const std::string& line) {
    auto found = lines_.find(line);
    if (found != lines_.end()) return found->second.get();
    platform::Texture* texture = OverlayFont::makeTexture(line);
    // A pixel font scaled up stays in crisp blocks.
    if (texture) texture->setFilter(platform::TextureFilter::Nearest);
    // The texture arrives autoreleased, so the map's RefPtr is what keeps it for later frames. The
    // null of an empty line is stored too.
    lines_[line] = texture;
    return texture;
}

}  // namespace host
