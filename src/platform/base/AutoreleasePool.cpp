/*
 * Queues references that their holders have given up and releases them together later; an object
 * added twice is released twice.
 */
#include "platform/base/AutoreleasePool.h"

#include <algorithm>

#include "platform/base/Ref.h"

namespace platform {

AutoreleasePool& AutoreleasePool::getInstance() {
    static AutoreleasePool* pool = new AutoreleasePool();  // never freed: outlives every object
    return *pool;
}

void AutoreleasePool::addObject(Ref* object) { objects_.push_back(object); }

void AutoreleasePool::drain() {
    std::vector<Ref*> draining;
    // With objects_ already emptied, a destructor that calls addObject() during the loop cannot
    // invalidate the iteration.
    draining.swap(objects_);
    for (Ref* object : draining) object->release();
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace platform
