#include "game/robustness/StageLeftovers.h"

#include "game/core/GameCoreLayer.h"
#include "game/core/GameEffectLayer.h"
#include "host/headless/SceneDump.h"
#include "platform/audio/RecordingAudioPlayer.h"
#include "support/GameHarness.h"

namespace gametest {

namespace {

// The stage controller in the stage layer now, or null (under the curtain, between two stages).
const platform::Node* currentStage() {
    game::GameCoreLayer* core = game::GameCoreLayer::getInstance();
    platform::Node* stage = core->getUINode();
    return stage && stage->getParent() == core ? stage : nullptr;
}

}  // namespace

std::string StageLeftovers::observe() {
    const platform::Node* now = currentStage();
    // Sounds of the frame a stage went in belong to it; those of its first frame to the new one.
    if (now || stage_) noteNewLoops();
    linesRead_ = game_.audioLines().size();
    std::string broken;
    if (stage_ && now != stage_) {
        broken = leftBehind();
        loops_.clear();
    }
    stage_ = now;
    return broken;
}

void StageLeftovers::noteNewLoops() {
    const std::vector<std::string>& lines = game_.audioLines();
    if (linesRead_ > lines.size()) linesRead_ = 0;  // the records were cleared
    for (std::size_t i = linesRead_; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::size_t arrow = line.rfind(" -> ");
        if (!line.starts_with("audio effect ") || line.find(" loop") == std::string::npos ||
            arrow == std::string::npos)
            continue;
        loops_.push_back(static_cast<platform::AudioPlayer::EffectId>(std::stoul(line.substr(arrow + 4))));
    }
}

std::string StageLeftovers::leftBehind() const {
    game::GameEffectLayer* effects = game::GameEffectLayer::getInstance();
    if (!effects->getChildren().empty()) {
        return "a " + host::SceneDump::className(*effects->getChildren().front()) +
               " stays on the effect layer after its stage went (" +
               std::to_string(effects->getChildrenCount()) + " nodes)";
    }
    auto& audio = game_.audio();
    for (platform::AudioPlayer::EffectId id : loops_) {
        if (audio.getEffectState(id) != platform::RecordingAudioPlayer::EffectState::Stopped)
            return "the looping sound " + audio.getEffectFile(id) + " outlives the stage that started it";
    }
    return {};
}

}  // namespace gametest
