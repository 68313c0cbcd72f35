#pragma once
// The desktop's audio player on SDL_mixer: MP3 and WAV music and effects.
// Implemented: music (loop, pause, resume, stop, replace), effects on mixer
// channels (loop, pan, gain, pause/resume/stop one or all), files found through
// the asset path, effect sounds decoded once and kept.
// Missing: pitch (SDL_mixer cannot resample on the fly; the value is ignored).
// Without an audio device it logs one line and stays silent; every call still works.

#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioPlayer.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace platform {

class SdlMixerAudioPlayer : public AudioPlayer {
public:
    SdlMixerAudioPlayer() = default;
    ~SdlMixerAudioPlayer() override;
    SdlMixerAudioPlayer(const SdlMixerAudioPlayer&) = delete;
    SdlMixerAudioPlayer& operator=(const SdlMixerAudioPlayer&) = delete;

    // Opens the audio device. False (one log line, silence from then on) when there is none.
    bool open();
    bool isOpen() const { return open_; }

    void playMusic(const std::string& file, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    bool isMusicPlaying() const override;

    EffectId playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void pauseEffect(EffectId id) override;
    void resumeEffect(EffectId id) override;
    void stopEffect(EffectId id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;

private:
    Mix_Chunk* loadChunk(const std::string& file);
    // The mixer channel still playing effect `id`, or −1 once the channel went to another effect.
    int channelOf(EffectId id) const;
    void freeMusic();

    bool open_ = false;
    Mix_Music* music_ = nullptr;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::vector<EffectId> channelOwners_;  // effect id per mixer channel (0: none)
    std::map<EffectId, int> channels_;
    EffectId lastId_ = 0;
};

}  // namespace platform
