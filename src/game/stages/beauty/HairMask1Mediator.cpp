#include "game/stages/beauty/HairMask1Mediator.h"

#include <array>
#include <cmath>

#include "game/core/GameNodeActions.h"
#include "game/core/GameOther.h"
#include "game/core/GameReaderManager.h"
#include "game/paint/DrawImageManager.h"
#include "game/paint/PaintStroke.h"
#include "game/stages/beauty/HairMask1ButtonMediator.h"
#include "platform/actions/Actions.h"
#include "platform/scene/Sprite.h"

namespace game {

using platform::Node;
using platform::Vec2;

namespace {
// The tool each hint starts from, for steps 1 to 4.
constexpr std::array<const char*, 4> kHintTools = {"famo_1", "famo_chongxi", "famo_2", "famo_cachu"};
}  // namespace

HairMask1Mediator* HairMask1Mediator::create() { return platform::createAutoreleased<HairMask1Mediator>(); }

void HairMask1Mediator::onEnter() { enterWithoutTouches(); }

void HairMask1Mediator::onExit() {
    if (panel_) panel_->onDropCancel();  // its end hook first, then the layer reset
    PaintStroke::abandon(getHairMask());
    // Comes after the stroke is abandoned, so no late stamp can mark the copy that was just
    // blanked.
    if (DrawImageManager::hasInstance()) DrawImageManager::getInstance()->initDrawImage(kBlankLayer);
    GameMediator::onExit();
}

void HairMask1Mediator::onRun() {
    // Loaded before the panel is added, since the panel's first hint looks for the foam node in
    // this scene.
    setReaderUINode(
        GameReaderManager::getNodeReaderFile("fairMake1.csb", "bottom", GameReaderManager::SCALE_WIDTH));
    panel_ = HairMask1ButtonMediator::create();
    if (!panel_) return;
    panel_->setPageMaxNum(1);
    // Set before addChild: on entering, the panel asks its callback node for the first hint and
    // would find no bride otherwise.
    panel_->setCallBackNode(this);
    addChild(panel_);
}

Node* HairMask1Mediator::getPaoPao() const {
    return GameReaderManager::getNodeFromParent(getReaderUINode(), "paopao");
}

platform::Sprite* HairMask1Mediator::getHairMask() const {
    return GameReaderManager::getSpriteFromParent(getReaderUINode(), "hair_mask");
}

void HairMask1Mediator::addPaoPao(const Vec2& point) {
    Node* foam = getPaoPao();
    if (!GameOther::getIsClickNode(foam, point)) return;
    platform::Sprite* bubble = platform::Sprite::create("paopao_mask.png");
    if (!bubble) return;
    // The oldest lies under all the others, so the full foam looks the same without it.
    while (foam->getChildren().size() >= kMaxPaoPao) foam->getChildren().front()->removeFromParent();
    foam->addChild(bubble);
    bubble->setPosition(foam->convertToNodeSpace(point));
    // Each cluster of foam turned its own way, taken from where it lands (the same every run),
    // so that a row of rubs does not lay down a row of twins.
    bubble->setRotation(std::fmod(std::fabs(point.x * 37.0f + point.y * 91.0f), 360.0f));
    bubble->setScale(0);
    bubble->setOpacity(0);
    bubble->runAction(platform::Spawn::create(
        {platform::ScaleTo::create(kBubbleSeconds, 1), platform::FadeTo::create(kBubbleSeconds, 255)}));
}

void HairMask1Mediator::removePaoPao(const Vec2& point) {
    Node* foam = getPaoPao();
    if (!foam) return;
    for (Node* bubble : foam->getChildren()) {
        // Still growing (or already popping): not yet.
        if (bubble->getOpacity() != 255 || !GameOther::getIsClickNode(bubble, point)) continue;
        // Shrinks and fades for half a second before it is removed, so the bubble stays among the
        // foam's children meanwhile. Its falling opacity keeps later shower moves from starting
        // the removal again.
        GameNodeActions::runThenRemove(
            bubble, platform::Spawn::create({platform::ScaleTo::create(kBubbleSeconds, 0),
                                             platform::FadeTo::create(kBubbleSeconds, 0)}));
    }
}

void HairMask1Mediator::addHead(int step) {
    // Steps run from 1 to 4 and map to kHintTools 0 to 3. A step equal to the highest so far
    // passes, so the same hint can show again: after step 3, a call with 2 is dropped and one with
    // 3 goes through.
    if (step < headStep_ || step < 1 || step > static_cast<int>(kHintTools.size())) return;
    // Noted before the nodes are looked up, so the step counts even if a missing node keeps the
    // hint from showing.
    headStep_ = step;
    Node* panelRoot = panel_ ? panel_->getReaderUINode() : nullptr;
    // The tools sit two levels down, under "page" and then "page1".
    Node* strip = GameReaderManager::getNodeFromParent(panelRoot, "page");
    Node* tool = GameReaderManager::getNodeFromParent(GameReaderManager::getNodeFromParent(strip, "page1"),
                                                      kHintTools[static_cast<size_t>(step - 1)]);
    Node* foam = getPaoPao();
    if (!tool || !foam) return;
    // Both in design units of their scene files, which lie on one another.
    addOneMoveHead(panelRoot, tool->getPosition(), foam->getPosition());
}

}  // namespace game
