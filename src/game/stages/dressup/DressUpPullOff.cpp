#include "game/stages/dressup/DressUpPullOff.h"

#include <cmath>

#include "game/core/GameOther.h"
#include "game/toolkit/FigureDrag.h"
#include "platform/input/Touch.h"

namespace game {

using platform::Node;
using platform::Vec2;

namespace {

// The accessories that can be pulled off, in the order they are looked for under the finger. The
// dress, the veil and the hair stay on.
struct Pullable {
    const char* slot;
    DRESSTYPE type;
    int releaseSide;  // the slot's node units: a release this close to the slot keeps the item on
};

constexpr Pullable kPullables[] = {
    {"earring", DT_EARRING, 100}, {"necklace", DT_NECKLACE, 100}, {"headwear", DT_HEADWEAR, 100},
    {"shoes", DT_SHOES, 140},     {"shoutao", DT_SHOUTAO, 200},
};

}  // namespace

int DressUpPullOff::releaseSide(DRESSTYPE type) {
    for (const Pullable& p : kPullables) {
        if (p.type == type) return p.releaseSide;
    }
    return 0;
}

Node* DressUpPullOff::begin(Node* girl, platform::Touch* touch) {
    if (copy_ || !girl) return nullptr;
    const Vec2 at = touch->getLocation();
    for (const Pullable& p : kPullables) {
        Node* slot = girl->getChildByName(p.slot);
        if (!slot || slot->getChildren().empty()) continue;
        auto* worn = dynamic_cast<platform::Sprite*>(slot->getChildren().front());
        if (!worn || !GameOther::getIsClickNode(worn, at)) continue;
        platform::Sprite* copy = platform::Sprite::createWithTexture(worn->getTexture());
        // Returns before the slot is hidden, so a failed copy changes nothing.
        if (!copy) return nullptr;
        slot->setVisible(false);
        // Both are children of girl, so the slot's position fits the copy unchanged.
        copy->setPosition(slot->getPosition());
        girl->addChild(copy, kCopyZ);
        copy_ = copy;
        slot_ = slot;
        type_ = p.type;
        firstPoint_ = at;
        lastPoint_ = at;
        return slot;
    }
    return nullptr;
}

void DressUpPullOff::move(platform::Touch* touch) {
    if (!copy_) return;
    const Vec2 at = touch->getLocation();
    // Only the travel since the last touch point is passed on, which is why lastPoint_ is brought
    // up to date each time.
    FigureDrag::moveByFinger(copy_.get(), Vec2(at.x - lastPoint_.x, at.y - lastPoint_.y));
    lastPoint_ = at;
}

DRESSTYPE DressUpPullOff::end(platform::Touch* touch) {
    if (!copy_) return DT_NONE;
    slot_->setVisible(true);
    const Vec2 at = touch->getLocation();
    const bool kept = isTap(at) || GameOther::getIsClickRectNode(slot_.get(), at, releaseSide(type_));
    // Read before finish, which sets type_ back to DT_NONE.
    const DRESSTYPE type = type_;
    finish();
    return kept ? DT_NONE : type;
}

bool DressUpPullOff::isTap(const Vec2& releasePoint) const {
    // World travel is divided by the copy's scale to give node units: 10 across at scale 0.5
    // counts as 20. A zero scale cannot be divided by and counts as a tap, which keeps the item
    // on.
    const Vec2 scale = GameOther::getNodeToParentScale(copy_.get());
    if (scale.x == 0 || scale.y == 0) return true;
    return std::abs((releasePoint.x - firstPoint_.x) / scale.x) < GameOther::kTapTravel &&
           std::abs((releasePoint.y - firstPoint_.y) / scale.y) < GameOther::kTapTravel;
}

void DressUpPullOff::cancel() {
    if (!copy_) return;
    slot_->setVisible(true);
    finish();
}

void DressUpPullOff::finish() {
    copy_->removeFromParent();
    copy_.reset();
    slot_.reset();
    type_ = DT_NONE;
}

}  // namespace game
