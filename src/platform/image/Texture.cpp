#include "platform/image/Texture.h"

#include "platform/image/Image.h"

namespace platform {

Texture* Texture::createWithImage(const Image* image, const std::string& fileName) {
    if (!image || image->isEmpty()) return nullptr;
    auto* texture = new Texture();
    texture->width_ = image->getWidth();
    texture->height_ = image->getHeight();
    texture->fileName_ = fileName.empty() ? image->getFileName() : fileName;
    texture->pixels_.assign(image->getData(), image->getData() + image->getDataLen());
    texture->autorelease();
    return texture;
}

Texture* Texture::createRenderTarget(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    auto* texture = new Texture();
    texture->width_ = width;
    texture->height_ = height;
    texture->renderTarget_ = true;
    texture->autorelease();
    return texture;
}

bool Texture::updatePixels(const uint8_t* rgba, std::size_t length) {
    if (renderTarget_ || !rgba || length != pixels_.size()) return false;
    pixels_.assign(rgba, rgba + length);
    ++version_;
    return true;
}

}  // namespace platform
