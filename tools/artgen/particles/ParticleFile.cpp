/*
 * Writes particle settings as an XML property list by collecting key and value pairs as text and
 * then printing them in one loop. Numbers pass through real, so they share one format, and colours
 * are split into four keys by addColor. The few entries that are not reals are written by hand
 * around that loop.
 */
#include "particles/ParticleFile.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace artgen {
namespace {

// Fixed precision so the bytes never depend on the platform's float printing.
std::string real(double value) {
    char buffer[64];
    // Always four decimals, also for whole numbers: 40 becomes "40.0000" and -1 becomes "-1.0000".
    std::snprintf(buffer, sizeof buffer, "%.4f", value);
    return buffer;
}

void addColor(std::vector<std::pair<std::string, std::string>>& keys, const std::string& prefix,
              const Color& c) {
    // One colour becomes four keys: the prefix "startColor" gives startColorAlpha, startColorBlue,
    // startColorGreen and startColorRed. The prefix must match the key the reader expects, letter
    // for letter.
    keys.push_back({prefix + "Alpha", real(c.a)});
    keys.push_back({prefix + "Blue", real(c.b)});
    keys.push_back({prefix + "Green", real(c.g)});
    keys.push_back({prefix + "Red", real(c.r)});
}

}  // namespace

std::string ParticleFile::plist(const std::string& configName, const ParticleSettings& s) {
    std::vector<std::pair<std::string, std::string>> reals = {
        {"angle", real(s.angle)},
        {"angleVariance", real(s.angleVariance)},
        {"blendFuncDestination", real(s.additive ? 1 : 771)},
        {"blendFuncSource", real(770)},
        {"duration", real(s.duration)},
        {"emitterType", real(0)},
    };
    addColor(reals, "finishColor", s.finishColor);
    addColor(reals, "finishColorVariance", s.finishColorVariance);
    // A second list, because the finish colours have to be appended between the two to keep the
    // keys in order. ParticleSettings has no fields for the radius, radial variance and per-second
    // rotation entries, so they are written as fixed zeros.
    std::vector<std::pair<std::string, std::string>> more = {
        {"finishParticleSize", real(s.finishSize)},
        {"finishParticleSizeVariance", real(s.finishSizeVariance)},
        {"gravityx", real(s.gravityX)},
        {"gravityy", real(s.gravityY)},
        {"maxParticles", real(s.maxParticles)},
        {"maxRadius", real(0)},
        {"maxRadiusVariance", real(0)},
        {"minRadius", real(0)},
        {"minRadiusVariance", real(0)},
        {"particleLifespan", real(s.lifespan)},
        {"particleLifespanVariance", real(s.lifespanVariance)},
        {"radialAccelVariance", real(0)},
        {"radialAcceleration", real(s.radialAcceleration)},
        {"rotatePerSecond", real(0)},
        {"rotatePerSecondVariance", real(0)},
        {"rotationEnd", real(s.rotationEnd)},
        {"rotationEndVariance", real(s.rotationEndVariance)},
        {"rotationStart", real(s.rotationStart)},
        {"rotationStartVariance", real(s.rotationStartVariance)},
        {"sourcePositionVariancex", real(s.sourceVarianceX)},
        {"sourcePositionVariancey", real(s.sourceVarianceY)},
        {"sourcePositionx", real(0)},
        {"sourcePositiony", real(0)},
        {"speed", real(s.speed)},
        {"speedVariance", real(s.speedVariance)},
    };
    reals.insert(reals.end(), more.begin(), more.end());
    addColor(reals, "startColor", s.startColor);
    addColor(reals, "startColorVariance", s.startColorVariance);
    reals.push_back({"startParticleSize", real(s.startSize)});
    reals.push_back({"startParticleSizeVariance", real(s.startSizeVariance)});
    reals.push_back({"tangentialAccelVariance", real(0)});
    reals.push_back({"tangentialAcceleration", real(s.tangentialAcceleration)});

    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n";
    out += "\t<key>absolutePosition</key>\n\t<false/>\n";
    out += "\t<key>configName</key>\n\t<string>" + configName + "</string>\n";
    // Each pair is written as a real, including counts such as maxParticles; a value that needs
    // another type has to be added outside this loop.
    for (const auto& [key, value] : reals) out += "\t<key>" + key + "</key>\n\t<real>" + value + "</real>\n";
    out += "\t<key>positionType</key>\n\t<integer>0</integer>\n";
    out += "\t<key>textureFileName</key>\n\t<string>" + s.texture + "</string>\n";
    out += "\t<key>yCoordFlipped</key>\n\t<integer>1</integer>\n";
    out += "</dict>\n</plist>\n";
    return out;
}

}  // namespace artgen
