#include "game/stages/dressup/DressUpMediator.h"

#include "game/core/GameData.h"
#include "game/core/GameOther.h"
#include "game/core/GameReaderManager.h"
#include "game/stages/dressup/DressUpButtonMediator.h"
#include "game/stages/dressup/DressUpListMediator.h"
#include "game/toolkit/DressIconMediator.h"
#include "platform/actions/Actions.h"
#include "platform/input/Touch.h"

namespace game {

using platform::Node;

namespace {

// Where a dropped icon of each category lands, and the side of the square around the release
// point that must meet that slot.
struct DropSlot {
    DRESSTYPE type;
    const char* slot;
    int side;  // design units
};

constexpr DropSlot kDropSlots[] = {
    {DT_DRESS, "dress", 700},       {DT_EARRING, "earring", 100}, {DT_NECKLACE, "necklace", 100},
    {DT_HEADWEAR, "headwear", 140}, {DT_TOUSHA, "tousha", 600},   {DT_SHOUTAO, "shoutao", 600},
    {DT_SHOES, "shoes", 200},
};

const DropSlot* dropSlotOf(DRESSTYPE type) {
    for (const DropSlot& drop : kDropSlots) {
        if (drop.type == type) return &drop;
    }
    return nullptr;
}

// The bride's outfit, drawn in this order whenever she is built.
constexpr DRESSTYPE kOutfitOrder[] = {DT_EARRING, DT_NECKLACE, DT_DRESS,   DT_HEADWEAR,
                                      DT_HAIR,    DT_TOUSHA,   DT_SHOUTAO, DT_SHOES};

}  // namespace

DressUpMediator* DressUpMediator::create() { return platform::createAutoreleased<DressUpMediator>(); }

int DressUpMediator::dropSide(DRESSTYPE type) {
    const DropSlot* drop = dropSlotOf(type);
    return drop ? drop->side : 0;
}

// --- building -------------------------------------------------------------------------------------

void DressUpMediator::onEnter() {
    onRun();
    DressMediator::onEnter();
}

void DressUpMediator::onExit() {
    pullOff_.cancel();
    figureDrag_ = FigureDrag();  // the finger that dragged her is no longer heard
    DressMediator::onExit();
}

void DressUpMediator::onRun() {
    if (getReaderUINode()) return;  // built once, at the first entry
    setReaderUINode(
        GameReaderManager::getNodeReaderFile("dressup.csb", "bottom", GameReaderManager::SCALE_BIG));
    addBlink();
    for (DRESSTYPE type : kOutfitOrder) addDressUpDress(type);
    addFace();
    if (Node* bubble = getBubble()) bubble->setVisible(false);
    if (getIsShow()) return;
    addWardrobe();
}

void DressUpMediator::addBlink() {
    Node* girl = getGirl();
    Node* lids = girl ? girl->getChildByName("yanpi") : nullptr;
    if (!lids) return;
    lids->runAction(platform::RepeatForever::create(platform::Sequence::create(
        {platform::Hide::create(), platform::DelayTime::create(kBlinkOpenSeconds), platform::Show::create(),
         platform::DelayTime::create(kBlinkShutSeconds)})));
}

void DressUpMediator::addWardrobe() {
    list_ = DressUpListMediator::create();
    list_->setIsVer(true);
    list_->setCallBackNode(this);
    addChild(list_);
    buttonPanel_ = DressUpButtonMediator::create();
    buttonPanel_->setCallBackNode(this);
    addChild(buttonPanel_);
}

Node* DressUpMediator::getGirl() const {
    return GameReaderManager::getNodeFromParent(getReaderUINode(), "girl");
}

Node* DressUpMediator::getBubble() const { return GameReaderManager::getNodeFromParent(getGirl(), "duihua"); }

// --- the wardrobe ---------------------------------------------------------------------------------

Node* DressUpMediator::decodeDropGire(platform::Touch* touch, ListIconMediator* icon) {
    auto* item = dynamic_cast<DressIconMediator*>(icon);
    const DropSlot* drop = item ? dropSlotOf(item->getDressType()) : nullptr;
    Node* slot = drop ? GameReaderManager::getNodeFromParent(getGirl(), drop->slot) : nullptr;
    if (!slot || !GameOther::getIsClickRectNode(slot, touch->getLocation(), drop->side)) return nullptr;
    return slot;
}

void DressUpMediator::addDressIcon(DRESSTYPE type) {
    if (list_) list_->addDressIcon(type);
}

void DressUpMediator::addDressIconEnd() {
    if (list_) list_->addDressIconEnd(false);
}

void DressUpMediator::onDressBack() {
    if (buttonPanel_) buttonPanel_->onInit();
}

// --- touches --------------------------------------------------------------------------------------

bool DressUpMediator::onTouchBegan(platform::Touch* touch, platform::Event*) {
    Node* target = nullptr;
    if (getIsShow()) {
        target = figureDrag_.begin(getGirl(), touch) ? getGirl() : nullptr;
    } else {
        target = pullOff_.begin(getGirl(), touch);
    }
    if (!target) return false;
    setClickTargetNode(target);
    return true;
}

void DressUpMediator::onTouchMoved(platform::Touch* touch, platform::Event*) {
    if (getIsShow()) {
        figureDrag_.move(touch);
    } else {
        pullOff_.move(touch);
    }
}

void DressUpMediator::onTouchEnded(platform::Touch* touch, platform::Event*) {
    if (getIsShow()) {
        figureDrag_.end(touch);
    } else if (pullOff_.isPulling()) {
        endPullOff(pullOff_.end(touch));
    }
}

void DressUpMediator::onTouchCancelled(platform::Touch* touch, platform::Event*) {
    if (getIsShow()) {
        figureDrag_.end(touch);
    } else if (pullOff_.isPulling()) {
        pullOff_.cancel();
        setClickTargetNode(nullptr);
    }
}

void DressUpMediator::endPullOff(DRESSTYPE takenOff) {
    if (takenOff != DT_NONE) {
        GameData::getInstance()->setItemNum(takenOff, 0);
        addDressUpDress(takenOff);
    }
    if (list_) list_->changeSeleteStyle();
    setClickTargetNode(nullptr);
}

}  // namespace game
