/*
 * Passes music and effects to the audio player, with the mute flag deciding what may start. Muting
 * blocks new sounds and pauses the music, while stopping works whatever the flag says. The flag
 * also outlives a stay in the background, so returning does not undo a mute.
 */
#include "game/core/GameSoundManager.h"

#include "game/core/GameReset.h"

namespace game {

namespace {
constexpr float kPitch = 1.0f;
constexpr float kPan = 0.0f;
constexpr float kGain = 1.0f;
}  // namespace

GameSoundManager* GameSoundManager::getInstance() {
    static GameSoundManager* instance = [] {
        auto* sound = new GameSoundManager();
        // The initializer runs once, so the reset is registered once however often the instance is
        // asked for.
        GameReset::add([sound] {
            sound->isPauseSound_ = false;
            sound->loopEffectId_ = 0;
        });
        return sound;
    }();
    return instance;
}

void GameSoundManager::playEffect(const char* file) {
    if (getIsPauseSound()) return;
    player().playEffect(file, false, kPitch, kPan, kGain);
}

void GameSoundManager::playBgSound(const char* file) {
    if (getIsPauseSound()) return;
    player().playMusic(file, true);
}

void GameSoundManager::playLoopEffect(const char* file) {
    if (getIsPauseSound()) return;
    // A muted call returns before this line, so the id of an earlier loop is kept.
    loopEffectId_ = player().playEffect(file, true, kPitch, kPan, kGain);
}

void GameSoundManager::stopLoopEffect(const char* /*file*/) {
    // An id of 0 means no loop has been remembered, so the player is not called.
    if (loopEffectId_ != 0) player().stopEffect(loopEffectId_);
}

void GameSoundManager::stopAllEffect() { player().stopAllEffects(); }

void GameSoundManager::pauseSound() {
    setIsPauseSound(true);
    player().pauseMusic();
}

void GameSoundManager::resumeSound() {
    setIsPauseSound(false);
    player().resumeMusic();
}

void GameSoundManager::DidEnterBackground() {
    player().pauseMusic();
    player().pauseAllEffects();
}

void GameSoundManager::WillEnterForeground() {
    if (!getIsPauseSound()) player().resumeMusic();
}

}  // namespace game
