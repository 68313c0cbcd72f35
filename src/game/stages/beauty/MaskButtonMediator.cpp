#include "game/stages/beauty/MaskButtonMediator.h"

#include <array>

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
constexpr const char* kShowerLoop = "shower.mp3";  // started by BeautyShower
constexpr const char* kPowderSound = "blush.mp3";
constexpr const char* kSteamSound = "sizzle.mp3";

struct ToolEntry {
    const char* name;
    MaskButtonMediator::Tool tool;
};

using Tool = MaskButtonMediator::Tool;
constexpr std::array<ToolEntry, 15> kTools = {{
    {"mianmo_1", Tool::MASK},
    {"mianmo_2", Tool::MASK},
    {"mianmo_3", Tool::MASK},
    {"mianmo_chongxi_1", Tool::SHOWER},
    {"mianmo_chongxi_2", Tool::SHOWER},
    {"mianmo_chongxi_3", Tool::SHOWER},
    {"zhenglianqi", Tool::STEAMER},
    {"fendi", Tool::FOUNDATION},
    {"shuazi", Tool::BRUSH},
    {"fenci", Tool::ACNE},
    {"mianbang", Tool::SWAB},
    {"zameijia", Tool::TWEEZERS},
    {"yanmo", Tool::PAD},
    {"bigyanmo", Tool::BIG_PAD},
    {"bitie", Tool::STRIP},
}};

// The picture each mask paints onto the blank layer.
const char* maskPicture(const std::string& name) {
    if (name == "mianmo_2") return "mask2_mask.png";
    if (name == "mianmo_3") return "mask4_mask.png";
    return "mask1_mask.png";
}

std::string particle(const char* name) { return GameOther::getPlatformPlist(name); }

// Tilts of the tools in use, in degrees clockwise.
constexpr float kMaskTilt = -30;
constexpr float kBrushTilt = -60;
constexpr float kSwabTilt = 30;
constexpr float kTweezersTilt = 60;

}  // namespace

MaskButtonMediator::Tool MaskButtonMediator::toolOf(const std::string& name) {
    for (const ToolEntry& entry : kTools) {
        if (name == entry.name) return entry.tool;
    }
    return Tool::NONE;
}

MaskButtonMediator* MaskButtonMediator::create() {
    return platform::createAutoreleased<MaskButtonMediator>();
}

void MaskButtonMediator::onRun() {
    setReaderUINode(
        GameReaderManager::getNodeReaderFile("mask_UI.csb", "bottom", GameReaderManager::SCALE_WIDTH));
}

MaskMediator* MaskButtonMediator::face() const { return dynamic_cast<MaskMediator*>(getCallBackNode()); }

std::string MaskButtonMediator::toolName() const {
    platform::Node* target = getDropTargetNode();
    return target ? target->getName() : std::string();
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
    const std::string name = toolName();
    const Vec2 at = touch->getLocation();
    GameEffectLayer* effects = GameEffectLayer::getInstance();
    switch (toolOf(name)) {
        case Tool::MASK:
            beginMask(name, at);
            break;
        case Tool::SHOWER:
            beginShower(name, at);
            break;
        case Tool::FOUNDATION:
            GameSoundManager::getInstance()->playEffect(kPowderSound);
            effects->addParticleEffect(particle("fenshua"), getDropIcon(),
                                       ToolIcon::worldPosition(getDropIcon()));
            break;
        case Tool::BRUSH:
            ToolIcon::tilt(getDropIcon(), kBrushTilt);
            GameSoundManager::getInstance()->playEffect(kPowderSound);
            effects->addParticleEffect(particle("fendi"), getDropIcon(),
                                       ToolTip::tiltedLeftTip(getDropIcon(), at));
            break;
        case Tool::STEAMER:
            GameSoundManager::getInstance()->playEffect(kSteamSound);
            effects->addParticleEffect(particle("zhenglianqi"), getDropIcon(),
                                       ToolIcon::worldPosition(getDropIcon()));
            break;
        case Tool::ACNE:
        case Tool::SWAB:
            ToolIcon::tilt(getDropIcon(), kSwabTilt);
            break;
        case Tool::TWEEZERS:
            ToolIcon::tilt(getDropIcon(), kTweezersTilt);
            break;
        case Tool::PAD:
            ToolIcon::swapPicture(this, "pouch_5_mask.png", at);
            break;
        case Tool::BIG_PAD:
            ToolIcon::swapPicture(this, "lemon_big_mask.png", at);
            break;
        case Tool::STRIP:
            ToolIcon::swapPicture(this, "_bitie_mask.png", at);
            break;
        case Tool::NONE:
            break;
    }
}

