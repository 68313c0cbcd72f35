/*
 * Simulates a player by updating a small state model and then passing a text line to record, which
 * stores it and tells the listener. Music is modelled by a file name and a playing flag; effects
 * live in a map from id to file and state. No time passes in this model, so an effect changes
 * state only through calls. Queries read the model and add no line.
 */
#include "platform/audio/RecordingAudioPlayer.h"

#include <cmath>
#include <cstdio>

namespace platform {

namespace {

// " pitch 1.5" when a value differs from its default, so ordinary calls stay short.
std::string optionText(const char* name, float value, float defaultValue) {
    // The tolerance compares floats without demanding exact equality; a pitch of 1 adds no text at
    // all.
    if (std::fabs(value - defaultValue) < 1e-6f) return {};
    char text[48];
    std::snprintf(text, sizeof text, " %s %g", name, static_cast<double>(value));
    return text;
}

}  // namespace

void RecordingAudioPlayer::playMusic(const std::string& file, bool loop) {
    musicFile_ = file;
    musicPlaying_ = true;
    record("audio music " + file + (loop ? " loop" : " once"));
}

void RecordingAudioPlayer::pauseMusic() {
    // The file name is kept, which is what tells paused music from stopped music.
    musicPlaying_ = false;
    record("audio pauseMusic");
}

void RecordingAudioPlayer::resumeMusic() {
    // After stopMusic the name is empty, so a resume is recorded but starts nothing.
    if (!musicFile_.empty()) musicPlaying_ = true;
    record("audio resumeMusic");
}

void RecordingAudioPlayer::stopMusic() {
    musicFile_.clear();
    musicPlaying_ = false;
    record("audio stopMusic");
}

AudioPlayer::EffectId RecordingAudioPlayer::playEffect(const std::string& file, bool loop, float pitch,
                                                       float pan, float gain) {
    EffectId id = ++lastId_;
    // Entries are never erased, so the file and state of a stopped effect can still be looked up
    // by id.
    effects_[id] = Effect{file, EffectState::Playing};
    record("audio effect " + file + (loop ? " loop" : "") + optionText("pitch", pitch, 1) +
           optionText("pan", pan, 0) + optionText("gain", gain, 1) + " -> " + std::to_string(id));
    return id;
}

void RecordingAudioPlayer::pauseEffect(EffectId id) {
    setEffectState(id, EffectState::Playing, EffectState::Paused, "pauseEffect");
}

void RecordingAudioPlayer::resumeEffect(EffectId id) {
    setEffectState(id, EffectState::Paused, EffectState::Playing, "resumeEffect");
}

void RecordingAudioPlayer::stopEffect(EffectId id) {
    auto found = effects_.find(id);
    // Unlike pause and resume, a stop applies from any state; an unknown id changes nothing but is
    // still recorded.
    if (found != effects_.end()) found->second.state = EffectState::Stopped;
    record("audio stopEffect " + std::to_string(id));
}

void RecordingAudioPlayer::pauseAllEffects() {
    for (auto& [id, effect] : effects_)
        if (effect.state == EffectState::Playing) effect.state = EffectState::Paused;
    record("audio pauseAllEffects");
}

void RecordingAudioPlayer::resumeAllEffects() {
    for (auto& [id, effect] : effects_)
        if (effect.state == EffectState::Paused) effect.state = EffectState::Playing;
    record("audio resumeAllEffects");
}

void RecordingAudioPlayer::stopAllEffects() {
    // Stopped is final for an id: resumeAllEffects wakes only paused entries.
    for (auto& [id, effect] : effects_) effect.state = EffectState::Stopped;
    record("audio stopAllEffects");
}

RecordingAudioPlayer::EffectState RecordingAudioPlayer::getEffectState(EffectId id) const {
    auto found = effects_.find(id);
    return found == effects_.end() ? EffectState::Unknown : found->second.state;
}

const std::string& RecordingAudioPlayer::getEffectFile(EffectId id) const {
    // The result is a reference, so the answer for an unknown id needs a string that outlives the
    // call.
    static const std::string none;
    auto found = effects_.find(id);
    return found == effects_.end() ? none : found->second.file;
}

std::vector<AudioPlayer::EffectId> RecordingAudioPlayer::getPlayingEffects() const {
    std::vector<EffectId> playing;
    // The map is ordered by id, so the result lists effects in the order they were started.
    for (const auto& [id, effect] : effects_)
        if (effect.state == EffectState::Playing) playing.push_back(id);
    return playing;
}

void RecordingAudioPlayer::record(const std::string& line) {
    // Stored before the listener runs, so a listener that reads getLines already finds the new
    // line.
    lines_.push_back(line);
    if (listener_) listener_(line);
}

// Pausing a stopped effect (or resuming a playing one) changes nothing, as on a real mixer,
// but the call is still recorded.
void RecordingAudioPlayer::setEffectState(EffectId id, EffectState from, EffectState to, const char* verb) {
    auto found = effects_.find(id);
    if (found != effects_.end() && found->second.state == from) found->second.state = to;
    record(std::string("audio ") + verb + " " + std::to_string(id));
}

}  // namespace platform
