#include "game/stages/beauty/HairMask1ButtonMediator.h"

#include "game/core/GameEffectLayer.h"
#include "game/core/GameReaderManager.h"
#include "game/core/GameSoundManager.h"
#include "game/paint/DrawImageManager.h"
#include "game/paint/PaintStroke.h"
#include "game/stages/beauty/BeautyShower.h"
#include "game/stages/beauty/HairMask1Mediator.h"
#include "game/toolkit/ToolIcon.h"
#include "platform/input/Touch.h"
#include "platform/scene/Sprite.h"

namespace game {

namespace {
constexpr const char* kHand = "shou_mask.png";
constexpr int kBrushRadius = 40;  // pixels of the hair layer
}  // namespace

HairMask1ButtonMediator* HairMask1ButtonMediator::create() {
    return platform::createAutoreleased<HairMask1ButtonMediator>();
}

HairMask1Mediator* HairMask1ButtonMediator::bride() const {
    return dynamic_cast<HairMask1Mediator*>(getCallBackNode());
}

void HairMask1ButtonMediator::onEnter() {
    setIsDropHeight(false);
    ButtonMediator::onEnter();
}

void HairMask1ButtonMediator::onRun() {
    setReaderUINode(
        GameReaderManager::getNodeReaderFile("fairMake1_UI.csb", "bottom", GameReaderManager::SCALE_WIDTH));
    if (HairMask1Mediator* stage = bride()) stage->addHead(1);
}

void HairMask1ButtonMediator::onVirtualDropBegin(platform::Touch* touch) {
    HairMask1Mediator* stage = bride();
    if (!stage) return;
    const std::string tool = getDropTargetName();
    const platform::Vec2 at = touch->getLocation();
    GameSoundManager* sound = GameSoundManager::getInstance();
    platform::Sprite* layer = stage->getHairMask();
    const char* blank = HairMask1Mediator::kBlankLayer;
    if (tool == "famo_1") {
        ToolIcon::swapPicture(this, kHand, at);
        sound->playLoopEffect("mianmo.mp3");
    } else if (tool == "famo_2") {
        ToolIcon::swapPicture(this, kHand, at);
        PaintStroke::begin(layer, blank, "hufasu_mask.png", DRAW_COPY, kBrushRadius, true, at);
        sound->playLoopEffect("mianmo.mp3");
    } else if (tool == "famo_chongxi") {
        BeautyShower::begin(this, layer, "_shower_fair.png", blank, "xifashui_mask.png", at);
    } else if (tool == "famo_cachu") {
        ToolIcon::swapPicture(this, "_maojin_mask.png", at);
        PaintStroke::begin(layer, blank, blank, DRAW_CLEAR, kBrushRadius, false, at);
    }
    stage->removeHead();
}

void HairMask1ButtonMediator::onVirtualDropMove(platform::Touch* touch) {
    HairMask1Mediator* stage = bride();
    if (!stage) return;
    const std::string tool = getDropTargetName();
    const platform::Vec2 at = touch->getLocation();
    if (tool == "famo_1") {
        stage->addPaoPao(at);
    } else if (tool == "famo_2" || tool == "famo_cachu") {
        PaintStroke::move(stage->getHairMask(), at);
    } else if (tool == "famo_chongxi") {
        stage->removePaoPao(BeautyShower::move(this, stage->getHairMask(), at));
    }
}

void HairMask1ButtonMediator::onVirtualDropEnd(platform::Touch*) {
    GameSoundManager* sound = GameSoundManager::getInstance();
    sound->stopLoopEffect("shower.mp3");
    sound->stopLoopEffect("mianmo.mp3");
    DrawImageManager::getInstance()->onEndTouch();
    const std::string tool = getDropTargetName();
    if (tool == "famo_chongxi") GameEffectLayer::getInstance()->removeParticleEffect(getDropIcon());
    HairMask1Mediator* stage = bride();
    if (!stage) return;
    if (tool == "famo_1") stage->addHead(2);
    if (tool == "famo_chongxi") stage->addHead(3);
    if (tool == "famo_2") stage->addHead(4);
}

}  // namespace game
