/*
 * Keeps one counted reference for as long as it holds a non-null pointer. Copying adds a
 * reference, while moving carries the existing one over and leaves the source null. Copy and
 * raw-pointer assignment both go through reset(), which fixes the order of retain and release.
 */
#pragma once
// A strong reference to a Ref-counted object: retains on taking, releases on letting go.

#include <utility>

#include "platform/base/Ref.h"

namespace platform {

template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    // Adds a reference instead of adopting the caller's: a new object held this way has a count of
    // 2 until its creator releases or autoreleases it.
    RefPtr(T* object) : object_(object) { retainObject(); }  // NOLINT: implicit by design
    RefPtr(const RefPtr& other) : object_(other.object_) { retainObject(); }
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~RefPtr() { releaseObject(); }

    RefPtr& operator=(const RefPtr& other) {
        reset(other.object_);
        return *this;
    }
    RefPtr& operator=(RefPtr&& other) noexcept {
        // Without this test, moving a pointer onto itself would release its object and end up
        // null.
        if (this != &other) {
            releaseObject();
            object_ = std::exchange(other.object_, nullptr);
        }
        return *this;
    }
    RefPtr& operator=(T* object) {
        reset(object);
        return *this;
    }

    void reset(T* object = nullptr) {
        if (object == object_) return;
        T* old = object_;
        object_ = object;
        retainObject();
        // Released last, because the old object's destructor may drop other references to the new
        // object or come back to this pointer.
        if (old) static_cast<Ref*>(old)->release();
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const RefPtr& other) const { return object_ == other.object_; }
    bool operator==(const T* other) const { return object_ == other; }

private:
    void retainObject() {
        if (object_) static_cast<Ref*>(object_)->retain();
    }
    void releaseObject() {
        if (object_) static_cast<Ref*>(object_)->release();
        object_ = nullptr;
    }

    T* object_ = nullptr;
};

}  // namespace platform
