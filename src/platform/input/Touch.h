#pragma once
// One finger on the screen, from touch-began to touch-ended or cancelled. Locations are
// in world space (window pixels, origin lower-left). The dispatcher updates the same
// object as the finger moves, so a saved pointer (retain it) reads the latest location.

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

namespace platform {

class Touch : public Ref {
public:
    static Touch* create(int id, const Vec2& location);

    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    // Movement since the previous location.
    Vec2 getDelta() const { return location_ - previous_; }

    // The dispatcher moves the touch; the previous location becomes the old one.
    void moveTo(const Vec2& location);

private:
    Touch(int id, const Vec2& location)
        : id_(id), location_(location), previous_(location), start_(location) {}

    int id_;
    Vec2 location_;
    Vec2 previous_;
    Vec2 start_;
};

}  // namespace platform
