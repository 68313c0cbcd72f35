#include "game/stages/dressup/JiaJuMediator.h"

#include <string>

#include "game/core/GameData.h"
#include "game/core/GameOther.h"
#include "game/core/GameReaderManager.h"
#include "game/core/GameUiLayer.h"
#include "game/stages/dressup/JiaJuListMediator.h"
#include "game/stages/dressup/NoJiaJuMediator.h"
#include "platform/actions/MoveTo.h"
#include "platform/base/Log.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/scene/Sprite.h"

namespace game {

using platform::Node;

namespace {

constexpr int kSlideTag = 8601;  // the list's own slide, so that a new one replaces it

struct Piece {
    DRESSTYPE kind;
    const char* node;  // also the picture's prefix
    const char* suffix;
};

constexpr Piece kPieces[] = {
    {DT_JIAJU_BED, "bed", "_man.png"},           {DT_JIAJU_CARPET, "carpet", "_man.png"},
    {DT_JIAJU_CURTAIN, "curtain", ".png"},       {DT_JIAJU_DRESSER, "dresser", "_man.png"},
    {DT_JIAJU_WARDROBE, "wardrobe", "_man.png"},
};

// Null for a type that is not furniture; addJiaJu and getPieceNode then do nothing or pass the
// null on.
const Piece* findPiece(DRESSTYPE kind) {
    for (const Piece& piece : kPieces) {
        if (piece.kind == kind) return &piece;
    }
    return nullptr;
}

}  // namespace

JiaJuMediator* JiaJuMediator::create() { return platform::createAutoreleased<JiaJuMediator>(); }

void JiaJuMediator::onEnter() {
    const bool building = !isBuilt();
    enterWithoutTouches();
    // The list loads its scene as it enters, just above: only now is its width known, so only now
    // can it be hidden by it. Hidden at once: nothing of it is to be seen sliding away.
    if (building && listPanel_) {
        listPanel_->stopActionByTag(kSlideTag);
        listPanel_->setPosition(listPanel_->getHideDistance(), 0);
    }
}

void JiaJuMediator::onRun() {
    setReaderUINode(
        GameReaderManager::getNodeReaderFile("jiaju.csb", "center", GameReaderManager::SCALE_STRETCH));
    listPanel_ = JiaJuListMediator::create();
    listPanel_->setIsVer(true);
    listPanel_->setCallBackNode(this);
    addChild(listPanel_);
    for (const Piece& piece : kPieces) addJiaJu(piece.kind, false);
    decodeVisible(false);
}

Node* JiaJuMediator::getPieceNode(DRESSTYPE kind) const {
    const Piece* piece = findPiece(kind);
    return piece ? GameReaderManager::getNodeFromParent(getReaderUINode(), piece->node) : nullptr;
}

void JiaJuMediator::addJiaJu(DRESSTYPE kind, bool sparkle) {
    const Piece* piece = findPiece(kind);
    if (!piece) return;
    const int num = GameData::getInstance()->getItemNum(kind);
    Node* node = getPieceNode(kind);
    if (!node) {
        // Logged only when the room itself was loaded; without it, each of the five kinds would
        // report the same failure.
        if (getReaderUINode()) platform::log("JIAJU: no node \"%s\" in the room", piece->node);
        return;
    }
    if (num <= 0) return;  // nothing chosen: what is there stays
    // Clears the old picture and any sparkle left from an earlier choice, so repeated choices do
    // not pile up. If the new picture cannot be made, the place stays empty and the log names the
    // file.
    node->removeAllChildren();
    const std::string file = piece->node + std::to_string(num) + piece->suffix;
    if (platform::Sprite* picture = platform::Sprite::create(file)) {
        node->addChild(picture);
    } else {
        platform::log("JIAJU: no picture %s", file.c_str());
    }
    if (!sparkle) return;
    // Added after the picture, so the stars are drawn over it.
    if (platform::ParticleSystem* stars =
            platform::ParticleSystem::create(GameOther::getPlatformPlist(kSparkle))) {
        stars->setPosition(0, 0);
        node->addChild(stars);
    }
}

void JiaJuMediator::decodeVisible(bool show) {
    if (!listPanel_) return;
    if (show) {
        // Refilled before it slides in, which is how new pieces turn up as owned. The kind passed
        // here does not narrow the list, since JiaJuListMediator adds every piece whatever the
        // category.
        listPanel_->addDressIcon(DT_JIAJU_BED);
        listPanel_->addDressIconEnd(false);
    }
    // Pushed aside by its own width at its own scale, so hidden means off screen on any window.
    const platform::Vec2 to(show ? 0 : listPanel_->getHideDistance(), 0);
    // Without this, two moves would pull at the panel at once. Hidden again 0.2 s after opening,
    // it turns back from where it is and takes the full 0.5 s.
    listPanel_->stopActionByTag(kSlideTag);
    platform::Action* slide = platform::MoveTo::create(kSlideSeconds, to);
    slide->setTag(kSlideTag);
    listPanel_->runAction(slide);
}

void JiaJuMediator::addNoJiaJu() { GameUiLayer::getInstance()->addSUI(NoJiaJuMediator::create()); }

void JiaJuMediator::redrawDress(DRESSTYPE type) { addJiaJu(type, true); }

// The type is not used: every kind gets the same notice.
void JiaJuMediator::onDressUnavailable(DRESSTYPE) { addNoJiaJu(); }

}  // namespace game
