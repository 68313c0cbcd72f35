/*
 * Builds the dressed bride and turns touches on her accessories into changes of the outfit. The
 * scene is loaded first and its slots are then filled from GameData, so the figure is a picture of
 * that data and not a second record. A pull that ends away from its slot clears the item's number
 * and has the slot redrawn. pullOff_ holds the gesture between the touch calls, and a cancelled
 * touch or leaving the stage ends it.
 */
#include "game/stages/dressup/DressUpMediator.h"

#include "game/core/GameData.h"
#include "game/core/GameReaderManager.h"
#include "game/stages/dressup/DressUpButtonMediator.h"
#include "game/stages/dressup/DressUpListMediator.h"
#include "platform/actions/Actions.h"

namespace game {

using platform::Node;

namespace {

// Where a dropped icon of each category lands, and the side of the square around the release
// point (the slot's node units) that must meet that slot.
constexpr FigureStageMediator::DropSquare kDropSquares[] = {
    {DT_DRESS, "dress", 700},       {DT_EARRING, "earring", 100}, {DT_NECKLACE, "necklace", 100},
    {DT_HEADWEAR, "headwear", 140}, {DT_TOUSHA, "tousha", 600},   {DT_SHOUTAO, "shoutao", 600},
    {DT_SHOES, "shoes", 200},
};

// The bride's outfit, drawn in this order whenever she is built.
constexpr DRESSTYPE kOutfitOrder[] = {DT_EARRING, DT_NECKLACE, DT_DRESS,   DT_HEADWEAR,
                                      DT_HAIR,    DT_TOUSHA,   DT_SHOUTAO, DT_SHOES};

}  // namespace

DressUpMediator* DressUpMediator::create() { return platform::createAutoreleased<DressUpMediator>(); }

std::span<const FigureStageMediator::DropSquare> DressUpMediator::dropSquares() const { return kDropSquares; }

// --- building -------------------------------------------------------------------------------------

void DressUpMediator::onExit() {
    // Called off before the base class leaves, so that the hidden slot shows again and the copy
    // does not stay on her.
    pullOff_.cancel();
    FigureStageMediator::onExit();
}

void DressUpMediator::onRun() {
    // Has to come first: the lids, slots and bubble below are looked up inside this scene.
    setReaderUINode(
        GameReaderManager::getNodeReaderFile("dressup.csb", "bottom", GameReaderManager::SCALE_BIG));
    addBlink();
    for (DRESSTYPE type : kOutfitOrder) addDressUpDress(type);
    addFace();
    if (Node* bubble = getBubble()) bubble->setVisible(false);
    if (getIsShow()) return;
    addWardrobe(DressUpListMediator::create(), DressUpButtonMediator::create());
}

void DressUpMediator::addBlink() {
    Node* lids = GameReaderManager::getNodeFromParent(getGirl(), "yanpi");
    if (!lids) return;
    // One cycle lasts 2.1 seconds: the lids are hidden for 2.0, then shown for 0.1, without end.
    lids->runAction(platform::RepeatForever::create(platform::Sequence::create(
        {platform::Hide::create(), platform::DelayTime::create(kBlinkOpenSeconds), platform::Show::create(),
         platform::DelayTime::create(kBlinkShutSeconds)})));
}

Node* DressUpMediator::getBubble() const { return GameReaderManager::getNodeFromParent(getGirl(), "duihua"); }

DressUpListMediator* DressUpMediator::getList() const {
    return dynamic_cast<DressUpListMediator*>(getListPanel());
}

// --- the pull-off gesture -------------------------------------------------------------------------

bool DressUpMediator::onDressTouchBegan(platform::Touch* touch) {
    Node* slot = pullOff_.begin(getGirl(), touch);
    if (!slot) return false;
    setClickTargetNode(slot);
    return true;
}

void DressUpMediator::onDressTouchMoved(platform::Touch* touch) { pullOff_.move(touch); }

void DressUpMediator::onDressTouchEnded(platform::Touch* touch) {
    if (!pullOff_.isPulling()) return;
    const DRESSTYPE takenOff = pullOff_.end(touch);
    if (takenOff != DT_NONE) {
        // The number is cleared before the redraw because addDressUpDress reads GameData; finding
        // 0 there, it empties the slot.
        GameData::getInstance()->setItemNum(takenOff, 0);
        addDressUpDress(takenOff);
    }
    // The list is told after every pull, whether the item came off or not.
    if (DressListMediator* list = getListPanel()) list->changeSeleteStyle();
    setClickTargetNode(nullptr);
}

void DressUpMediator::onDressTouchCancelled(platform::Touch*) {
    if (!pullOff_.isPulling()) return;
    pullOff_.cancel();
    setClickTargetNode(nullptr);
}

}  // namespace game
