#pragma once
// The game's audio player: one background music track and short sound effects
// identified by the id that playEffect returns. The host picks the backend
// (SDL_mixer on the desktop, the recording one headless and in tests).

#include <string>

namespace platform {

class AudioPlayer {
public:
    // Effect ids start at 1, so 0 can mean "none".
    using EffectId = unsigned;

    virtual ~AudioPlayer() = default;

    // The player the host installed; a silent one when none was.
    static AudioPlayer& getInstance();
    // Installs the player (the caller keeps it alive); null goes back to the silent one.
    static void setInstance(AudioPlayer* player);

    // --- background music
    // Starts `file`, replacing whatever track was playing or paused.
    virtual void playMusic(const std::string& file, bool loop) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void stopMusic() = 0;
    // True while a track plays (not paused, not stopped, not finished).
    virtual bool isMusicPlaying() const = 0;

    // --- effects (pitch 1 = unchanged, pan −1 left … 1 right, gain 0 … 1)
    virtual EffectId playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) = 0;
    virtual void pauseEffect(EffectId id) = 0;
    virtual void resumeEffect(EffectId id) = 0;
    virtual void stopEffect(EffectId id) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void stopAllEffects() = 0;
};

}  // namespace platform
