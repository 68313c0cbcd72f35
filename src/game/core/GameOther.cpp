/*
 * Measures the running window against the design size, tests touches against nodes and recolours
 * nodes. The scale functions read the window afresh on each call and keep nothing. Both hit tests
 * first pass through isHittable, then bring the world point into the node's own space, where the
 * content rectangle starts at (0, 0).
 */
#include "game/core/GameOther.h"

#include <algorithm>

#include "platform/actions/TintTo.h"
#include "platform/app/Director.h"
#include "platform/scene/Node.h"

namespace game {

using platform::Node;
using platform::Rect;
using platform::Size;
using platform::Vec2;

namespace {
constexpr float kFlashSeconds = 1.0f;
}  // namespace

Size GameOther::getWindowSize() { return platform::Director::getInstance().getWinSize(); }

Vec2 GameOther::getWindowCenter() {
    const Size window = getWindowSize();
    return Vec2(window.width / 2, window.height / 2);
}

// A 1536 x 1536 window has a width scale of 2 and a height scale of 1.5, so this gives 2 and the
// small scale gives 1.5.
float GameOther::getWindowBigScale() { return std::max(getWindowWidthScale(), getWindowHeightScale()); }

float GameOther::getWindowSmallScale() { return std::min(getWindowWidthScale(), getWindowHeightScale()); }

float GameOther::getWindowWidthScale() { return getWindowSize().width / kDesignWidth; }

float GameOther::getWindowHeightScale() { return getWindowSize().height / kDesignHeight; }

bool GameOther::isHittable(Node* node) { return node && node->isVisible() && node->getOpacity() != 0; }

// The conversion undoes the scales and positions of the node and its ancestors, so the unscaled
// content size is the right one to compare with.
bool GameOther::getIsClickNode(Node* node, const Vec2& point) {
    if (!isHittable(node)) return false;
    Vec2 local = node->convertToNodeSpace(point);
    return Rect(Vec2(), node->getContentSize()).containsPoint(local);
}

// Looks at size alone: a hidden or transparent node still passes here, unlike in the hit tests.
bool GameOther::getIsPressable(Node* node) {
    return node && node->getContentSize().width > 0 && node->getContentSize().height > 0;
}

// The square is built after the conversion, so on a node drawn at twice its size, 40 units cover
// 80 in the world.
bool GameOther::getIsClickRectNode(Node* node, const Vec2& point, int size) {
    if (!isHittable(node)) return false;
    Vec2 local = node->convertToNodeSpace(point);
    int half = size / 2;
    Rect square(local.x - static_cast<float>(half), local.y - static_cast<float>(half),
                static_cast<float>(size), static_cast<float>(size));
    return Rect(Vec2(), node->getContentSize()).intersectsRect(square);
}

// A node at 0.5 under a parent at 2 gives 1; a null node gives (1, 1).
Vec2 GameOther::getNodeToParentScale(Node* node) {
    Vec2 scale(1, 1);
    for (Node* n = node; n; n = n->getParent()) {
        scale.x *= n->getScaleX();
        scale.y *= n->getScaleY();
    }
    return scale;
}

void GameOther::changeGRAYNodeToWhite(Node* node) {
    if (!node) return;
    // The grey is set at once and only the way back to white is animated.
    auto flash = [](Node* target) {
        target->setColor(kGrey);
        target->runAction(platform::TintTo::create(kFlashSeconds, platform::Color3B::white()));
    };
    flash(node);
    for (Node* child : node->getChildren()) flash(child);
}

std::string GameOther::getPlatformPlist(const std::string& name) { return name + "_android" + ".plist"; }

bool GameOther::isRewardLock(Node* node) { return node && node->getChildByName("RewardLock"); }

}  // namespace game
