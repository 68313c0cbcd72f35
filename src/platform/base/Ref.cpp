/*
 * Counts references and deletes the object when the last one is released.
 */
#include "platform/base/Ref.h"

#include <cassert>

#include "platform/base/AutoreleasePool.h"

namespace platform {

Ref::~Ref() { --liveCount_; }

void Ref::retain() {
    assert(refCount_ > 0 && "retain of a released object");
    ++refCount_;
}

void Ref::release() {
    assert(refCount_ > 0 && "release of a released object");
    // The object may be gone after this line, so nothing may touch a member afterwards.
    if (--refCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance().addObject(this);
    return this;
}

}  // namespace platform
