/*
 * Holds one replaceable pointer to the installed player and falls back to a silent object when it
 * is null. The choice is made on each getInstance call, so a reference kept by a caller does not
 * follow a later setInstance.
 */
#include "platform/audio/AudioPlayer.h"

namespace platform {

namespace {

// Stands in until a host installs a real player, so the game never checks for null.
class SilentAudioPlayer : public AudioPlayer {
public:
    void playMusic(const std::string&, bool) override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    void stopMusic() override {}
    bool isMusicPlaying() const override { return false; }
    // Ids still count up from 1, so a caller that treats 0 as no effect behaves the same without
    // sound.
    EffectId playEffect(const std::string&, bool, float, float, float) override { return ++lastId_; }
    void pauseEffect(EffectId) override {}
    void resumeEffect(EffectId) override {}
    void stopEffect(EffectId) override {}
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}
    void stopAllEffects() override {}

private:
    EffectId lastId_ = 0;
};

AudioPlayer*& current() {
    static AudioPlayer* player = nullptr;
    return player;
}

}  // namespace

AudioPlayer& AudioPlayer::getInstance() {
    static SilentAudioPlayer* silent = new SilentAudioPlayer();
    return current() ? *current() : *silent;
}

void AudioPlayer::setInstance(AudioPlayer* player) { current() = player; }

}  // namespace platform
