/*
 * Fills a ParticleConfig from a parsed property list by walking tables that pair key names with
 * member pointers, so a new plain key needs a table row and no new code. Each number first passes
 * through number(), which swaps a value no float can hold for its fallback; the plain keys and
 * maxParticles are then clamped, and each change is reported to the caller. Points and colours are
 * not clamped here. emissionRate() works later from the stored fields alone.
 */
#include "platform/scene/ParticleConfig.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <utility>

#include "platform/files/PropertyList.h"

namespace platform {

namespace {

using Config = ParticleConfig;

// As a limit, infinity turns the clamp into a no-op for finite values, so limited and unlimited
// keys share one loop.
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

// The plain number keys, with the value an absent key leaves and the largest magnitude kept.
struct NumberKey {
    const char* key;
    float Config::*field;
    float fallback = 0;
    float most = kUnlimited;
};

// A row that gives only key and field falls back to 0 and has no limit. The -1 that marks "finish
// size equals start size" must stay inside ± kLargestSize, because fallbacks are clamped like
// values read from the list.
const NumberKey kNumberKeys[] = {
    {"duration", &Config::duration, Config::kDurationInfinity},
    {"particleLifespan", &Config::life, 0, Config::kLongestLife},
    {"particleLifespanVariance", &Config::lifeVar, 0, Config::kLongestLife},
    {"angle", &Config::angle},
    {"angleVariance", &Config::angleVar},
    {"startParticleSize", &Config::startSize, 0, Config::kLargestSize},
    {"startParticleSizeVariance", &Config::startSizeVar, 0, Config::kLargestSize},
    {"finishParticleSize", &Config::endSize, Config::kSizeEqualToStart, Config::kLargestSize},
    {"finishParticleSizeVariance", &Config::endSizeVar, 0, Config::kLargestSize},
    {"rotationStart", &Config::startSpin},
    {"rotationStartVariance", &Config::startSpinVar},
    {"rotationEnd", &Config::endSpin},
    {"rotationEndVariance", &Config::endSpinVar},
    {"speed", &Config::speed, 0, Config::kFastestSpeed},
    {"speedVariance", &Config::speedVar, 0, Config::kFastestSpeed},
    {"radialAcceleration", &Config::radialAccel},
    {"radialAccelVariance", &Config::radialAccelVar},
    {"tangentialAcceleration", &Config::tangentialAccel},
    {"tangentialAccelVariance", &Config::tangentialAccelVar},
    {"maxRadius", &Config::startRadius},
    {"maxRadiusVariance", &Config::startRadiusVar},
    {"minRadius", &Config::endRadius},
    {"minRadiusVariance", &Config::endRadiusVar},
    {"rotatePerSecond", &Config::rotatePerSecond},
    {"rotatePerSecondVariance", &Config::rotatePerSecondVar},
};

// Points written as two keys, PREFIX + "x" and PREFIX + "y".
const std::pair<const char*, Vec2 Config::*> kPointKeys[] = {
    {"sourcePositionVariance", &Config::sourcePositionVar},
    {"gravity", &Config::gravity},
};

// Colours written as four keys, PREFIX + "Red", "Green", "Blue" and "Alpha".
const std::pair<const char*, ParticleColor Config::*> kColorKeys[] = {
    {"startColor", &Config::startColor},
    {"startColorVariance", &Config::startColorVar},
    {"finishColor", &Config::endColor},
    {"finishColorVariance", &Config::endColorVar},
};

// The finite test is made on the float, not the double: 1e39 is a valid double but becomes
// infinite as a float, and then the fallback is used.
float number(const PropertyList& dict, const std::string& key, float fallback = 0) {
    const double value = dict.getNumber(key, fallback);
    return std::isfinite(static_cast<float>(value)) ? static_cast<float>(value) : fallback;
}

// `value` kept within `low` to `high`; a value so changed is noted in `outOfRange`, if given.
template <typename T>
T withinRange(const char* key, T value, T low, T high, std::vector<std::string>* outOfRange) {
    // Needs low <= high. A startParticleSize of 600 is kept as 512 and noted as "startParticleSize
    // 600 is out of range, 512 used".
    const T kept = std::clamp(value, low, high);
    if (kept != value && outOfRange) {
        char text[160];
        std::snprintf(text, sizeof text, "%s %g is out of range, %g used", key, static_cast<double>(value),
                      static_cast<double>(kept));
        outOfRange->push_back(text);
    }
    return kept;
}

}  // namespace

ParticleConfig ParticleConfig::fromPropertyList(const PropertyList& dict,
                                                std::vector<std::string>* outOfRange) {
    ParticleConfig c;
    // Only 1 selects Radius; any other number means Gravity.
    c.mode = dict.getInteger("emitterType") == 1 ? EmitterMode::Radius : EmitterMode::Gravity;
    int64_t position = dict.getInteger("positionType");
    c.positionType = position == 1   ? PositionType::Relative
                     : position == 2 ? PositionType::Grouped
                                     : PositionType::Free;
    // Clamped as 64 bits before the cast to int. Narrowed first, 4294967297 would turn into 1;
    // this way it becomes kMostParticles, and a negative count becomes 0.
    c.maxParticles = static_cast<int>(
        withinRange<int64_t>("maxParticles", dict.getInteger("maxParticles"), 0, kMostParticles, outOfRange));
    for (const NumberKey& entry : kNumberKeys) {
        c.*entry.field = withinRange(entry.key, number(dict, entry.key, entry.fallback), -entry.most,
                                     entry.most, outOfRange);
    }
    for (const auto& [prefix, field] : kPointKeys) {
        c.*field = {number(dict, std::string(prefix) + "x"), number(dict, std::string(prefix) + "y")};
    }
    // Channels may lie outside 0–1 here; ParticleSystem clamps them once the variance has been
    // added.
    for (const auto& [prefix, field] : kColorKeys) {
        const std::string name(prefix);
        c.*field = {number(dict, name + "Red"), number(dict, name + "Green"), number(dict, name + "Blue"),
                    number(dict, name + "Alpha")};
    }
    c.blendSource = static_cast<int>(dict.getInteger("blendFuncSource"));
    c.blendDestination = static_cast<int>(dict.getInteger("blendFuncDestination"));
    c.textureFileName = dict.getString("textureFileName");
    c.textureImageData = dict.getString("textureImageData");
    return c;
}

float ParticleConfig::emissionRate() const {
    // Tested before the life, so a system with no particles and no life has rate 0 rather than an
    // endless one. With 100 particles and a life of 4 seconds the rate is 25 a second.
    if (maxParticles <= 0) return 0;
    // maxParticles / 0 is endless: a particle of no life is replaced at once, so the whole budget is
    // emitted in the first frame (each particle living max(0, life ± variance)) and kept full.
    return life > 0 ? static_cast<float>(maxParticles) / life : std::numeric_limits<float>::infinity();
}

}  // namespace platform
