#include "platform/image/TextureCache.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "platform/base/Log.h"
#include "platform/files/AssetPath.h"
#include "platform/image/ImageDecoder.h"
#include "platform/image/PictureSize.h"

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
    if (std::optional<PictureDecodeWorker::Result> ahead = worker_.take(file))
        return insertDecoded(std::move(*ahead), reason);
    if (file.empty()) {
        reason = "no file name";
        return nullptr;
    }
    // Decoded straight into what the renderer draws: the one copy of the picture.
    DecodedImage decoded;
    const bool ok = ImageDecoder::decodeFile(AssetPath::fullPath(file), PixelFormat::PremultipliedArgb32,
                                             decoded, reason);
    noteDecoded(file, ok ? &decoded : nullptr);
    if (!ok) return nullptr;
    Texture* texture = Texture::createWithDecoded(std::move(decoded), file);
    insert(file, texture);
    return texture;
}

// A null texture means removal, so the map holds no null entry from here.
void TextureCache::addTexture(const std::string& key, Texture* texture) {
    if (!texture) {
        removeTextureForKey(key);
        return;
    }
    insert(key, texture);
}

Texture* TextureCache::getTextureForKey(const std::string& key) const {
    auto found = textures_.find(key);
    if (found == textures_.end()) return nullptr;
    // The map's value is not the key: marking it used leaves the lookup logically const.
    const_cast<Entry&>(found->second).lastUse = ++clock_;
    return found->second.texture.get();
}

void TextureCache::removeTextureForKey(const std::string& key) {
    auto found = textures_.find(key);
    if (found != textures_.end()) erase(found);
}

void TextureCache::purge() {
    // The worker stops before the maps are emptied, so no earlier decode can be cached after the
    // purge.
    worker_.stop();
    textures_.clear();
    expectedBytes_.clear();  // the next run may read other files under the same names
    bytes_ = 0;
}

void TextureCache::trim(const std::vector<std::string>& upcoming) {
    const std::set<std::string> coming(upcoming.begin(), upcoming.end());
    std::size_t reserve = 0;
    for (const std::string& file : coming)
        if (!contains(file)) reserve += expectedBytes(file);
    const std::size_t target = budget_ > reserve ? budget_ - reserve : 0;
    // The renderer's copies of pictures at the size they are drawn at count too.
    std::size_t extra = 0;
    for (const auto& [file, entry] : textures_) extra += entry.texture->getBackendExtraBytes();
    if (bytes_ + extra <= target) return;
    std::vector<std::map<std::string, Entry>::iterator> idle;
    for (auto it = textures_.begin(); it != textures_.end(); ++it)
        if (it->second.texture->getReferenceCount() == 1 && !coming.count(it->first)) idle.push_back(it);
    std::sort(idle.begin(), idle.end(),
              [](const auto& a, const auto& b) { return a->second.lastUse < b->second.lastUse; });
    for (auto it : idle) {
        if (bytes_ + extra <= target) break;
        extra -= it->second.texture->getBackendExtraBytes();
        erase(it);
    }
}

std::size_t TextureCache::expectedBytes(const std::string& file) {
    auto known = expectedBytes_.find(file);
    if (known != expectedBytes_.end()) return known->second;
    std::optional<PictureSize> size = PictureSize::readFile(AssetPath::fullPath(file));
    const std::size_t bytes = size ? std::size_t(size->width) * std::size_t(size->height) * 4u : 0;
    // An unreadable size is remembered as 0 too, so the file is not opened again until purge.
    expectedBytes_[file] = bytes;
    return bytes;
}

void TextureCache::noteDecoded(const std::string& file, const DecodedImage* image) {
    // A header the decoder belies (a file cut short after it, pixels that do not decode) would
    // otherwise make every trim throw out pictures for room never taken.
    expectedBytes_[file] = image ? std::size_t(image->width) * std::size_t(image->height) * 4u : 0;
}

void TextureCache::setBudget(std::size_t bytes) {
    budget_ = bytes;
    trim();
}

void TextureCache::prefetch(const std::vector<std::string>& files) {
    if (!prefetching_) return;
    // Dropping the old queue first lets this list replace the previous plan instead of adding to
    // it.
    worker_.dropQueued();
    for (const std::string& file : files) {
        // The path is resolved here: the worker reads no global.
        if (!file.empty() && !contains(file)) worker_.request(file, AssetPath::fullPath(file));
    }
}

void TextureCache::uploadPrefetched(std::size_t maxBytes) {
    if (!worker_.hasFinished()) return;
    for (PictureDecodeWorker::Result& result : worker_.takeFinished(maxBytes)) {
        std::string reason;
        // The name may have been cached by other means since the request; that texture stays and
        // the decoded result is discarded.
        if (!contains(result.name)) insertDecoded(std::move(result), reason);
    }
}

void TextureCache::setPrefetching(bool on) {
    prefetching_ = on && PictureDecodeWorker::available();
    if (!prefetching_) worker_.stop();
}

Texture* TextureCache::insertDecoded(PictureDecodeWorker::Result&& result, std::string& reason) {
    noteDecoded(result.name, result.ok ? &result.image : nullptr);
    if (!result.ok) {
        reason = std::move(result.reason);
        return nullptr;
    }
    // Made as the synchronous load makes it: the decoded pixels are taken over, not copied.
    Texture* texture = Texture::createWithDecoded(std::move(result.image), result.name);
    if (!texture) {
        reason = "no pixels";
        return nullptr;
    }
    insert(result.name, texture);
    return texture;
}

std::size_t TextureCache::bytesOf(const Texture* texture) { return texture->getHeldBytes(); }

// The old entry's bytes are subtracted before the new ones are added, so replacing a picture does
// not count it twice. The fresh stamp makes it the most recently used.
void TextureCache::insert(const std::string& key, Texture* texture) {
    RefPtr<Texture> keep(texture);  // the old entry may be this very texture
    removeTextureForKey(key);
    textures_[key] = Entry{keep, ++clock_};
    bytes_ += bytesOf(texture);
}

void TextureCache::erase(std::map<std::string, Entry>::iterator where) {
    // Read the size before erasing: the map may hold the last reference, and the texture would be
    // gone afterwards.
    bytes_ -= bytesOf(where->second.texture.get());
    textures_.erase(where);
}

}  // namespace platform
