#pragma once
// A running scene with a finger and a clock, for tests of views and menus that read
// touches. Touches go through the director's dispatcher as the hosts send them; time
// advances only through tick(), one frame of 1/60 s by default, without drawing.

#include "platform/SceneFixture.h"
#include "platform/base/Geometry.h"

namespace platform::test {

class TouchScene : public testing::SceneFixture {
protected:
    static constexpr float kFrame = 1.0f / 60;

    EventDispatcher& dispatcher() { return director().getEventDispatcher(); }

    void tick(float dt = kFrame) { director().tick(dt, false); }
    void tickFor(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) tick();
    }

    bool down(Vec2 p) { return dispatcher().dispatchTouchBegan(kFinger, p); }
    void move(Vec2 p) { dispatcher().dispatchTouchMoved(kFinger, p); }
    void up(Vec2 p) { dispatcher().dispatchTouchEnded(kFinger, p); }
    void cancel(Vec2 p) { dispatcher().dispatchTouchCancelled(kFinger, p); }
    // The finger goes down at `from` and slides to `to` in `frames` moves, one per frame.
    void slide(Vec2 from, Vec2 to, int frames) {
        down(from);
        for (int i = 1; i <= frames; ++i) {
            tick();
            move(from + (to - from) * (static_cast<float>(i) / frames));
        }
    }

private:
    static constexpr int kFinger = 1;
};

}  // namespace platform::test
