#include "game/stages/beauty/HairMask2ButtonMediator.h"

#include "game/core/GameEffectLayer.h"
#include "game/core/GameOther.h"
#include "game/core/GameReaderManager.h"
#include "game/core/GameSoundManager.h"
#include "game/paint/DrawImageManager.h"
#include "game/paint/PaintStroke.h"
#include "game/stages/beauty/BeautyShower.h"
#include "game/stages/beauty/HairMask2Mediator.h"
#include "game/toolkit/ToolIcon.h"
#include "game/toolkit/ToolTip.h"
#include "platform/input/Touch.h"
#include "platform/scene/Sprite.h"

namespace game {

using platform::Vec2;

namespace {
constexpr int kBrushRadius = 40;  // pixels of the small figure's hair layer
constexpr float kTreatmentTilt = -30;
constexpr float kToolTilt = 30;  // dryer and scissors
}  // namespace

HairMask2ButtonMediator* HairMask2ButtonMediator::create() {
    return platform::createAutoreleased<HairMask2ButtonMediator>();
}

HairMask2Mediator* HairMask2ButtonMediator::stage() const {
    return dynamic_cast<HairMask2Mediator*>(getCallBackNode());
}

bool HairMask2ButtonMediator::pressingMagazineButton() const {
    platform::Node* pressed = getClickTargetNode();
    return pressed && pressed->getName() == "hair";
}

void HairMask2ButtonMediator::onRun() {
    setReaderUINode(
        GameReaderManager::getNodeReaderFile("fairMake2_UI.csb", "bottom", GameReaderManager::SCALE_WIDTH));
}

bool HairMask2ButtonMediator::onVirtualAutoDrop() { return !pressingMagazineButton(); }
bool HairMask2ButtonMediator::onVirtualDrop() { return !pressingMagazineButton(); }

void HairMask2ButtonMediator::onVirtualEnd() {
    HairMask2Mediator* styling = stage();
    if (styling && pressingMagazineButton()) styling->addZaZhi();
}

void HairMask2ButtonMediator::onVirtualPage() {
    HairMask2Mediator* styling = stage();
    if (!styling) return;
    styling->clearLittleHair();
    styling->decodeHair(getCurrentPage());
}

Vec2 HairMask2ButtonMediator::dryerNozzle(const Vec2& touch) const {
    platform::Sprite* icon = getDropIcon();
    if (!icon) return touch;
    const float scaleX = GameOther::getNodeToParentScale(icon).x;
    return {touch.x - icon->getContentSize().width * 0.5f * scaleX, touch.y};
}

Vec2 HairMask2ButtonMediator::scissorsTip(const Vec2& touch) const {
    platform::Sprite* icon = getDropIcon();
    if (!icon) return touch;
    const Vec2 scale = GameOther::getNodeToParentScale(icon);
    const float half = icon->getContentSize().width * 0.5f;
    return {touch.x - half * ToolTip::kCos30 * scale.x, touch.y + half * 0.5f * scale.y};
}

void HairMask2ButtonMediator::onVirtualDropBegin(platform::Touch* touch) {
    HairMask2Mediator* styling = stage();
    if (!styling) return;
    const std::string tool = getDropTargetName();
    const Vec2 at = touch->getLocation();
    GameSoundManager* sound = GameSoundManager::getInstance();
    GameEffectLayer* effects = GameEffectLayer::getInstance();
    platform::Sprite* layer = styling->getLittleHairLayer();
    const char* blank = HairMask2Mediator::kBlankLayer;
    if (tool == "famo_1") {
        PaintStroke::begin(layer, blank, "shabow_shuidi_mask.png", DRAW_COPY, kBrushRadius, true, at);
        sound->playLoopEffect("mianmo.mp3");
        ToolIcon::tilt(getDropIcon(), kTreatmentTilt);
    } else if (tool == "famo_chongxi") {
        BeautyShower::begin(this, layer, "_shower_mask.png", blank, "fair_shuidi_mask.png", at);
    } else if (tool == "chuifengji") {
        sound->playLoopEffect("chunfengji.mp3");
        effects->addParticleEffect(GameOther::getPlatformPlist("chunfengji"), getDropIcon(), dryerNozzle(at));
        ToolIcon::tilt(getDropIcon(), kToolTilt);
    } else if (tool == "jiandao") {
        ToolIcon::tilt(getDropIcon(), kToolTilt);
    } else if (tool == "zhibanjia") {
        sound->playEffect("sizzle.mp3");
        ToolIcon::swapPicture(this, "_zhibanjia_mask.png", at);
        effects->addParticleEffect(GameOther::getPlatformPlist("zhenglianqi"), getDropIcon(), at);
    } else if (tool == "ranfa") {
        styling->addRanFaHead();
    }
}

void HairMask2ButtonMediator::onVirtualDropMove(platform::Touch* touch) {
    HairMask2Mediator* styling = stage();
    if (!styling) return;
    const std::string tool = getDropTargetName();
    const Vec2 at = touch->getLocation();
    GameEffectLayer* effects = GameEffectLayer::getInstance();
    if (tool == "famo_1") {
        PaintStroke::move(styling->getLittleHairLayer(), ToolTip::tiltedLeftTip(getDropIcon(), at));
    } else if (tool == "famo_chongxi") {
        BeautyShower::move(this, styling->getLittleHairLayer(), at);
    } else if (tool == "chuifengji") {
        const Vec2 nozzle = dryerNozzle(at);
        effects->moveParticleEffect(getDropIcon(), nozzle);
        styling->decodeChuiFengJi(nozzle);
    } else if (tool == "jiandao") {
        styling->decodeZaFa(getDropIcon(), scissorsTip(at));
    } else if (tool == "zhibanjia") {
        effects->moveParticleEffect(getDropIcon(), at);
        styling->decodeZhiBanJia(at);
    } else if (tool == "ranfa") {
        styling->decodeRanFa(at);
    }
}

void HairMask2ButtonMediator::onVirtualDropEnd(platform::Touch*) {
    GameSoundManager* sound = GameSoundManager::getInstance();
    for (const char* loop : {"shower.mp3", "mianmo.mp3", "chunfengji.mp3"}) sound->stopLoopEffect(loop);
    DrawImageManager::getInstance()->onEndTouch();
    GameEffectLayer::getInstance()->removeParticleEffect(getDropIcon());
    HairMask2Mediator* styling = stage();
    if (!styling) return;
    const std::string tool = getDropTargetName();
    if (tool == "famo_1") styling->decodeDianReMao();
    if (tool == "ranfa") styling->removeRanFaHead();
}

}  // namespace game
