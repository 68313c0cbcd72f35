#include "platform/image/Texture.h"

#include <cstring>

#include "platform/image/Image.h"

namespace platform {

Texture* Texture::createWithImage(const Image* image, const std::string& fileName) {
    if (!image || image->isEmpty()) return nullptr;
    auto* texture = new Texture();
    texture->width_ = image->getWidth();
    texture->height_ = image->getHeight();
    texture->fileName_ = fileName.empty() ? image->getFileName() : fileName;
    texture->pixels_.assign(image->getData(), image->getData() + image->getDataLen());
    texture->changedEnd_ = texture->height_;
    texture->changedColumnsEnd_ = texture->width_;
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
    // Only the rows that differ are copied, and remembered for the backend.
    const std::size_t rowBytes = static_cast<std::size_t>(width_) * 4;
    int first = height_, end = 0;
    for (int row = 0; row < height_; ++row) {
        uint8_t* mine = pixels_.data() + rowBytes * static_cast<std::size_t>(row);
        const uint8_t* theirs = rgba + rowBytes * static_cast<std::size_t>(row);
        if (std::memcmp(mine, theirs, rowBytes) == 0) continue;
        std::memcpy(mine, theirs, rowBytes);
        if (first == height_) first = row;
        end = row + 1;
    }
    changedBegin_ = first < end ? first : 0;
    changedEnd_ = end;
    changedColumnsBegin_ = 0;
    changedColumnsEnd_ = width_;
    ++version_;
    return true;
}

bool Texture::updatePixelsInRect(const uint8_t* rgba, std::size_t length, int x, int y, int width,
                                 int height) {
    if (renderTarget_ || !rgba || length != pixels_.size()) return false;
    if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > width_ || y + height > height_) return false;
    const std::size_t rowBytes = static_cast<std::size_t>(width_) * 4;
    const std::size_t start = static_cast<std::size_t>(x) * 4;
    for (int row = y; row < y + height; ++row) {
        const std::size_t at = rowBytes * static_cast<std::size_t>(row) + start;
        std::memcpy(pixels_.data() + at, rgba + at, static_cast<std::size_t>(width) * 4);
    }
    const bool empty = width == 0 || height == 0;
    changedBegin_ = empty ? 0 : y;
    changedEnd_ = empty ? 0 : y + height;
    changedColumnsBegin_ = empty ? 0 : x;
    changedColumnsEnd_ = empty ? 0 : x + width;
    ++version_;
    return true;
}

}  // namespace platform
