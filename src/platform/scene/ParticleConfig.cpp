#include "platform/scene/ParticleConfig.h"

#include "platform/files/PropertyList.h"

namespace platform {

namespace {

float number(const PropertyList& dict, const char* key, float fallback = 0) {
    return static_cast<float>(dict.getNumber(key, fallback));
}

ParticleColor color(const PropertyList& dict, const std::string& prefix) {
    return {number(dict, (prefix + "Red").c_str()), number(dict, (prefix + "Green").c_str()),
            number(dict, (prefix + "Blue").c_str()), number(dict, (prefix + "Alpha").c_str())};
}

}  // namespace

ParticleConfig ParticleConfig::fromPropertyList(const PropertyList& dict) {
    ParticleConfig c;
    c.mode = dict.getInteger("emitterType") == 1 ? EmitterMode::Radius : EmitterMode::Gravity;
    int64_t position = dict.getInteger("positionType");
    c.positionType = position == 1   ? PositionType::Relative
                     : position == 2 ? PositionType::Grouped
                                     : PositionType::Free;
    c.maxParticles = static_cast<int>(std::max<int64_t>(0, dict.getInteger("maxParticles")));
    c.duration = number(dict, "duration", kDurationInfinity);
    c.life = number(dict, "particleLifespan");
    c.lifeVar = number(dict, "particleLifespanVariance");
    c.angle = number(dict, "angle");
    c.angleVar = number(dict, "angleVariance");
    c.sourcePositionVar = {number(dict, "sourcePositionVariancex"), number(dict, "sourcePositionVariancey")};

    c.startColor = color(dict, "startColor");
    c.startColorVar = color(dict, "startColorVariance");
    c.endColor = color(dict, "finishColor");
    c.endColorVar = color(dict, "finishColorVariance");
    c.startSize = number(dict, "startParticleSize");
    c.startSizeVar = number(dict, "startParticleSizeVariance");
    c.endSize = number(dict, "finishParticleSize", kSizeEqualToStart);
    c.endSizeVar = number(dict, "finishParticleSizeVariance");
    c.startSpin = number(dict, "rotationStart");
    c.startSpinVar = number(dict, "rotationStartVariance");
    c.endSpin = number(dict, "rotationEnd");
    c.endSpinVar = number(dict, "rotationEndVariance");

    c.gravity = {number(dict, "gravityx"), number(dict, "gravityy")};
    c.speed = number(dict, "speed");
    c.speedVar = number(dict, "speedVariance");
    c.radialAccel = number(dict, "radialAcceleration");
    c.radialAccelVar = number(dict, "radialAccelVariance");
    c.tangentialAccel = number(dict, "tangentialAcceleration");
    c.tangentialAccelVar = number(dict, "tangentialAccelVariance");

    c.startRadius = number(dict, "maxRadius");
    c.startRadiusVar = number(dict, "maxRadiusVariance");
    c.endRadius = number(dict, "minRadius");
    c.endRadiusVar = number(dict, "minRadiusVariance");
    c.rotatePerSecond = number(dict, "rotatePerSecond");
    c.rotatePerSecondVar = number(dict, "rotatePerSecondVariance");

    c.blendSource = static_cast<int>(dict.getInteger("blendFuncSource"));
    c.blendDestination = static_cast<int>(dict.getInteger("blendFuncDestination"));
    c.textureFileName = dict.getString("textureFileName");
    c.textureImageData = dict.getString("textureImageData");
    return c;
}

float ParticleConfig::emissionRate() const { return life > 0 ? static_cast<float>(maxParticles) / life : 0; }

}  // namespace platform
