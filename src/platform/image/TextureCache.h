#pragma once
// Textures by picture file name, loaded once and shared. trim() (at each stage change) brings
// the cache within kTextureBudgetBytes of decoded pixels: the least recently asked-for
// pictures that nothing else holds go first. A texture still shown (a sprite holds a
// reference) is never dropped, so it is never decoded twice. Nothing is dropped between
// trims, so a texture pointer handed out stays valid until the next one. purge() forgets
// everything at once.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "platform/base/RefPtr.h"
#include "platform/image/Texture.h"

namespace platform {

// Decoded pixels the cache keeps; a few stages' worth, so going back and forth decodes nothing.
constexpr std::size_t kTextureBudgetBytes = 96u * 1024u * 1024u;

class TextureCache {
public:
    static TextureCache& getInstance();

    // The cached texture, loading the picture on first use; null and one log line when it cannot be read.
    Texture* addImage(const std::string& file);
    // The same without the log line, for callers that name the failure in their own words;
    // `reason` tells why the picture could not be read.
    Texture* addImageQuietly(const std::string& file, std::string& reason);
    // Caches a texture under a name of the caller's choosing (replacing any texture of that name).
    void addTexture(const std::string& key, Texture* texture);
    Texture* getTextureForKey(const std::string& key) const;
    bool contains(const std::string& key) const { return textures_.count(key) != 0; }
    void removeTextureForKey(const std::string& key);
    // Forgets every texture (the director's purge of cached data).
    void purge();
    // Drops least recently used textures nobody else holds until the cache is within its budget.
    void trim();
    std::size_t size() const { return textures_.size(); }
    // Pixel bytes held for every cached texture, those in use included (Texture::getHeldBytes).
    std::size_t getCachedBytes() const { return bytes_; }
    std::size_t getBudget() const { return budget_; }
    // Tests shrink it to see the eviction; trims at once.
    void setBudget(std::size_t bytes);

private:
    struct Entry {
        RefPtr<Texture> texture;
        uint64_t lastUse = 0;
    };
    static std::size_t bytesOf(const Texture* texture);
    void insert(const std::string& key, Texture* texture);
    void erase(std::map<std::string, Entry>::iterator where);

    std::map<std::string, Entry> textures_;
    std::size_t bytes_ = 0;
    std::size_t budget_ = kTextureBudgetBytes;
    mutable uint64_t clock_ = 0;  // bumped by every look-up, so lastUse orders them
};

}  // namespace platform
