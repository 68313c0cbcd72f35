#include "game/stages/makeup/MakeUpMediator.h"

#include "game/core/GameData.h"
#include "game/core/GameReaderManager.h"
#include "game/core/GameSoundManager.h"
#include "game/paint/DrawImageManager.h"
#include "game/paint/PaintStroke.h"
#include "game/stages/makeup/MakeUpButtonMediator.h"
#include "game/stages/makeup/MakeUpListMediator.h"
#include "platform/actions/JumpTo.h"
#include "platform/scene/RenderTexture.h"
#include "platform/scene/Sprite.h"

namespace game {

using platform::Node;

namespace {

constexpr int kPageCount = 4;
constexpr float kHopSeconds = 0.6f;
constexpr float kHopHeight = 10;

// The panel's tools that carry the colours of a face makeup category.
const char* colourToolOf(DRESSTYPE type) {
    switch (type) {
        case DT_LIPSTICK:
            return "lipstick";
        case DT_EYESHADOW:
            return "eye_shadow";
        case DT_BLUSH:
            return "blush";
        case DT_BROWBRUSH:
            return "browbrush";
        default:
            return nullptr;
    }
}

// The face layers the tools paint.
constexpr const char* kPaintedLayers[] = {"lipstick", "eye_shadow", "blush", "eyebrow", "browbrush"};

}  // namespace

MakeUpMediator* MakeUpMediator::create() { return platform::createAutoreleased<MakeUpMediator>(); }

void MakeUpMediator::onEnter() {
    // Entered first, then built: the tool panel builds itself as it enters, and the build picks the
    // chosen colours' tools out of it.
    platform::Node::onEnter();
    build();
}

void MakeUpMediator::onExit() {
    // Stamps still queued would land on the blank images once they are reloaded.
    for (const char* layer : kPaintedLayers) PaintStroke::abandon(getFaceLayer(layer));
    if (DrawImageManager::hasInstance()) {
        DrawImageManager* painter = DrawImageManager::getInstance();
        for (const char* image : kBlankImages) painter->initDrawImage(image);
    }
    DressMediator::onExit();
}

void MakeUpMediator::onRun() {
    setReaderUINode(
        GameReaderManager::getNodeReaderFile("makeup.csb", "bottom", GameReaderManager::SCALE_SMALL));
    buttonPanel_ = MakeUpButtonMediator::create();
    buttonPanel_->setCallBackNode(this);
    buttonPanel_->setPageMaxNum(kPageCount);
    addChild(buttonPanel_);
    listPanel_ = MakeUpListMediator::create();
    listPanel_->setIsVer(true);
    listPanel_->setCallBackNode(this);
    addChild(listPanel_);
    // Everything the list offers here is drawn, so a necklace or headwear chosen before stays on
    // after a reset or a return.
    for (DRESSTYPE type : {DT_EARRING, DT_HAIR, DT_EYE, DT_NECKLACE, DT_HEADWEAR}) addMakeUpDress(type);
    decodeClickMask(DT_LIPSTICK, false);
    decodeClickMask(DT_BLUSH, false);
    decodeClickMask(DT_EYESHADOW, false);
    decodeClickMask(DT_BROWBRUSH, false);
}

void MakeUpMediator::addDressIcon(DRESSTYPE type) {
    if (!listPanel_) return;
    listPanel_->addDressIcon(type);
    listPanel_->addDressIconEnd(true);
}

void MakeUpMediator::closeDressRect() {
    if (listPanel_ && listPanel_->getCurrentDressType() != DT_NONE)
        addDressIcon(listPanel_->getCurrentDressType());
}

void MakeUpMediator::redrawDress(DRESSTYPE type) {
    if (isFaceMakeUp(type)) {
        decodeClickMask(type, true);
    } else {
        addMakeUpDress(type);
    }
}

Node* MakeUpMediator::getFace() const {
    return GameReaderManager::getNodeFromParent(getReaderUINode(), "face");
}

platform::Sprite* MakeUpMediator::getFaceLayer(const std::string& name) const {
    return GameReaderManager::getSpriteFromParent(getFace(), name);
}

void MakeUpMediator::decodeClickMask(DRESSTYPE type, bool animate) {
    const char* toolName = colourToolOf(type);
    if (!toolName || !buttonPanel_) return;
    const int chosen = GameData::getInstance()->getItemNum(type);
    for (Node* tool : buttonPanel_->getToolsNamed(toolName)) {
        const bool shown = tool->getTag() == chosen;
        tool->setVisible(shown);
        // A tool already hopping (or flying) keeps its own motion, so it lands where it stands.
        if (shown && animate && tool->getNumberOfRunningActions() == 0) {
            tool->runAction(platform::JumpTo::create(kHopSeconds, tool->getPosition(), kHopHeight, 1));
            GameSoundManager::getInstance()->playEffect("jump.mp3");
        }
    }
}

void MakeUpMediator::decodePrintScreenFace() {
    Node* face = getFace();
    if (!face) return;
    const platform::Size size = face->getContentSize();
    platform::RenderTexture* texture =
        platform::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!texture) return;
    // The face is drawn from its lower-left corner at the texture's origin, then put back.
    facePosition_ = face->getPosition();
    const platform::Vec2 anchor = face->getAnchorPoint();
    face->setAnchorPoint(platform::Vec2(0, 0));
    face->setPosition(platform::Vec2(0, 0));
    texture->begin();
    texture->drawNode(face);
    texture->end();
    face->setAnchorPoint(anchor);
    face->setPosition(facePosition_);
    // The store takes its own reference and lets go of the face captured before, exactly once.
    GameData::getInstance()->setMakeUpRender(texture);
}

}  // namespace game
