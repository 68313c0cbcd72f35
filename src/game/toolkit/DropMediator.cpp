/*
 * Carries one drag from pick-up to landing. The begin step hides the panel node and puts a copy on
 * the effect layer, moves carry that copy, and release runs the end hook and starts a flight whose
 * callback restores the node. The target must be set first, since begin, move, release and cancel
 * all return at once while it is null. The returning flag marks the flight, so that cutting it
 * short does not run the end hook again.
 */
#include "game/toolkit/DropMediator.h"

#include "game/core/GameEffectLayer.h"
#include "game/core/GameOther.h"
#include "platform/actions/Actions.h"
#include "platform/input/Touch.h"

namespace game {

using platform::Touch;

DropMediator::~DropMediator() { GameEffectLayer::getInstance()->removeDrag(this); }

void DropMediator::onVirtualDropBegin(Touch*) {}
void DropMediator::onVirtualDropMove(Touch*) {}
void DropMediator::onVirtualDropEnd(Touch*) {}

void DropMediator::removeDropIcon() {
    if (dropIcon_) dropIcon_->removeFromParent();
    dropIcon_.reset();
}

void DropMediator::addDropIcon(platform::Texture* texture, const platform::Vec2& position) {
    // The old copy goes first, so at most one is held, and a failed creation below leaves
    // dropIcon_ null.
    removeDropIcon();
    platform::Sprite* icon = platform::Sprite::createWithTexture(texture);
    if (!icon) return;
    GameEffectLayer::getInstance()->addChild(icon);
    icon->setPosition(position);
    icon->setScale(GameOther::getWindowBigScale());
    dropIcon_ = icon;
}

void DropMediator::onDropBegin(Touch* touch) {
    platform::Node* target = getDropTargetNode();
    if (!target) return;
    target->setVisible(false);
    dropTouch_ = touch;
    isReturning_ = false;
    GameEffectLayer::getInstance()->addDrag(this);
    auto* sprite = dynamic_cast<platform::Sprite*>(target);
    addDropIcon(sprite ? sprite->getTexture() : nullptr, touch->getLocation());
    onVirtualDropBegin(touch);
}

void DropMediator::onDropMove(Touch* touch) {
    if (!getDropTargetNode()) return;
    platform::Sprite* icon = getDropIcon();
    if (!icon) return;
    dropTouch_ = touch;
    icon->setPosition(touch->getLocation());
    if (icon->isVisible()) onVirtualDropMove(touch);
}

void DropMediator::onDropEnd(Touch* touch) {
    if (!getDropTargetNode() || !getDropIcon()) return;
    onVirtualDropEnd(touch);
    onDropEndBegin();
}

void DropMediator::onDropEndBegin() {
    platform::Node* target = getDropTargetNode();
    platform::Sprite* icon = getDropIcon();
    if (!target || !icon) return;
    platform::Node* parent = target->getParent();
    // The target's position is in its parent's space but the icon flies in world space; a target
    // without a parent is taken as being in world space already.
    platform::Vec2 home = parent ? parent->convertToWorldSpace(target->getPosition()) : target->getPosition();
    isReturning_ = true;
    icon->runAction(
        platform::Sequence::create({platform::MoveTo::create(kReturnSeconds, home),
                                    platform::CallFunc::create([this] { onDropEndCallBack(); })}));
}

void DropMediator::onDropEndCallBack() {
    removeDropIcon();
    if (platform::Node* target = getDropTargetNode()) target->setVisible(true);
    setDropTargetNode(nullptr);
    dropTouch_.reset();
    isReturning_ = false;
    GameEffectLayer::getInstance()->removeDrag(this);
}

void DropMediator::onDropCancel() {
    if (!getDropTargetNode()) return;
    platform::RefPtr<DropMediator> self(this);  // the end hook may take the panel away
    platform::RefPtr<Touch> touch = dropTouch_;
    // A cancel 0.1 s into the 0.3 s flight finds isReturning_ set and skips the hook, which ran at
    // release; a cancel while the finger is still down runs it here.
    if (!isReturning_ && touch) onVirtualDropEnd(touch.get());
    onDropEndCallBack();  // removing the icon also stops its flight
}

void DropMediator::onExit() {
    onDropCancel();
    // onDropCancel returns early without a target, so an icon left without one is removed here.
    removeDropIcon();
    GameMediator::onExit();
}

}  // namespace game
