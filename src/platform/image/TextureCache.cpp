#include "platform/image/TextureCache.h"

#include "platform/base/Log.h"
#include "platform/image/Image.h"

namespace platform {

TextureCache& TextureCache::getInstance() {
    // Never freed: textures must not outlive the renderer at process exit.
    static auto* instance = new TextureCache();
    return *instance;
}

Texture* TextureCache::addImage(const std::string& file) {
    std::string reason;
    Texture* texture = addImageQuietly(file, reason);
    if (!texture) log("TEXTURE: cannot load %s: %s", file.c_str(), reason.c_str());
    return texture;
}

Texture* TextureCache::addImageQuietly(const std::string& file, std::string& reason) {
    if (Texture* cached = getTextureForKey(file)) return cached;
    RefPtr<Image> image(Image::create());
    if (!image->loadFileQuietly(file, reason)) return nullptr;
    Texture* texture = Texture::createWithImage(image.get(), file);
    textures_[file] = texture;
    return texture;
}

void TextureCache::addTexture(const std::string& key, Texture* texture) {
    if (!texture) {
        textures_.erase(key);
        return;
    }
    textures_[key] = texture;
}

Texture* TextureCache::getTextureForKey(const std::string& key) const {
    auto found = textures_.find(key);
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::removeTextureForKey(const std::string& key) { textures_.erase(key); }

void TextureCache::purge() { textures_.clear(); }

}  // namespace platform
