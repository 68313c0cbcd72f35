/*
 * The steps of a tool's pick-up and release that need only the DropMediator base, kept out of the
 * per-panel templates; null names and a zero tilt skip their step.
 */
#include "game/toolkit/ToolTable.h"

#include "game/core/GameEffectLayer.h"
#include "game/core/GameOther.h"
#include "game/core/GameSoundManager.h"
#include "game/toolkit/DropMediator.h"
#include "game/toolkit/ToolIcon.h"
#include "platform/scene/Sprite.h"

namespace game {

void ToolTable::startLook(DropMediator& panel, const char* picture, float tilt,
                          const platform::Vec2& finger) {
    if (picture) ToolIcon::swapPicture(&panel, picture, finger);
    // The icon is fetched after the swap, which may have replaced it, so the tilt turns the
    // picture now shown.
    if (tilt != 0) ToolIcon::tilt(panel.getDropIcon(), tilt);
}

void ToolTable::startSounds(const char* sound, const char* loopSound) {
    GameSoundManager* sounds = GameSoundManager::getInstance();
    if (sound) sounds->playEffect(sound);
    if (loopSound) sounds->playLoopEffect(loopSound);
}

// ToolTable::begin calls this after startLook, so the effect is tied to the icon shown after the
// swap.
void ToolTable::startParticle(DropMediator& panel, const char* particle, const platform::Vec2& at) {
    GameEffectLayer::getInstance()->addParticleEffect(GameOther::getPlatformPlist(particle),
                                                      panel.getDropIcon(), at);
}

platform::Vec2 ToolTable::iconAt(const DropMediator& panel) {
    return ToolIcon::worldPosition(panel.getDropIcon());
}

void ToolTable::stopSoundAndParticle(DropMediator& panel, const char* loopSound, bool particle) {
    if (loopSound) GameSoundManager::getInstance()->stopLoopEffect(loopSound);
    if (particle) GameEffectLayer::getInstance()->removeParticleEffect(panel.getDropIcon());
}

}  // namespace game
