#include "game/stages/beauty/MaskButtonMediator.h"

#include "game/core/GameEffectLayer.h"
#include "game/core/GameOther.h"
#include "game/core/GameReaderManager.h"
#include "game/core/GameSoundManager.h"
#include "game/paint/DrawImageManager.h"
#include "game/paint/PaintStroke.h"
#include "game/stages/beauty/BeautyShower.h"
#include "game/stages/beauty/MaskMediator.h"
#include "game/toolkit/ToolIcon.h"
#include "game/toolkit/ToolTip.h"
#include "platform/input/Touch.h"
#include "platform/scene/Sprite.h"

namespace game {

using platform::Touch;
using platform::Vec2;

namespace {

constexpr float kCos30 = 0.866f;
constexpr float kSin30 = 0.5f;
constexpr const char* kMaskLoop = "mianmo.mp3";
constexpr const char* kPowderSound = "blush.mp3";
constexpr const char* kSteamSound = "sizzle.mp3";

// Tilts of the tools in use, in degrees clockwise.
constexpr float kMaskTilt = -30;
// brushTip has this angle worked into its sines and cosines, so the two must change together.
constexpr float kBrushTilt = -60;
// Shared by the acne tool and the swab; swabTip is worked out for this angle.
constexpr float kSwabTilt = 30;
// tweezersTip is worked out for this angle.
constexpr float kTweezersTilt = 60;

constexpr char kMask1[] = "mask1_mask.png";
constexpr char kMask2[] = "mask2_mask.png";
constexpr char kMask4[] = "mask4_mask.png";

using Panel = MaskButtonMediator;

}  // namespace

MaskButtonMediator::Row MaskButtonMediator::mask(const char* name, bool leans, Row::Step begin) {
    return {.name = name,
            .tilt = leans ? kMaskTilt : 0,
            .loopSound = kMaskLoop,
            .begin = begin,
            .move = leans ? +[](Panel& p, const Vec2& at) {
                PaintStroke::move(p.maskLayer(), ToolTip::tiltedLeftTip(p.getDropIcon(), at));
            }
                          : +[](Panel& p, const Vec2& at) { PaintStroke::move(p.maskLayer(), at); },
            .end = [](Panel& p) { p.closeEyes(false); }};
}

MaskButtonMediator::Row MaskButtonMediator::shower(const char* name, Row::Step begin) {
    return {.name = name,
            .begin = begin,
            .move = [](Panel& p, const Vec2& at) { BeautyShower::move(&p, p.maskLayer(), at); },
            .end = [](Panel& p) { p.endShower(); }};
}

// The first mask is drawn upright and paints under the finger; the others lean and paint at their
// tip. The acne tool, the swab and the tweezers act at their tips, the brush's powder follows its
// tip, the steamer's mist the finger and the foundation's puff the icon.
const ToolRow<MaskButtonMediator> MaskButtonMediator::kTools[] = {
    mask("mianmo_1", false, &beginMaskWith<kMask1>),
    mask("mianmo_2", true, &beginMaskWith<kMask2>),
    mask("mianmo_3", true, &beginMaskWith<kMask4>),
    shower("mianmo_chongxi_1", &beginShowerWith<false>),
    shower("mianmo_chongxi_2", &beginShowerWith<false>),
    shower("mianmo_chongxi_3", &beginShowerWith<true>),
    {.name = "zhenglianqi",
     .sound = kSteamSound,
     .particle = "zhenglianqi",
     .move = [](Panel& p,
                const Vec2& at) { GameEffectLayer::getInstance()->moveParticleEffect(p.getDropIcon(), at); }},
    {.name = "fendi",
     .sound = kPowderSound,
     .particle = "fenshua",
     .move =
         [](Panel& p, const Vec2& at) {
             p.face()->decodeQueBan(at);
             GameEffectLayer::getInstance()->moveParticleEffect(p.getDropIcon(),
                                                                ToolIcon::worldPosition(p.getDropIcon()));
         }},
    {.name = "shuazi",
     .tilt = kBrushTilt,
     .sound = kPowderSound,
     .particle = "fendi",
     .particleAt = [](Panel& p, const Vec2& at) { return ToolTip::tiltedLeftTip(p.getDropIcon(), at); },
     .move =
         [](Panel& p, const Vec2& at) {
             GameEffectLayer::getInstance()->moveParticleEffect(p.getDropIcon(), p.brushTip(at));
         }},
    {.name = "fenci",
     .tilt = kSwabTilt,
     .move = [](Panel& p, const Vec2& at) { p.face()->decodeFenCi(p.swabTip(at), p.getDropIcon()); }},
    {.name = "mianbang",
     .tilt = kSwabTilt,
     .move = [](Panel& p, const Vec2& at) { p.face()->decodeFenCiBg(p.swabTip(at), p.getDropIcon()); }},
    {.name = "zameijia",
     .tilt = kTweezersTilt,
     .move = [](Panel& p, const Vec2& at) { p.face()->decodeZaMei(p.tweezersTip(at), p.getDropIcon()); }},
    {.name = "yanmo",
     .dropPicture = "pouch_5_mask.png",
     .move = [](Panel& p, const Vec2& at) { p.layOn(&MaskMediator::decodeYanMo, at); }},
    {.name = "bigyanmo",
     .dropPicture = "lemon_big_mask.png",
     .move = [](Panel& p, const Vec2& at) { p.layOn(&MaskMediator::decodeBigYanMo, at); }},
    {.name = "bitie",
     .dropPicture = "_bitie_mask.png",
     .move = [](Panel& p, const Vec2& at) { p.layOn(&MaskMediator::decodeBiTie, at); },
     .end =
         [](Panel& p) {
             // Let go before it stuck: the nose shows bare again.
             platform::Sprite* icon = p.getDropIcon();
             if (MaskMediator* face = p.face(); face && icon && icon->isVisible())
                 face->decodeBiTieBgVisible(false);
         }},
};

MaskButtonMediator* MaskButtonMediator::create() {
    return platform::createAutoreleased<MaskButtonMediator>();
}

void MaskButtonMediator::onRun() {
    setReaderUINode(
        GameReaderManager::getNodeReaderFile("mask_UI.csb", "bottom", GameReaderManager::SCALE_WIDTH));
}

// Null when the callback node is missing or of another type, so callers check before using it.
MaskMediator* MaskButtonMediator::face() const { return dynamic_cast<MaskMediator*>(getCallBackNode()); }

std::span<const ToolRow<MaskButtonMediator>> MaskButtonMediator::tools() { return kTools; }

const ToolRow<MaskButtonMediator>* MaskButtonMediator::tool() const {
    return ToolTable::find<MaskButtonMediator>(kTools, getDropTargetName());
}

platform::Sprite* MaskButtonMediator::maskLayer() const {
    MaskMediator* owner = face();
    return owner ? owner->getMianMo() : nullptr;
}

// --- tip points

namespace {
struct IconMetrics {
    float w = 0, h = 0;  // unscaled size
    Vec2 world{1, 1};    // scale on screen
};
// Without an icon the size stays 0, which makes each tip point below fall back to the finger's own
// position.
IconMetrics metricsOf(platform::Node* icon) {
    IconMetrics m;
    if (!icon) return m;
    m.w = icon->getContentSize().width;
    m.h = icon->getContentSize().height;
    m.world = GameOther::getNodeToParentScale(icon);
    return m;
}
}  // namespace

// The acne tool, the swab and the tweezers are drawn lying flat with their working end on the
// left; turned clockwise by 30° or 60°, that end is where they act. (No term of the picture's
// height: the tip lies on the picture's middle line, and an unscaled term would put it beside
// the drawn tip, more so on small windows.)
Vec2 MaskButtonMediator::swabTip(const Vec2& t) const {
    const IconMetrics m = metricsOf(getDropIcon());
    return {t.x - m.w * 0.5f * kCos30 * m.world.x, t.y + m.w * 0.5f * kSin30 * m.world.y};
}

Vec2 MaskButtonMediator::tweezersTip(const Vec2& t) const {
    const IconMetrics m = metricsOf(getDropIcon());
    return {t.x - m.w * 0.5f * kSin30 * m.world.x, t.y + m.w * 0.5f * kCos30 * m.world.y};
}

// The brush is measured along its height and tilts the other way, so its top end swings to the
// left. A 40 by 100 icon at scale 1 gives 43.3 left and 25 up.
Vec2 MaskButtonMediator::brushTip(const Vec2& t) const {
    const IconMetrics m = metricsOf(getDropIcon());
    return {t.x - m.h * 0.5f * kCos30 * m.world.x, t.y + m.h * 0.5f * kSin30 * m.world.y};
}

// --- the hooks

void MaskButtonMediator::onVirtualPage() {
    if (MaskMediator* owner = face()) {
        owner->clearYanMo();
        owner->clearBigYanMo();
        owner->clearMianMo();
    }
}

void MaskButtonMediator::onVirtualDropBegin(Touch* touch) {
    ToolTable::begin(*this, tool(), touch->getLocation());
}

void MaskButtonMediator::beginMask(const char* picture, const Vec2& at) {
    if (!face()) return;
    PaintStroke::begin(maskLayer(), MaskMediator::kBlankMask, picture, DRAW_COPY, kBrushRadius, true, at);
    closeEyes(true);
}

void MaskButtonMediator::beginShower(const Vec2& at, bool lemon) {
    MaskMediator* owner = face();
    if (!owner) return;
    // The shower rinses toward the blank layer.
    BeautyShower::begin(this, maskLayer(), "_shower_mask.png", MaskMediator::kBlankMask,
                        MaskMediator::kBlankMask, at);
    closeEyes(true);
    if (lemon) owner->clearBigYanMo();
}

void MaskButtonMediator::endShower() {
    BeautyShower::end(this);
    closeEyes(false);
}

void MaskButtonMediator::closeEyes(bool closed) {
    if (MaskMediator* owner = face()) owner->setYanPiVisible(closed);
}

void MaskButtonMediator::layOn(bool (MaskMediator::*place)(const Vec2&), const Vec2& at) {
    platform::Sprite* icon = getDropIcon();
    if (icon && icon->isVisible() && (face()->*place)(at)) icon->setVisible(false);
}

// Every move acts on the face: without one (a panel shown alone) nothing moves.
void MaskButtonMediator::onVirtualDropMove(Touch* touch) {
    if (face()) ToolTable::move(*this, tool(), touch->getLocation());
}

void MaskButtonMediator::onVirtualDropEnd(Touch*) {
    DrawImageManager::getInstance()->onEndTouch();
    ToolTable::end(*this, tool());
}

}  // namespace game
