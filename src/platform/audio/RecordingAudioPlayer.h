#pragma once
// An audio player that plays nothing and writes down every call as one line
// ("audio music bg.mp3 loop", "audio effect buttonup.mp3 -> 3", "audio stopEffect 3").
// It also keeps the state a real player would have, so tests can ask what is heard.
// The headless host forwards the lines to its trace.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioPlayer.h"

namespace platform {

class RecordingAudioPlayer : public AudioPlayer {
public:
    enum class EffectState { Unknown, Playing, Paused, Stopped };
    using LineListener = std::function<void(const std::string& line)>;

    void playMusic(const std::string& file, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    bool isMusicPlaying() const override { return musicPlaying_; }

    EffectId playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void pauseEffect(EffectId id) override;
    void resumeEffect(EffectId id) override;
    void stopEffect(EffectId id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;

    // Every call so far, oldest first.
    const std::vector<std::string>& getLines() const { return lines_; }
    void clearLines() { lines_.clear(); }
    // Called with each new line as it is recorded (the headless trace).
    void setLineListener(LineListener listener) { listener_ = std::move(listener); }

    // The track last started (empty before any or after stop), and whether it is paused.
    const std::string& getMusicFile() const { return musicFile_; }
    bool isMusicPaused() const { return !musicFile_.empty() && !musicPlaying_; }
    EffectState getEffectState(EffectId id) const;
    const std::string& getEffectFile(EffectId id) const;
    // Effects playing now (started and neither paused nor stopped; one-shots count until stopped).
    std::vector<EffectId> getPlayingEffects() const;

private:
    struct Effect {
        std::string file;
        EffectState state = EffectState::Playing;
    };

    void record(const std::string& line);
    void setEffectState(EffectId id, EffectState from, EffectState to, const char* verb);

    std::vector<std::string> lines_;
    LineListener listener_;
    std::string musicFile_;
    bool musicPlaying_ = false;
    std::map<EffectId, Effect> effects_;
    EffectId lastId_ = 0;
};

}  // namespace platform
