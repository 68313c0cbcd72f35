/*
 * Creates an autoreleased picture list, so a caller that keeps it must retain it.
 */
#include "platform/actions/Animation.h"

namespace platform {

Animation* Animation::create(std::vector<std::string> pictures, float secondsPerFrame) {
    auto* animation = new Animation(std::move(pictures), secondsPerFrame);
    animation->autorelease();
    return animation;
}

}  // namespace platform
