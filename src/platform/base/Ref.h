#pragma once
// Intrusive reference counting for everything the scene graph owns.
// A new object starts with one reference; create() functions hand it to the
// autorelease pool, which drops that reference after the frame unless
// someone (a parent node, a list, a RefPtr) retained it.

#include <cstddef>

namespace platform {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain();
    // Drops one reference; the object deletes itself when none remain.
    void release();
    // Hands the caller's reference to the pool, released when it next drains.
    Ref* autorelease();
    unsigned getReferenceCount() const { return refCount_; }
    // Objects alive now, of every class: what a run holds, so that tests and the headless
    // runner's memory figures see a leak across stage changes (main thread only, as all Refs).
    static std::size_t getLiveCount() { return liveCount_; }

protected:
    Ref() { ++liveCount_; }
    virtual ~Ref();

private:
    static inline std::size_t liveCount_ = 0;
    unsigned refCount_ = 1;
};

// Creates T with `args`, runs its init() and autoreleases it; null when init fails.
template <typename T, typename... Args>
T* createAutoreleased(Args&&... args) {
    T* object = new T(static_cast<Args&&>(args)...);
    if (!object->init()) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace platform
