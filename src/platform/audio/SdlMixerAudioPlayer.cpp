/*
 * Maps the player interface onto SDL_mixer, with one music track and a fixed set of effect
 * channels. open() must succeed first; until then calls do nothing, though playEffect still
 * returns fresh ids. Decoded effects are cached by file name. Two tables tie ids and channels
 * together, and playEffect updates both when it reuses a channel, so an old id cannot control a
 * newer sound.
 */
#include "platform/audio/SdlMixerAudioPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/files/AssetPath.h"

namespace platform {

namespace {
constexpr int kChannels = 32;
constexpr int kFrequency = 44100;
constexpr int kChunkSize = 2048;
}  // namespace

SdlMixerAudioPlayer::~SdlMixerAudioPlayer() {
    if (!open_) return;
    // Playback is halted before the chunks are freed, because channels may still be reading them;
    // the mixer closes only after music and chunks are released.
    Mix_HaltChannel(-1);
    freeMusic();
    for (auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerAudioPlayer::open() {
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("AUDIO: no audio device (%s); playing silently", SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkSize) != 0) {
        log("AUDIO: no audio device (%s); playing silently", Mix_GetError());
        // Undoes the subsystem start above, since the destructor does nothing when open_ is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // A missing MP3 decoder is only logged; other formats can still play.
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) log("AUDIO: no MP3 decoder (%s)", Mix_GetError());
    Mix_AllocateChannels(kChannels);
    channelOwners_.assign(kChannels, 0);
    open_ = true;
    return true;
}

void SdlMixerAudioPlayer::playMusic(const std::string& file, bool loop) {
    if (!open_) return;
    freeMusic();
    music_ = Mix_LoadMUS(AssetPath::fullPath(file).c_str());
    if (!music_) {
        log("AUDIO: cannot load %s (%s)", file.c_str(), Mix_GetError());
        return;
    }
    // Mix_PlayMusic counts plays, so 1 means once, while Mix_PlayChannel counts repeats and takes
    // 0 for once; -1 loops forever in both.
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0)
        log("AUDIO: cannot play %s (%s)", file.c_str(), Mix_GetError());
}

void SdlMixerAudioPlayer::pauseMusic() {
    if (open_) Mix_PauseMusic();
}

void SdlMixerAudioPlayer::resumeMusic() {
    if (open_) Mix_ResumeMusic();
}

void SdlMixerAudioPlayer::stopMusic() {
    if (open_) freeMusic();
}

bool SdlMixerAudioPlayer::isMusicPlaying() const {
    return open_ && music_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}

AudioPlayer::EffectId SdlMixerAudioPlayer::playEffect(const std::string& file, bool loop, float /*pitch*/,
                                                      float pan, float gain) {
    EffectId id = ++lastId_;
    if (!open_) return id;
    Mix_Chunk* chunk = loadChunk(file);
    // An id without a channel is harmless later: channelOf gives -1 for it and the call is
    // skipped.
    if (!chunk) return id;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return id;  // every channel busy: this effect is dropped
    float clampedPan = std::clamp(pan, -1.0f, 1.0f);
    // Panning only lowers the far side: pan 0.5 gives left 127 and right 255, and pan 0 leaves
    // both at 255.
    auto left = static_cast<Uint8>(255 * std::min(1.0f, 1.0f - clampedPan));
    auto right = static_cast<Uint8>(255 * std::min(1.0f, 1.0f + clampedPan));
    Mix_SetPanning(channel, left, right);
    Mix_Volume(channel, static_cast<int>(MIX_MAX_VOLUME * std::clamp(gain, 0.0f, 1.0f)));
    // The channel's previous effect loses its entry here; until then a finished effect still maps
    // to its channel.
    if (channelOwners_[static_cast<size_t>(channel)] != 0)
        channels_.erase(channelOwners_[static_cast<size_t>(channel)]);
    channelOwners_[static_cast<size_t>(channel)] = id;
    channels_[id] = channel;
    return id;
}

void SdlMixerAudioPlayer::pauseEffect(EffectId id) {
    // The check matters because SDL_mixer reads channel -1 as every channel, so an unknown id
    // would pause all effects.
    if (int channel = channelOf(id); channel >= 0) Mix_Pause(channel);
}

void SdlMixerAudioPlayer::resumeEffect(EffectId id) {
    if (int channel = channelOf(id); channel >= 0) Mix_Resume(channel);
}

void SdlMixerAudioPlayer::stopEffect(EffectId id) {
    if (int channel = channelOf(id); channel >= 0) Mix_HaltChannel(channel);
}

void SdlMixerAudioPlayer::pauseAllEffects() {
    if (open_) Mix_Pause(-1);
}

void SdlMixerAudioPlayer::resumeAllEffects() {
    if (open_) Mix_Resume(-1);
}

void SdlMixerAudioPlayer::stopAllEffects() {
    if (open_) Mix_HaltChannel(-1);
}

Mix_Chunk* SdlMixerAudioPlayer::loadChunk(const std::string& file) {
    auto found = chunks_.find(file);
    if (found != chunks_.end()) return found->second;
    SDL_RWops* source = SDL_RWFromFile(AssetPath::fullPath(file).c_str(), "rb");
    // The 1 makes SDL_mixer close the source, even when decoding fails.
    Mix_Chunk* chunk = source ? Mix_LoadWAV_RW(source, 1) : nullptr;
    // A missing file is remembered as null so the log line comes once, not on every tap.
    if (!chunk) log("AUDIO: cannot load %s (%s)", file.c_str(), Mix_GetError());
    chunks_[file] = chunk;
    return chunk;
}

int SdlMixerAudioPlayer::channelOf(EffectId id) const {
    if (!open_) return -1;
    auto found = channels_.find(id);
    return found == channels_.end() ? -1 : found->second;
}

void SdlMixerAudioPlayer::freeMusic() {
    // Lets playMusic, stopMusic and the destructor call this whether or not a track is loaded.
    if (!music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
}

}  // namespace platform
