#pragma once
// Textures by picture file name, loaded once and shared. purge() forgets them;
// a texture still shown by a sprite lives on through the sprite's reference.

#include <map>
#include <string>

#include "platform/base/RefPtr.h"
#include "platform/image/Texture.h"

namespace platform {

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
    std::size_t size() const { return textures_.size(); }

private:
    std::map<std::string, RefPtr<Texture>> textures_;
};

}  // namespace platform
