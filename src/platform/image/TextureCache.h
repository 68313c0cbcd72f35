#pragma once
// Textures by picture file name, loaded once and shared. trim() (at each stage change) brings
// the cache within kTextureBudgetBytes of decoded pixels: the least recently asked-for
// pictures that nothing else holds go first. A texture still shown (a sprite holds a
// reference) is never dropped, so it is never decoded twice. Nothing is dropped between
// trims, so a texture pointer handed out stays valid until the next one. purge() forgets
// everything at once.
//
// Pictures about to be asked for (the next stage's, while the curtain closes) can be decoded
// ahead on a worker thread: prefetch() names them, and once a frame the director has the
// finished ones made into cached textures, a bounded amount at a time, so no frame waits for a
// decode. A picture asked for while it is under way waits for that decode; none is decoded into
// the cache twice.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/base/RefPtr.h"
#include "platform/image/PictureDecodeWorker.h"
#include "platform/image/Texture.h"

namespace platform {

// Decoded pixels the cache keeps: three or four stages' worth, so going back and forth
// decodes little, and small enough that the whole game stays near 130 MB resident
// (bench/tour-memory; at 96 MB its peak touched 150 MB).
constexpr std::size_t kTextureBudgetBytes = 80u * 1024u * 1024u;
// Decoded pixels made into textures per frame from the worker's results: about two full-screen
// backgrounds, a fraction of a millisecond of copying.
constexpr std::size_t kPrefetchUploadBytesPerFrame = 8u * 1024u * 1024u;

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
    void trim() { trim({}); }
    // The same leaving room for the pictures about to be asked for (the next stage's), so that the
    // cache stays within its budget once they are in: the cache and those of `upcoming` it lacks
    // must fit. Each is sized by its last decode, else by its file's header. None of `upcoming` is
    // dropped; a picture whose size cannot be read, or whose decode failed, reserves nothing.
    void trim(const std::vector<std::string>& upcoming);
    std::size_t size() const { return textures_.size(); }
    // Pixel bytes held for every cached texture, those in use included (Texture::getHeldBytes).
    std::size_t getCachedBytes() const { return bytes_; }
    std::size_t getBudget() const { return budget_; }
    // Tests shrink it to see the eviction; trims at once.
    void setBudget(std::size_t bytes);

    // --- decoding ahead
    // Starts decoding those of `files` that are neither cached nor under way; requests of an earlier
    // prefetch not started yet are dropped (the plan changed). Nothing when prefetching is off.
    void prefetch(const std::vector<std::string>& files);
    // Caches what the worker has finished, at most `maxBytes` of pixels (at least one picture).
    // A picture that could not be decoded is dropped without a word: asking for it reads it again
    // and logs why, as without prefetching.
    void uploadPrefetched(std::size_t maxBytes = kPrefetchUploadBytesPerFrame);
    // Drops what is queued or finished and joins the worker (host shutdown; purge() does it too).
    void stopPrefetching() { worker_.stop(); }
    // On by default where the build has threads; off, prefetch() does nothing (benchmarks compare).
    void setPrefetching(bool on);
    bool isPrefetching() const { return prefetching_; }
    // Requests queued, under way or finished and not yet cached.
    std::size_t getPrefetchPending() const { return worker_.pending(); }
    // Blocks until the worker has nothing queued or under way (benchmarks and tests).
    void waitForPrefetch() { worker_.waitUntilIdle(); }
    // Keeps the worker from starting another decode while on (tests).
    void holdPrefetch(bool on) { worker_.hold(on); }

private:
    struct Entry {
        RefPtr<Texture> texture;
        uint64_t lastUse = 0;
    };
    static std::size_t bytesOf(const Texture* texture);
    // What `file` will hold once decoded (drawn only: width x height x 4); 0 unknown or undecodable.
    std::size_t expectedBytes(const std::string& file);
    // Records what a decode of `file` gave (null: it failed): from then on its header is not asked.
    void noteDecoded(const std::string& file, const DecodedImage* image);
    void insert(const std::string& key, Texture* texture);
    void erase(std::map<std::string, Entry>::iterator where);
    // Caches a finished decode; null (and `reason`) when it failed.
    Texture* insertDecoded(PictureDecodeWorker::Result&& result, std::string& reason);

    std::map<std::string, Entry> textures_;
    std::size_t bytes_ = 0;
    std::size_t budget_ = kTextureBudgetBytes;
    // Each file's decoded bytes: its header's figure until a decode tells (0: unknown, or the decode
    // failed), read once per file; purge forgets them.
    std::map<std::string, std::size_t> expectedBytes_;
    mutable uint64_t clock_ = 0;  // bumped by every look-up, so lastUse orders them
    PictureDecodeWorker worker_;
    bool prefetching_ = PictureDecodeWorker::available();
};

}  // namespace platform
