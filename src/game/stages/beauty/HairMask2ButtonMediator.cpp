/*
 * Turns presses, drags and page changes on the styling panel into work on the stage behind it.
 * What a dragged tool does sits in a table row: the drop hooks find the row by the tool's name and
 * hand the touch point to its steps, which paint on the small figure's layer or call the stage's
 * decode methods. The stage is the panel's callback node and is looked up again whenever it is
 * needed, so it has to be set before a hook can have any effect.
 */
#include "game/stages/beauty/HairMask2ButtonMediator.h"

#include "game/core/GameEffectLayer.h"
#include "game/core/GameOther.h"
#include "game/core/GameReaderManager.h"
#include "game/paint/DrawImageManager.h"
#include "game/paint/PaintStroke.h"
#include "game/stages/beauty/BeautyShower.h"
#include "game/stages/beauty/HairMask2Mediator.h"
#include "game/toolkit/ToolTip.h"
#include "platform/input/Touch.h"
#include "platform/scene/Sprite.h"

namespace game {

using platform::Vec2;

namespace {
constexpr int kBrushRadius = 40;  // pixels of the small figure's hair layer
constexpr float kTreatmentTilt = -30;
constexpr float kToolTilt = 30;  // dryer and scissors
using Panel = HairMask2ButtonMediator;
}  // namespace

HairMask2ButtonMediator* HairMask2ButtonMediator::create() {
    return platform::createAutoreleased<HairMask2ButtonMediator>();
}

// Null when there is no callback node or when it is of another type, so one test by the caller
// covers both cases.
HairMask2Mediator* HairMask2ButtonMediator::stage() const {
    return dynamic_cast<HairMask2Mediator*>(getCallBackNode());
}

// One test serves both sides: the press that refuses to become a drag is the same one that
// onVirtualEnd takes as a tap. With no node pressed the answer is false, which leaves dragging
// allowed.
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

// Relies on the pressed node still being set when this hook runs, because the button is recognised
// by that node's name.
void HairMask2ButtonMediator::onVirtualEnd() {
    HairMask2Mediator* styling = stage();
    if (styling && pressingMagazineButton()) styling->addZaZhi();
}

// Also called directly by the stage while it builds itself, to show the first figure. Wiping the
// layer here means that a treatment painted on page 0 does not survive a page change.
void HairMask2ButtonMediator::onVirtualPage() {
    HairMask2Mediator* styling = stage();
    if (!styling) return;
    styling->clearLittleHair();
    styling->decodeHair(getCurrentPage());
}

// Takes the touch as the icon's centre and goes half its on-screen width to the left, at the same
// height. An icon 200 wide at scale 0.5 puts the nozzle 50 left of the finger. Without an icon the
// touch itself is used.
Vec2 HairMask2ButtonMediator::dryerNozzle(const Vec2& touch) const {
    platform::Sprite* icon = getDropIcon();
    if (!icon) return touch;
    const float scaleX = GameOther::getNodeToParentScale(icon).x;
    return {touch.x - icon->getContentSize().width * 0.5f * scaleX, touch.y};
}

// The tip lies half a width left of the centre, turned clockwise by the 30 degrees of kToolTilt; a
// change of that tilt needs new factors here. For a width of 200 at scale 1, half is 100, so the
// tip is about 86.6 left of the touch and 50 above it.
Vec2 HairMask2ButtonMediator::scissorsTip(const Vec2& touch) const {
    platform::Sprite* icon = getDropIcon();
    if (!icon) return touch;
    const Vec2 scale = GameOther::getNodeToParentScale(icon);
    const float half = icon->getContentSize().width * 0.5f;
    return {touch.x - half * ToolTip::kCos30 * scale.x, touch.y + half * 0.5f * scale.y};
}

// The treatment and the shower work on the small figure's layer; the dryer, scissors,
// straightener and dye on the bride's own hair.
const ToolRow<HairMask2ButtonMediator> HairMask2ButtonMediator::kTools[] = {
    {.name = "famo_1",
     .tilt = kTreatmentTilt,
     .loopSound = "mianmo.mp3",
     .begin =
         [](Panel& p, const Vec2& at) {
             // The stage is used unchecked in the begin and move steps because onVirtualDropBegin
             // and onVirtualDropMove run them only when there is one.
             PaintStroke::begin(p.stage()->getLittleHairLayer(), HairMask2Mediator::kBlankLayer,
                                "shabow_shuidi_mask.png", DRAW_COPY, kBrushRadius, true, at);
         },
     .move =
         [](Panel& p, const Vec2& at) {
             PaintStroke::move(p.stage()->getLittleHairLayer(), ToolTip::tiltedLeftTip(p.getDropIcon(), at));
         },
     .end =
         [](Panel& p) {
             // End steps run without that check, so the stage is tested here. Letting go of the
             // treatment is what starts the heated cap.
             if (HairMask2Mediator* styling = p.stage()) styling->decodeDianReMao();
         }},
    {.name = "famo_chongxi",
     .begin =
         [](Panel& p, const Vec2& at) {
             BeautyShower::begin(&p, p.stage()->getLittleHairLayer(), "_shower_mask.png",
                                 HairMask2Mediator::kBlankLayer, "fair_shuidi_mask.png", at);
         },
     .move = [](Panel& p, const Vec2& at) { BeautyShower::move(&p, p.stage()->getLittleHairLayer(), at); },
     .end = [](Panel& p) { BeautyShower::end(&p); }},
    {.name = "chuifengji",
     .tilt = kToolTilt,
     .loopSound = "chunfengji.mp3",
     .particle = "chunfengji",
     .particleAt = [](Panel& p, const Vec2& at) { return p.dryerNozzle(at); },
     .move =
         [](Panel& p, const Vec2& at) {
             const Vec2 nozzle = p.dryerNozzle(at);
             GameEffectLayer::getInstance()->moveParticleEffect(p.getDropIcon(), nozzle);
             // The hair is tested at the nozzle, the same point the air stream is drawn from, so
             // what dries is what the stream touches and not what lies under the finger.
             p.stage()->decodeChuiFengJi(nozzle);
         }},
    {.name = "jiandao",
     .tilt = kToolTilt,
     .move = [](Panel& p, const Vec2& at) { p.stage()->decodeZaFa(p.getDropIcon(), p.scissorsTip(at)); }},
    {.name = "zhibanjia",
     .dropPicture = "_zhibanjia_mask.png",
     .sound = "sizzle.mp3",
     .particle = "zhenglianqi",
     .particleAt = [](Panel&, const Vec2& at) { return at; },
     .move =
         [](Panel& p, const Vec2& at) {
             GameEffectLayer::getInstance()->moveParticleEffect(p.getDropIcon(), at);
             p.stage()->decodeZhiBanJia(at);
         }},
    {.name = "ranfa",
     .begin = [](Panel& p, const Vec2&) { p.stage()->addRanFaHead(); },
     .move = [](Panel& p, const Vec2& at) { p.stage()->decodeRanFa(at); },
     .end =
         [](Panel& p) {
             // Takes away the hint hand that the begin step put up, whether or not the dye touched
             // the hair.
             if (HairMask2Mediator* styling = p.stage()) styling->removeRanFaHead();
         }},
};

std::span<const ToolRow<HairMask2ButtonMediator>> HairMask2ButtonMediator::tools() { return kTools; }

// Looked up by name on each call instead of being kept from the start of the drag, so there is no
// stored row to go stale.
const ToolRow<HairMask2ButtonMediator>* HairMask2ButtonMediator::tool() const {
    return ToolTable::find<HairMask2ButtonMediator>(kTools, getDropTargetName());
}

// Picking up and moving act on the stage: without one (a panel shown alone) nothing happens.
void HairMask2ButtonMediator::onVirtualDropBegin(platform::Touch* touch) {
    if (stage()) ToolTable::begin(*this, tool(), touch->getLocation());
}

void HairMask2ButtonMediator::onVirtualDropMove(platform::Touch* touch) {
    if (stage()) ToolTable::move(*this, tool(), touch->getLocation());
}

// Not guarded by a stage, unlike begin and move, so the clean-up steps run even when the panel
// stands alone. The paint engine's touch is closed first, for painting and other tools alike, and
// only then does the row's own end step run.
void HairMask2ButtonMediator::onVirtualDropEnd(platform::Touch*) {
    DrawImageManager::getInstance()->onEndTouch();
    ToolTable::end(*this, tool());
}

}  // namespace game
