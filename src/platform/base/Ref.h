#pragma once
// Intrusive reference counting for everything the scene graph owns.
// A new object starts with one reference; create() functions hand it to the
// autorelease pool, which drops that reference after the frame unless
// someone (a parent node, a list, a RefPtr) retained it.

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

protected:
    Ref() = default;
    virtual ~Ref();

private:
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
