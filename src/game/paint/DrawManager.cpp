/*
 * Holds the images a stroke works on and brings painted bytes to the screen. Images are loaded by
 * name through three caches that own them, while the current images are plain pointers. A painting
 * pass takes its byte pointers from paintBuffers(), writes into the init image and marks what
 * changed; addSpriteTexture() then uploads the marked area and puts the texture on the target
 * sprite.
 */
#include "game/paint/DrawManager.h"

#include <algorithm>

namespace game {

using platform::Image;

Image* DrawManager::findOrLoad(std::vector<DrawImageIcon>& cache, const std::string& name) {
    for (const DrawImageIcon& icon : cache) {
        if (icon.name == name) return icon.image.get();
    }
    Image* image = Image::create();
    image->initWithImageFile(name);  // an unreadable file stays empty and paints nothing
    // Stored even when the load failed, so the same name is not read again. Growing the vector
    // moves only the references, so image pointers handed out earlier stay valid.
    cache.push_back({name, image});
    return image;
}

Image* DrawManager::getInitImageIcon(const std::string& name) { return findOrLoad(initCache_, name); }

Image* DrawManager::getDrawImageIcon(const std::string& name) { return findOrLoad(drawCache_, name); }

Image* DrawManager::getRangeImageIcon(const std::string& name) {
    if (name.empty() || name.find(".png") == std::string::npos) return nullptr;
    return findOrLoad(rangeCache_, name);
}

void DrawManager::initDrawImage(const std::string& name) {
    for (DrawImageIcon& icon : initCache_) {
        if (icon.name == name) icon.image->reload();
    }
}

bool DrawManager::getIsRange(int32_t x, int32_t y) const {
    if (!rangeImage_ || !initImage_) return true;
    int64_t width = initImage_->getWidth();
    // In a 10 × 8 image, (3, 8) gives 4 · (3 + 10 · 0) = 12, with its alpha at byte 15.
    int64_t offset = 4 * (x + width * (initImage_->getHeight() - y));
    if (offset < 0 || offset + 3 >= static_cast<int64_t>(rangeImage_->getDataLen())) return true;
    return rangeImage_->getData()[offset + 3] != 0;
}

PaintBuffers DrawManager::paintBuffers() const {
    PaintBuffers buffers;
    if (!initImage_ || !drawImage_) return buffers;
    buffers.init = initImage_->getData();
    buffers.draw = drawImage_->getData();
    // The shorter of the two, so that one offset is valid in both.
    buffers.length = static_cast<int64_t>(std::min(initImage_->getDataLen(), drawImage_->getDataLen()));
    if (rangeImage_) {
        buffers.range = rangeImage_->getData();
        buffers.rangeLength = static_cast<int64_t>(rangeImage_->getDataLen());
    }
    return buffers;
}

void DrawManager::setTextureDirty(bool dirty) {
    textureDirty_ = dirty;
    dirtyExact_ = !dirty;
    dirty_ = {};
    if (dirty && initImage_) dirty_ = {0, 0, initImage_->getWidth(), initImage_->getHeight()};
}

void DrawManager::addSpriteTexture() {
    if (!textureDirty_ || !targetSprite_ || !initImage_ || initImage_->isEmpty()) return;
    platform::RefPtr<platform::Texture>& shown = shownTextures_[initImage_];
    bool sameSize = shown && shown->getPixelsWide() == initImage_->getWidth() &&
                    shown->getPixelsHigh() == initImage_->getHeight();
    const bool whole = dirty_.left == 0 && dirty_.top == 0 && dirty_.right == initImage_->getWidth() &&
                       dirty_.bottom == initImage_->getHeight();
    // A whole-picture mark from setTextureDirty(true) goes to updatePixels; painted runs, even
    // when they span the picture, are copied as a rectangle. A changed size needs a new texture.
    if (sameSize && (dirtyExact_ || !whole)) {
        shown->updatePixelsInRect(initImage_->getData(), initImage_->getDataLen(), dirty_.left, dirty_.top,
                                  dirty_.right - dirty_.left, dirty_.bottom - dirty_.top);
    } else if (sameSize) {
        shown->updatePixels(initImage_->getData(), initImage_->getDataLen());
    } else {
        shown = platform::Texture::createWithImage(initImage_, platform::Texture::CpuCopy::Keep,
                                                   initImage_->getFileName());  // painted on
    }
    if (shown && targetSprite_->getTexture() != shown.get()) targetSprite_->setTexture(shown.get());
}

// The cleared caches own their images, so the plain pointers must go with them. The init cache and
// its textures stay, which keeps the painted picture.
void DrawManager::releaseStrokeImages() {
    drawCache_.clear();
    rangeCache_.clear();
    drawImage_ = nullptr;
    rangeImage_ = nullptr;
    targetSprite_.reset();
}

}  // namespace game
