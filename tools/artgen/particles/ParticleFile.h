#pragma once
// One particle effect as the particle-designer property list the game loads
// (name + "_android.plist"): the emitter's settings, written as an XML plist.

#include <string>

#include "draw/Color.h"

namespace artgen {

struct ParticleSettings {
    std::string texture;  // picture file of one particle
    int maxParticles = 50;
    double duration = -1;  // seconds; -1 emits until stopped
    double lifespan = 1, lifespanVariance = 0.2;
    double angle = 90, angleVariance = 10;  // degrees, 90 is up
    double speed = 100, speedVariance = 20;
    double gravityX = 0, gravityY = 0;
    double radialAcceleration = 0, tangentialAcceleration = 0;
    Color startColor{1, 1, 1, 1};
    Color startColorVariance{0, 0, 0, 0};
    Color finishColor{1, 1, 1, 0};
    Color finishColorVariance{0, 0, 0, 0};
    double startSize = 32, startSizeVariance = 8;
    double finishSize = 16, finishSizeVariance = 4;
    double rotationStart = 0, rotationStartVariance = 0;
    double rotationEnd = 0, rotationEndVariance = 0;
    double sourceVarianceX = 0, sourceVarianceY = 0;
    bool additive = false;  // glowing sparkles add light; everything else blends normally
};

class ParticleFile {
public:
    // The XML property list for `settings`.
    static std::string plist(const std::string& configName, const ParticleSettings& settings);
};

}  // namespace artgen
