#pragma once
// Plays an Animation on a sprite once: each picture in turn for its share of the
// time. The last picture stays shown afterwards.

#include "platform/actions/Animation.h"
#include "platform/actions/IntervalAction.h"
#include "platform/base/RefPtr.h"

namespace platform {

class Sprite;

class Animate : public IntervalAction {
public:
    // Null (and a log line) for a missing or empty animation.
    static Animate* create(Animation* animation);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;

private:
    explicit Animate(Animation* animation)
        : IntervalAction(animation->getDuration()), animation_(animation) {}

    RefPtr<Animation> animation_;
    Sprite* sprite_ = nullptr;
    int shown_ = -1;  // index of the picture on the sprite now
};

}  // namespace platform
