/*
 * Moves a picked-up figure by the difference between successive touch points, then pushes it back
 * if too little of it remains in the window. The picking touch's id is kept until that touch ends,
 * and moves or ends with another id are ignored. Both the finger's movement and the push back go
 * through the same scale division, because both are measured in world units.
 */
#include "game/toolkit/FigureDrag.h"

#include "game/core/GameOther.h"
#include "platform/input/Touch.h"
#include "platform/scene/Node.h"

namespace game {

using platform::Node;
using platform::Rect;
using platform::Vec2;

namespace {

// A node can be flagged visible under a hidden parent, so the whole chain up to the root is
// checked.
bool shownWithParents(const Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

// How far [low, high] must move to keep `kept` of its length inside [0, limit].
float shiftInside(float low, float high, float limit, float kept) {
    // With a length of 200 and a share of 0.25, 50 must stay inside. In a limit of 1000, a high
    // edge at 20 gives +30, a low edge at 980 gives -30, and anything between gives 0.
    const float keep = (high - low) * kept;
    if (high < keep) return keep - high;
    if (low > limit - keep) return limit - keep - low;
    return 0;
}

}  // namespace

bool FigureDrag::begin(platform::Node* figure, platform::Touch* touch) {
    if (figure_ || !shownWithParents(figure) || !GameOther::getIsClickNode(figure, touch->getLocation()))
        return false;
    figure_ = figure;
    touchId_ = touch->getId();
    lastPoint_ = touch->getLocation();
    return true;
}

void FigureDrag::move(platform::Touch* touch) {
    if (!figure_ || touch->getId() != touchId_) return;
    const Vec2 at = touch->getLocation();
    moveByFinger(figure_, Vec2(at.x - lastPoint_.x, at.y - lastPoint_.y));
    keepInWindow(figure_);
    // The finger's own point is stored even when the figure was held back, so the next step is
    // again pure finger movement.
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
    // At an accumulated scale of 0.5, a finger movement of 10 becomes 20 in the parent's units,
    // which shows as 10 on screen.
    node->setPosition(node->getPositionX() + delta.x / scale.x, node->getPositionY() + delta.y / scale.y);
}

void FigureDrag::keepInWindow(Node* figure) {
    if (!figure) return;
    const Rect box = figure->getNodeToWorldTransform().applyRect(Rect(Vec2(), figure->getContentSize()));
    const platform::Size window = GameOther::getWindowSize();
    const Vec2 shift(shiftInside(box.getMinX(), box.getMaxX(), window.width, kKeptInside),
                     shiftInside(box.getMinY(), box.getMaxY(), window.height, kKeptInside));
    if (shift.x != 0 || shift.y != 0) moveByFinger(figure, shift);
}

}  // namespace game
