#pragma once
// What a particle-designer property list says about an emitter: rates, life,
// motion, colours, sizes and spin, each with its variance (value ± variance,
// uniformly). Angles in degrees, times in seconds, lengths in the node's units.

#include <string>
#include <vector>

#include "platform/base/Geometry.h"

namespace platform {

class PropertyList;

// Colour channels 0–1, as the files write them.
struct ParticleColor {
    float r = 0, g = 0, b = 0, a = 0;
};

struct ParticleConfig {
    enum class EmitterMode { Gravity, Radius };
    enum class PositionType { Free, Relative, Grouped };
    static constexpr float kDurationInfinity = -1;
    static constexpr float kSizeEqualToStart = -1;  // finish size: keep the start size
    static constexpr int kBlendOne = 1;             // GL_ONE: additive when it is the destination factor
    // More than any real emitter needs; a file asking for more gets this many (its memory is reserved).
    static constexpr int kMostParticles = 10000;
    // Sizes (and their variances) beyond ± this, in node units: twice what real files use. Each
    // particle is drawn as a quad of its size, and one the size of many windows makes every frame slow.
    static constexpr float kLargestSize = 512;
    // Speeds beyond ± this, node units a second: ten window heights.
    static constexpr float kFastestSpeed = 10000;
    // Lifetimes beyond ± this, seconds: real particles live a few.
    static constexpr float kLongestLife = 60;

    // Reads the common keys; absent ones, and numbers that are not finite, are zero (or the neutral
    // value noted beside them). maxParticles is kept within 0 to kMostParticles, sizes, speeds and
    // lifetimes within the limits above; each value so changed adds "KEY VALUE is out of range, USED
    // used" to `outOfRange` when it is given.
    static ParticleConfig fromPropertyList(const PropertyList& dict,
                                           std::vector<std::string>* outOfRange = nullptr);
    // maxParticles / particleLifespan: a full system renews itself once per life. A life of 0 (or
    // less) gives an endless rate: all maxParticles at once, as the format's own players do.
    float emissionRate() const;
    bool isAdditive() const { return blendDestination == kBlendOne; }

    EmitterMode mode = EmitterMode::Gravity;
    PositionType positionType = PositionType::Free;
    int maxParticles = 0;
    float duration = kDurationInfinity;
    float life = 0, lifeVar = 0;
    float angle = 0, angleVar = 0;
    Vec2 sourcePositionVar;

    ParticleColor startColor, startColorVar, endColor, endColorVar;
    float startSize = 0, startSizeVar = 0;
    float endSize = kSizeEqualToStart, endSizeVar = 0;
    float startSpin = 0, startSpinVar = 0, endSpin = 0, endSpinVar = 0;

    // Gravity emitters.
    Vec2 gravity;
    float speed = 0, speedVar = 0;
    float radialAccel = 0, radialAccelVar = 0;
    float tangentialAccel = 0, tangentialAccelVar = 0;

    // Radius emitters: particles circle the emitter, from the start radius to the end radius.
    float startRadius = 0, startRadiusVar = 0;  // maxRadius
    float endRadius = 0, endRadiusVar = 0;      // minRadius
    float rotatePerSecond = 0, rotatePerSecondVar = 0;

    int blendSource = 0;
    int blendDestination = 0;
    std::string textureFileName;
    std::string textureImageData;  // base64 of a gzipped picture; empty for none
};

}  // namespace platform
