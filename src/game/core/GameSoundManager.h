#pragma once
// The one gate to the audio player: music and effects, the game-wide mute
// switch of the button bar, and pausing while the app is in the background.

#include "platform/audio/AudioPlayer.h"

namespace game {

class GameSoundManager {
public:
    static GameSoundManager* getInstance();

    // The mute switch (the button bar's sound buttons).
    virtual bool getIsPauseSound() const { return isPauseSound_; }
    virtual void setIsPauseSound(bool isPauseSound) { isPauseSound_ = isPauseSound; }

    // Plays `file` once unless muted.
    void playEffect(const char* file);
    // Loops `file` as the music unless muted; while muted the old track stays, to resume on unmute.
    void playBgSound(const char* file);
    // Loops `file` as an effect unless muted and remembers it (only the latest one).
    void playLoopEffect(const char* file);
    // Stops the remembered looping effect; the name is not looked at.
    void stopLoopEffect(const char* file);
    // Stops every effect, muted or not.
    void stopAllEffect();
    // Mutes and pauses the music; effects already playing go on.
    void pauseSound();
    // Unmutes and resumes the music.
    void resumeSound();
    // Pauses music and effects.
    void DidEnterBackground();
    // Resumes the music unless muted; paused effects stay paused.
    void WillEnterForeground();

protected:
    GameSoundManager() = default;
    virtual ~GameSoundManager() = default;

private:
    static platform::AudioPlayer& player() { return platform::AudioPlayer::getInstance(); }

    bool isPauseSound_ = false;
    platform::AudioPlayer::EffectId loopEffectId_ = 0;  // 0: none started yet
};

}  // namespace game
