/*
 * Maps progress to a picture index and changes the sprite's texture only when that index changes.
 * On a node that is not a sprite the action still takes its time but shows nothing.
 */
#include "platform/actions/Animate.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/scene/Sprite.h"

namespace platform {

Animate* Animate::create(Animation* animation) {
    if (!animation || animation->getFrames().empty()) {
        log("ACTION: an animation needs at least one picture");
        return nullptr;
    }
    return autoreleased(new Animate(animation));
}

void Animate::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    if (!sprite_) log("ACTION: an animation runs on sprites only (node \"%s\")", target->getName().c_str());
    // No picture has index -1, so the first update after a start sets the texture.
    shown_ = -1;
}

void Animate::update(float progress) {
    if (!sprite_) return;
    int count = static_cast<int>(animation_->getFrames().size());
    // With 4 pictures, progress 0.5 gives index 2, and progress 1 gives 4, which the clamp lowers
    // to 3.
    int frame = std::clamp(static_cast<int>(progress * static_cast<float>(count)), 0, count - 1);
    if (frame == shown_) return;
    shown_ = frame;
    sprite_->setTexture(animation_->getFrames()[static_cast<std::size_t>(frame)]);
}

void Animate::stop() {
    sprite_ = nullptr;
    IntervalAction::stop();
}

}  // namespace platform
