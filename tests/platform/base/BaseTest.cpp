/*
 * Checks the base types that other code builds on: reference counts together with the autorelease
 * pool, the 48-bit random generator against fixed values, and transforms and rectangles against
 * results worked out by hand.
 */
#include <gtest/gtest.h>

#include "platform/base/AutoreleasePool.h"
#include "platform/base/Geometry.h"
#include "platform/base/Random48.h"
#include "platform/base/RefPtr.h"

using namespace platform;

namespace {

struct Counted : Ref {
    // Counts living objects, so a test sees an object's destruction without touching freed memory.
    static int alive;
    Counted() { ++alive; }
    ~Counted() override { --alive; }
    bool init() { return true; }
};
int Counted::alive = 0;

}  // namespace

TEST(RefTest, PoolDropsUnretainedObjectsAndKeepsRetainedOnes) {
    Counted* kept = createAutoreleased<Counted>();
    createAutoreleased<Counted>();
    RefPtr<Counted> holder(kept);
    // One reference belongs to the pool and one to the holder. Draining removes the first, and
    // resetting the holder removes the last and destroys the object.
    EXPECT_EQ(kept->getReferenceCount(), 2u);
    AutoreleasePool::getInstance().drain();
    EXPECT_EQ(Counted::alive, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    holder.reset();
    EXPECT_EQ(Counted::alive, 0);
}

TEST(Random48Test, FollowsTheClassicRecurrence) {
    // The values java.util.Random(42) gives for next(31).
    Random48 random(42);
    EXPECT_EQ(random.next(), 1562431130);
    EXPECT_EQ(random.next(), 117392763);
    Random48 again(42);
    again.next();
    // Takes the second draw of the same seed modulo 10, which is 3. A modulus of 0 gives 0 instead
    // of dividing by zero.
    EXPECT_EQ(again.nextMod(10), 117392763 % 10);
    EXPECT_EQ(again.nextMod(0), 0);
}

TEST(GeometryTest, RotationIsClockwiseOnScreenAndInvertible) {
    // The transform added last acts first on a point: scale, then rotate, then move.
    AffineTransform t = AffineTransform::translation(10, 20)
                            .concat(AffineTransform::rotationClockwise(90))
                            .concat(AffineTransform::scaling(2, 3));
    Vec2 p = t.apply({1, 0});
    // (1,0) scaled to (2,0), turned clockwise to (0,-2), moved to (10,18).
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.y, 18, 1e-4);
    Vec2 back = t.inverted().apply(p);
    EXPECT_NEAR(back.x, 1, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
}

TEST(GeometryTest, RectEdgesCountAsInside) {
    Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.containsPoint({10, 10}));
    EXPECT_TRUE(r.containsPoint({0, 0}));
    EXPECT_FALSE(r.containsPoint({10.01f, 5}));
    EXPECT_EQ(r.intersection(Rect(5, 5, 10, 10)), Rect(5, 5, 5, 5));
    // Rectangles that do not meet give an empty size; the origin of the result is left unchecked.
    EXPECT_EQ(r.intersection(Rect(20, 20, 1, 1)).size, Size(0, 0));
}
