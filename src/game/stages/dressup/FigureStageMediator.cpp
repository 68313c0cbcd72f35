/*
 * Gives a figure stage two ways of handling touches and links it to its wardrobe panels. The show
 * flag is read at each touch event: when set, the touch drags the figure, otherwise it goes to the
 * onDressTouch hooks. Calls from the buttons pass through the stage to the list, and the list's
 * closing passes back to the buttons. Both panel pointers stay null until addWardrobe() runs, so
 * each forwarding call checks them.
 */
#include "game/stages/dressup/FigureStageMediator.h"

#include "game/core/GameOther.h"
#include "game/toolkit/CategoryButtonMediator.h"
#include "game/toolkit/DressIconMediator.h"
#include "game/toolkit/DressListMediator.h"
#include "platform/input/Touch.h"

namespace game {

using platform::Node;

Node* FigureStageMediator::getGirl() const {
    return getReaderUINode() ? getReaderUINode()->getChildByName("girl") : nullptr;
}

void FigureStageMediator::addWardrobe(DressListMediator* list, CategoryButtonMediator* buttons) {
    listPanel_ = list;
    buttonPanel_ = buttons;
    if (list) {
        // Direction and callback are set before addChild(), so they are in place by the time the
        // panel enters the scene.
        list->setIsVer(true);
        list->setCallBackNode(this);
        addChild(list);
    }
    if (buttons) {
        buttons->setCallBackNode(this);
        addChild(buttons);
    }
}

// --- the wardrobe ---------------------------------------------------------------------------------

Node* FigureStageMediator::decodeDropGire(platform::Touch* touch, ListIconMediator* icon) {
    auto* item = dynamic_cast<DressIconMediator*>(icon);
    Node* girl = getGirl();
    if (!item || !girl || !touch) return nullptr;
    for (const DropSquare& square : dropSquares()) {
        if (square.type != item->getDressType()) continue;
        Node* slot = girl->getChildByName(square.slot);
        // The first square of the item's category decides; a miss returns null without trying
        // later entries.
        return GameOther::getIsClickRectNode(slot, touch->getLocation(), square.side) ? slot : nullptr;
    }
    return nullptr;
}

void FigureStageMediator::addDressIcon(DRESSTYPE type) {
    if (listPanel_) listPanel_->addDressIcon(type);
}

void FigureStageMediator::addDressIconEnd() {
    if (listPanel_) listPanel_->addDressIconEnd(false);
}

void FigureStageMediator::onDressBack() {
    if (buttonPanel_) buttonPanel_->onInit();
}

// --- touches --------------------------------------------------------------------------------------

void FigureStageMediator::onExit() {
    // A fresh drag object drops the finger being followed, so a stage entered again doesn't start
    // with a stale drag.
    drag_ = FigureDrag();
    DressMediator::onExit();
}

bool FigureStageMediator::onTouchBegan(platform::Touch* touch, platform::Event*) {
    if (!getIsShow()) return onDressTouchBegan(touch);
    // A hidden figure claims no touch, though its controller is still in the scene.
    return isVisible() && drag_.begin(getGirl(), touch);
}

void FigureStageMediator::onTouchMoved(platform::Touch* touch, platform::Event*) {
    if (getIsShow()) {
        drag_.move(touch);
    } else {
        onDressTouchMoved(touch);
    }
}

void FigureStageMediator::onTouchEnded(platform::Touch* touch, platform::Event*) {
    if (getIsShow()) {
        drag_.end(touch);
    } else {
        onDressTouchEnded(touch);
    }
}

void FigureStageMediator::onTouchCancelled(platform::Touch* touch, platform::Event*) {
    if (getIsShow()) {
        // A cancelled drag ends just as a lifted finger does.
        drag_.end(touch);
    } else {
        onDressTouchCancelled(touch);
    }
}

// Returning false leaves the touch unclaimed; a subclass that wants the later events must return
// true from its own override.
bool FigureStageMediator::onDressTouchBegan(platform::Touch*) { return false; }
void FigureStageMediator::onDressTouchMoved(platform::Touch*) {}
void FigureStageMediator::onDressTouchEnded(platform::Touch*) {}
void FigureStageMediator::onDressTouchCancelled(platform::Touch*) {}

}  // namespace game
