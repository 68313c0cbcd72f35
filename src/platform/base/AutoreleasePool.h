#pragma once
// The pool of references handed over by autorelease(); the director drains it
// after every frame, so an object nobody retained during the frame goes away.

#include <vector>

namespace platform {

class Ref;

class AutoreleasePool {
public:
    static AutoreleasePool& getInstance();

    void addObject(Ref* object);
    // Releases every object added so far (objects added while draining wait for the next drain).
    void drain();
    bool contains(const Ref* object) const;
    std::size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

}  // namespace platform
