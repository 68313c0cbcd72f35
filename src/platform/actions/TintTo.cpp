#include "platform/actions/TintTo.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Node.h"

namespace platform {

namespace {
uint8_t blend(uint8_t from, uint8_t to, float progress) {
    return static_cast<uint8_t>(std::clamp(std::lround(from + (to - from) * progress), 0L, 255L));
}
}  // namespace

TintTo* TintTo::create(float duration, const Color3B& color) {
    return autoreleased(new TintTo(duration, color));
}

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return create(duration, Color3B{red, green, blue});
}

void TintTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getColor();
}

void TintTo::update(float progress) {
    if (!target_) return;
    target_->setColor({blend(start_.r, end_.r, progress), blend(start_.g, end_.g, progress),
                       blend(start_.b, end_.b, progress)});
}

}  // namespace platform
