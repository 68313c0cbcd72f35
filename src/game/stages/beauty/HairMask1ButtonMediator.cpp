/*
 * Turns drags of the four hair tools into foam, paint and hints on the bride. The drop handlers
 * look up the dragged tool's row in kTools and let ToolTable run its hooks, which call back into
 * this panel and the bride. The begin and move hooks use the bride unchecked, so the handlers must
 * test for her first; the end hooks can run without her.
 */
#include "game/stages/beauty/HairMask1ButtonMediator.h"

#include "game/core/GameReaderManager.h"
#include "game/paint/DrawImageManager.h"
#include "game/paint/PaintStroke.h"
#include "game/stages/beauty/BeautyShower.h"
#include "game/stages/beauty/HairMask1Mediator.h"
#include "platform/input/Touch.h"
#include "platform/scene/Sprite.h"

namespace game {

namespace {
constexpr const char* kHand = "shou_mask.png";
constexpr const char* kFoamLoop = "mianmo.mp3";
constexpr int kBrushRadius = 40;  // pixels of the hair layer
using Panel = HairMask1ButtonMediator;
using platform::Vec2;
}  // namespace

HairMask1ButtonMediator* HairMask1ButtonMediator::create() {
    return platform::createAutoreleased<HairMask1ButtonMediator>();
}

// Null when the callback node is unset or is not a HairMask1Mediator.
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
    // The bride sets herself as callback node before adding the panel, so she can already be found
    // here.
    if (HairMask1Mediator* stage = bride()) stage->addHead(1);
}

void HairMask1ButtonMediator::beginHairStroke(const char* picture, DRAWTYPE drawType, bool isAuto,
                                              const platform::Vec2& at) {
    // Each stroke on the hair, the shower's included, names this same starting picture, the one
    // the bride resets on exit. A null picture makes it the target too, which is how the towel
    // wipes back to blank.
    const char* blank = HairMask1Mediator::kBlankLayer;
    PaintStroke::begin(bride()->getHairMask(), blank, picture ? picture : blank, drawType, kBrushRadius,
                       isAuto, at);
}

void HairMask1ButtonMediator::showHint(int step) {
    // Tools may be used in any order, as addHead drops a step below the highest shown: after the
    // conditioner's 4, the shower's 3 changes nothing.
    if (HairMask1Mediator* stage = bride()) stage->addHead(step);
}

void HairMask1ButtonMediator::moveHairStroke(const platform::Vec2& at) {
    PaintStroke::move(bride()->getHairMask(), at);
}

// Every tool leaves the next hint behind it: shampoo the shower's, the shower the conditioner's,
// the conditioner the towel's.
const ToolRow<HairMask1ButtonMediator> HairMask1ButtonMediator::kTools[] = {
    {.name = "famo_1",
     .dropPicture = kHand,
     .loopSound = kFoamLoop,
     .move = [](Panel& p, const Vec2& at) { p.bride()->addPaoPao(at); },
     .end = [](Panel& p) { p.showHint(2); }},
    {.name = "famo_2",
     .dropPicture = kHand,
     .loopSound = kFoamLoop,
     .begin = [](Panel& p, const Vec2& at) { p.beginHairStroke("hufasu_mask.png", DRAW_COPY, true, at); },
     .move = [](Panel& p, const Vec2& at) { p.moveHairStroke(at); },
     .end = [](Panel& p) { p.showHint(4); }},
    {.name = "famo_chongxi",
     .begin =
         [](Panel& p, const Vec2& at) {
             BeautyShower::begin(&p, p.bride()->getHairMask(), "_shower_fair.png",
                                 HairMask1Mediator::kBlankLayer, "xifashui_mask.png", at);
         },
     .move =
         [](Panel& p, const Vec2& at) {
             // Bubbles pop at the spray point that move returns, while the rinse is painted at a
             // point of its own.
             p.bride()->removePaoPao(BeautyShower::move(&p, p.bride()->getHairMask(), at));
         },
     .end =
         [](Panel& p) {
             BeautyShower::end(&p);
             p.showHint(3);
         }},
    {.name = "famo_cachu",
     .dropPicture = "_maojin_mask.png",
     .begin = [](Panel& p, const Vec2& at) { p.beginHairStroke(nullptr, DRAW_CLEAR, false, at); },
     .move = [](Panel& p, const Vec2& at) { p.moveHairStroke(at); }},
};

std::span<const ToolRow<HairMask1ButtonMediator>> HairMask1ButtonMediator::tools() { return kTools; }

const ToolRow<HairMask1ButtonMediator>* HairMask1ButtonMediator::tool() const {
    return ToolTable::find<HairMask1ButtonMediator>(kTools, getDropTargetName());
}

// Every step acts on the bride: without her (a panel shown alone) nothing happens.
void HairMask1ButtonMediator::onVirtualDropBegin(platform::Touch* touch) {
    HairMask1Mediator* stage = bride();
    if (!stage) return;
    ToolTable::begin(*this, tool(), touch->getLocation());
    // The hint goes once a tool is picked up; the end hook may bring the next one.
    stage->removeHead();
}

void HairMask1ButtonMediator::onVirtualDropMove(platform::Touch* touch) {
    if (bride()) ToolTable::move(*this, tool(), touch->getLocation());
}

void HairMask1ButtonMediator::onVirtualDropEnd(platform::Touch*) {
    // Closes the paint stroke before the tool's end hook runs. There is no test for the bride, so
    // sound and spray stop even without her.
    DrawImageManager::getInstance()->onEndTouch();
    ToolTable::end(*this, tool());
}

}  // namespace game
