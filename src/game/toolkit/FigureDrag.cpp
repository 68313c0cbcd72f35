#include "game/toolkit/FigureDrag.h"

#include "game/core/GameOther.h"
#include "platform/input/Touch.h"
#include "platform/scene/Node.h"

namespace game {

using platform::Vec2;

bool FigureDrag::begin(platform::Node* figure, platform::Touch* touch) {
    if (figure_ || !GameOther::getIsClickNode(figure, touch->getLocation())) return false;
    figure_ = figure;
    touchId_ = touch->getId();
    lastPoint_ = touch->getLocation();
    return true;
}

void FigureDrag::move(platform::Touch* touch) {
    if (!figure_ || touch->getId() != touchId_) return;
    const Vec2 at = touch->getLocation();
    moveByFinger(figure_, Vec2(at.x - lastPoint_.x, at.y - lastPoint_.y));
    lastPoint_ = at;
}

void FigureDrag::end(platform::Touch* touch) {
    if (touch->getId() != touchId_) return;
    figure_ = nullptr;
    touchId_ = -1;
}

void FigureDrag::moveByFinger(platform::Node* node, const Vec2& delta) {
    if (!node) return;
    const Vec2 scale = GameOther::getNodeToParentScale(node);
    if (scale.x == 0 || scale.y == 0) return;  // squeezed flat: no finger can follow it
    node->setPosition(node->getPositionX() + delta.x / scale.x, node->getPositionY() + delta.y / scale.y);
}

}  // namespace game
