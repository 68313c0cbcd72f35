#pragma once
// A flip-book for a sprite: picture file names shown in turn, each for the same time.

#include <string>
#include <vector>

#include "platform/base/Ref.h"

namespace platform {

class Animation : public Ref {
public:
    // Pictures are looked up through the texture cache when shown.
    static Animation* create(std::vector<std::string> pictures, float secondsPerFrame);

    void addFrame(const std::string& picture) { pictures_.push_back(picture); }
    const std::vector<std::string>& getFrames() const { return pictures_; }
    float getDelayPerUnit() const { return secondsPerFrame_; }
    float getDuration() const { return secondsPerFrame_ * static_cast<float>(pictures_.size()); }

private:
    Animation(std::vector<std::string> pictures, float secondsPerFrame)
        : pictures_(std::move(pictures)), secondsPerFrame_(secondsPerFrame) {}

    std::vector<std::string> pictures_;
    float secondsPerFrame_;
};

}  // namespace platform
