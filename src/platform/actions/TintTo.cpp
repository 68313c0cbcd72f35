/*
 * Blends red, green and blue separately from the colour the target has at the start to the end
 * colour.
 */
#include "platform/actions/TintTo.h"

#include "platform/scene/Node.h"

namespace platform {

TintTo* TintTo::create(float duration, const Color3B& color) {
    return autoreleased(new TintTo(duration, color));
}

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return create(duration, Color3B{red, green, blue});
}

void TintTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // Read here and not in create, so the tint begins from whatever colour earlier actions left on
    // the node.
    start_ = target->getColor();
}

void TintTo::update(float progress) {
    if (!target_) return;
    target_->setColor({interpolate(start_.r, end_.r, progress), interpolate(start_.g, end_.g, progress),
                       interpolate(start_.b, end_.b, progress)});
}

}  // namespace platform