void MaskButtonMediator::beginMask(const std::string& name, const Vec2& at) {
    MaskMediator* owner = face();
    if (!owner) return;
    PaintStroke::begin(maskLayer(), MaskMediator::kBlankMask, maskPicture(name), DRAW_COPY, kBrushRadius,
                       true, at);
    GameSoundManager::getInstance()->playLoopEffect(kMaskLoop);
    owner->setYanPiVisible(true);
    if (name != "mianmo_1") ToolIcon::tilt(getDropIcon(), kMaskTilt);
}

void MaskButtonMediator::beginShower(const std::string& name, const Vec2& at) {
    MaskMediator* owner = face();
    if (!owner) return;
    // The shower rinses toward the blank layer.
    BeautyShower::begin(this, maskLayer(), "_shower_mask.png", MaskMediator::kBlankMask,
                        MaskMediator::kBlankMask, at);
    owner->setYanPiVisible(true);
    if (name == "mianmo_chongxi_3") owner->clearBigYanMo();
}

void MaskButtonMediator::onVirtualDropMove(Touch* touch) {
    MaskMediator* owner = face();
    if (!owner) return;
    const std::string name = toolName();
    const Vec2 at = touch->getLocation();
    platform::Sprite* icon = getDropIcon();
    GameEffectLayer* effects = GameEffectLayer::getInstance();
    switch (toolOf(name)) {
        case Tool::MASK:
            PaintStroke::move(maskLayer(), name == "mianmo_1" ? at : ToolTip::tiltedLeftTip(icon, at));
            break;
        case Tool::SHOWER:
            BeautyShower::move(this, maskLayer(), at);
            break;
        case Tool::ACNE:
            owner->decodeFenCi(swabTip(at), icon);
            break;
        case Tool::SWAB:
            owner->decodeFenCiBg(swabTip(at), icon);
            break;
        case Tool::TWEEZERS:
            owner->decodeZaMei(tweezersTip(at), icon);
            break;
        case Tool::BRUSH:
            effects->moveParticleEffect(icon, brushTip(at));
            break;
        case Tool::STEAMER:
            effects->moveParticleEffect(icon, at);
            break;
        case Tool::FOUNDATION:
            owner->decodeQueBan(at);
            effects->moveParticleEffect(icon, ToolIcon::worldPosition(icon));
            break;
        case Tool::PAD:
            if (icon && icon->isVisible() && owner->decodeYanMo(at)) icon->setVisible(false);
            break;
        case Tool::BIG_PAD:
            if (icon && icon->isVisible() && owner->decodeBigYanMo(at)) icon->setVisible(false);
            break;
        case Tool::STRIP:
            if (icon && icon->isVisible() && owner->decodeBiTie(at)) icon->setVisible(false);
            break;
        case Tool::NONE:
            break;
    }
}

void MaskButtonMediator::onVirtualDropEnd(Touch*) {
    GameSoundManager* sound = GameSoundManager::getInstance();
    sound->stopLoopEffect(kShowerLoop);
    sound->stopLoopEffect(kMaskLoop);
    DrawImageManager::getInstance()->onEndTouch();
    MaskMediator* owner = face();
    platform::Sprite* icon = getDropIcon();
    switch (toolOf(toolName())) {
        case Tool::MASK:
            if (owner) owner->setYanPiVisible(false);
            break;
        case Tool::SHOWER:
            if (owner) owner->setYanPiVisible(false);
            GameEffectLayer::getInstance()->removeParticleEffect(icon);
            break;
        case Tool::STEAMER:
        case Tool::FOUNDATION:
        case Tool::BRUSH:
            GameEffectLayer::getInstance()->removeParticleEffect(icon);
            break;
        case Tool::STRIP:
            if (owner && icon && icon->isVisible()) owner->decodeBiTieBgVisible(false);
            break;
        default:
            break;
    }
}

}  // namespace game
