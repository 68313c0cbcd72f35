/*
 * Ties sound, spray and paint of the shower to one drag: begin starts all three, move shifts the
 * spray and the paint, and end stops the sound and releases the spray. No state is kept here, so
 * each call must get the same panel, whose drop icon identifies the spray. The paint stroke is not
 * closed by end; that is left to the caller.
 */
#include "game/stages/beauty/BeautyShower.h"

#include "game/core/GameEffectLayer.h"
#include "game/core/GameOther.h"
#include "game/core/GameSoundManager.h"
#include "game/paint/PaintStroke.h"
#include "game/toolkit/DropMediator.h"
#include "game/toolkit/ToolIcon.h"
#include "game/toolkit/ToolTip.h"
#include "platform/scene/Sprite.h"

namespace game {

namespace {
constexpr int kBrushRadius = 40;  // pixels of the layer
constexpr const char* kSplashLoop = "shower.mp3";
}  // namespace

void BeautyShower::begin(DropMediator* panel, platform::Sprite* layer, const std::string& headPicture,
                         const std::string& initName, const std::string& rinseName,
                         const platform::Vec2& touch) {
    GameSoundManager::getInstance()->playLoopEffect(kSplashLoop);
    ToolIcon::swapPicture(panel, headPicture, touch);
    platform::Sprite* head = panel->getDropIcon();
    // Registered under the drop icon, which move and end pass again to find this effect.
    GameEffectLayer::getInstance()->addParticleEffect(GameOther::getPlatformPlist("penshui"), head,
                                                      ToolTip::sprayPoint(head, touch));
    PaintStroke::begin(layer, initName, rinseName, DRAW_CLEAR, kBrushRadius, false, touch);
}

platform::Vec2 BeautyShower::move(DropMediator* panel, platform::Sprite* layer, const platform::Vec2& touch) {
    platform::Sprite* head = panel->getDropIcon();
    const platform::Vec2 spray = ToolTip::sprayPoint(head, touch);
    GameEffectLayer::getInstance()->moveParticleEffect(head, spray);
    // Water is painted at its own point, worked out apart from the spray point that the caller
    // gets back.
    PaintStroke::move(layer, ToolTip::showerPaintPoint(head, touch));
    return spray;
}

void BeautyShower::end(DropMediator* panel) {
    GameSoundManager::getInstance()->stopLoopEffect(kSplashLoop);
    GameEffectLayer::getInstance()->removeParticleEffect(panel->getDropIcon());
}

}  // namespace game
