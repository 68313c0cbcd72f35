/*
 * Turns a region of a texture into one quad for the renderer. Setting a texture selects its whole
 * area, and selecting an area also sets the content size, so the node's size follows the picture.
 * draw() takes the quad from the content size and the texels from the stored rect, so resizing the
 * node afterwards stretches the same region.
 */
#include "platform/scene/Sprite.h"

#include <utility>

#include "platform/image/Texture.h"
#include "platform/image/TextureCache.h"

namespace platform {

Sprite* Sprite::create() { return createAutoreleased<Sprite>(); }

Sprite* Sprite::create(const std::string& pictureFile) {
    // The cache logs the file it cannot read.
    Texture* texture = TextureCache::getInstance().addImage(pictureFile);
    return texture ? createWithTexture(texture) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    Sprite* sprite = create();
    if (sprite) sprite->setTexture(texture);
    return sprite;
}

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

// A rect chosen earlier is replaced by the full picture, so to show a part, set the texture first
// and the rect second.
void Sprite::setTexture(Texture* texture) {
    texture_ = texture;
    Size size = texture ? texture->getContentSize() : Size();
    setTextureRect(Rect(Vec2(), size));
}

bool Sprite::setTexture(const std::string& pictureFile) {
    Texture* texture = TextureCache::getInstance().addImage(pictureFile);
    if (!texture) return false;
    setTexture(texture);
    return true;
}

void Sprite::setTextureRect(const Rect& rect) {
    textureRect_ = rect;
    setContentSize(rect.size);
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToTarget, uint8_t opacity,
                  const Color3B& color) {
    if (!texture_) return;
    const Size& size = getContentSize();
    float left = 0, right = size.width, bottom = 0, top = size.height;
    // Flipping swaps which corner of the quad the picture's corner lands on.
    if (flippedX_) std::swap(left, right);
    if (flippedY_) std::swap(bottom, top);
    DrawCommand command;
    command.texture = texture_.get();
    // Corners go bottom left, bottom right, top left, top right before flipping. With width 40 and
    // an x flip, corner 0 lands at x = 40.
    command.corners[0] = nodeToTarget.apply({left, bottom});
    command.corners[1] = nodeToTarget.apply({right, bottom});
    command.corners[2] = nodeToTarget.apply({left, top});
    command.corners[3] = nodeToTarget.apply({right, top});
    command.textureRect = textureRect_;
    command.color = Color4B{color.r, color.g, color.b, opacity};
    command.blend = blend_;
    renderer.draw(command);
}

std::string Sprite::getPictureName() const { return texture_ ? texture_->getFileName() : std::string(); }

}  // namespace platform
