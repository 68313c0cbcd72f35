#include "game/toolkit/SpeechBubble.h"

#include <algorithm>
#include <cmath>

#include "game/core/GameOther.h"
#include "platform/scene/Node.h"

namespace game {

using platform::Rect;
using platform::Vec2;

namespace {
constexpr float kMargin = 8;  // design units between the bubble and the window's edge or a button
}  // namespace

Rect SpeechBubble::worldBox(const platform::Node& node) {
    const platform::Size size = node.getContentSize();
    const Vec2 a = node.convertToWorldSpace(Vec2());
    const Vec2 b = node.convertToWorldSpace(Vec2(size.width, size.height));
    return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

void SpeechBubble::keepClear(platform::Node* bubble, const platform::Node* frame,
                             const std::vector<Rect>& avoid) {
    platform::Node* parent = bubble ? bubble->getParent() : nullptr;
    if (!parent || !frame) return;
    // A stage scaled to fill a tall window would blow the bubble up past its side: it keeps the
    // size it has on the design window, against the window's width.
    const float designWidth = frame->getContentSize().width * GameOther::getWindowSmallScale();
    const float grown = designWidth > 0 ? worldBox(*frame).size.width / designWidth : 1;
    if (grown > 1.01f) bubble->setScale(bubble->getScale() / grown);
    const Rect box = worldBox(*frame);
    const platform::Size window = GameOther::getWindowSize();
    const float margin = kMargin * GameOther::getWindowSmallScale();
    Vec2 shift;
    if (box.getMinX() < margin) {
        shift.x = margin - box.getMinX();
    } else if (box.getMaxX() > window.width - margin) {
        shift.x = window.width - margin - box.getMaxX();
    }
    if (box.getMaxY() > window.height - margin) shift.y = window.height - margin - box.getMaxY();
    for (const Rect& button : avoid) {
        Rect moved = box;
        moved.origin = moved.origin + shift;
        const Rect kept(button.getMinX() - margin, button.getMinY() - margin, button.size.width + 2 * margin,
                        button.size.height + 2 * margin);
        if (moved.intersectsRect(kept)) shift.y += kept.getMinY() - moved.getMaxY();
    }
    if (shift.x == 0 && shift.y == 0) return;
    const Vec2 world = parent->convertToWorldSpace(bubble->getPosition());
    bubble->setPosition(parent->convertToNodeSpace(world + shift));
}

}  // namespace game
