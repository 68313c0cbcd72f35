/*
 * Builds a particle node from a property list, then simulates and draws its particles. The create
 * functions narrow down to createWithConfig, with the texture found on the way. Each update emits,
 * ages and erases particles in that order, and draw turns the survivors into quads. A particle's
 * place is split in two: an origin fixed at birth in the space of the position type, and an offset
 * in node units that the motion changes; draw joins them again. Random numbers come from one
 * shared generator, so adding, dropping or reordering a draw changes every later value of a seeded
 * run.
 */
#include "platform/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "platform/base/Log.h"
#include "platform/base/Random48.h"
#include "platform/files/AssetPath.h"
#include "platform/files/Base64.h"
#include "platform/files/Gzip.h"
#include "platform/files/PropertyList.h"
#include "platform/image/Image.h"
#include "platform/image/ImageDecoder.h"
#include "platform/image/Texture.h"
#include "platform/image/TextureCache.h"

namespace platform {

namespace {

// An embedded texture unpacks to at most this (the largest picture decoded, stored without compression).
constexpr std::size_t kLargestPackedTexture = ImageDecoder::kMostPixels * 4 + 1024 * 1024;

// Slack for emission times summed from float frame times.
constexpr double kEmitSlack = 1e-6;

// Uniform in [-1, 1), from the game's shared generator.
float randomMinus1To1() { return static_cast<float>(Random48::shared().next()) / 1073741824.0f - 1.0f; }

// A value of 2 with variance 0.5 gives 1.5 to 2.5. One random number is used up even when the
// variance is 0.
float varied(float value, float variance) { return value + variance * randomMinus1To1(); }

float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

float clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// The braces guarantee that the channels draw their random numbers in the order red, green, blue,
// alpha; plain function arguments would not. Clamping comes after the variance, so 0.9 + 0.3 ends
// as 1.
ParticleColor variedColor(const ParticleColor& value, const ParticleColor& variance) {
    return {clamp01(varied(value.r, variance.r)), clamp01(varied(value.g, variance.g)),
            clamp01(varied(value.b, variance.b)), clamp01(varied(value.a, variance.a))};
}

// Change per second that leads from one colour to the other; `seconds` must not be 0. From 1 to 0
// over 2 seconds is -0.5.
ParticleColor colorStep(const ParticleColor& from, const ParticleColor& to, float seconds) {
    return {(to.r - from.r) / seconds, (to.g - from.g) / seconds, (to.b - from.b) / seconds,
            (to.a - from.a) / seconds};
}

bool isFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// `scale` is the tint or opacity as a byte, so one product both tints and converts: 0.5 with scale
// 255 gives 128, with scale 100 it gives 50.
uint8_t toByte(float unit, uint8_t scale) { return static_cast<uint8_t>(std::lround(clamp01(unit) * scale)); }

// --- the texture: a picture file, or the picture packed into the file itself

Texture* textureFromFile(const std::string& name, const std::string& plistFile) {
    // Returns null without a log line, because loadTexture may still find an embedded picture.
    if (name.empty()) return nullptr;
    if (AssetPath::exists(name)) return TextureCache::getInstance().addImage(name);
    std::filesystem::path beside = std::filesystem::path(AssetPath::fullPath(plistFile)).parent_path() / name;
    if (AssetPath::exists(beside.string())) return TextureCache::getInstance().addImage(beside.string());
    return nullptr;
}

// Recognises gzip and zlib data by their first bytes. PNG and JPEG data start differently, so a
// picture embedded without compression goes straight to the decoder.
bool looksPacked(const std::vector<uint8_t>& bytes) {
    bool gzip = bytes.size() > 2 && bytes[0] == 0x1f && bytes[1] == 0x8b;
    bool zlib = bytes.size() > 2 && bytes[0] == 0x78;
    return gzip || zlib;
}

Texture* textureFromData(const ParticleConfig& config, const std::string& plistFile) {
    // Keyed by the particle file too: designers leave the same default texture name in many files.
    std::string key = plistFile + "#" + config.textureFileName;
    TextureCache& cache = TextureCache::getInstance();
    // A hit skips decoding, unpacking and a second texture when several emitters use the same
    // particle file.
    if (Texture* cached = cache.getTextureForKey(key)) return cached;
    std::vector<uint8_t> bytes;
    if (!decodeBase64(config.textureImageData, bytes)) {
        log("PARTICLE: %s: the embedded texture is not base64", plistFile.c_str());
        return nullptr;
    }
    if (looksPacked(bytes)) {
        std::vector<uint8_t> unpacked;
        std::string reason;
        if (!inflateGzip(bytes, unpacked, reason, kLargestPackedTexture)) {
            log("PARTICLE: %s: cannot unpack the embedded texture: %s", plistFile.c_str(), reason.c_str());
            return nullptr;
        }
        bytes.swap(unpacked);
    }
    RefPtr<Image> image(Image::create());
    // The image decoder names the file in its own log line.
    if (!image->initWithEncodedData(bytes.data(), bytes.size(), plistFile + " (embedded texture)"))
        return nullptr;
    // Kept on the CPU side as well: made from the particle file's bytes, it has no picture file to
    // be decoded again from should another renderer take it over (and it is small).
    Texture* texture = Texture::createWithImage(image.get(), Texture::CpuCopy::Keep, key);
    cache.addTexture(key, texture);
    return texture;
}

// The picture file wins over the embedded one. The log line here covers only the case with
// neither; textureFromData reports its own failures.
Texture* loadTexture(const ParticleConfig& config, const std::string& plistFile) {
    if (Texture* texture = textureFromFile(config.textureFileName, plistFile)) return texture;
    if (!config.textureImageData.empty()) return textureFromData(config, plistFile);
    log("PARTICLE: %s: cannot find texture %s", plistFile.c_str(),
        config.textureFileName.empty() ? "(none named)" : config.textureFileName.c_str());
    return nullptr;
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    PropertyList dict;
    std::string reason;
    if (!PropertyList::load(plistFile, dict, reason)) {
        log("PARTICLE: cannot read %s: %s", plistFile.c_str(), reason.c_str());
        return nullptr;
    }
    return createWithPropertyList(dict, plistFile);
}

ParticleSystem* ParticleSystem::createWithPropertyList(const PropertyList& dict,
                                                       const std::string& plistFile) {
    // Without this test a list of another kind would read as maxParticles 0 and yield a node that
    // silently emits nothing. A maxParticles of 0 that is really written still passes.
    if (!dict.isDict() || !dict.find("maxParticles") || !dict.find("maxParticles")->isNumber()) {
        log("PARTICLE: cannot read %s: not a particle description (no maxParticles)", plistFile.c_str());
        return nullptr;
    }
    // A life of 0 has a meaning (all particles at once); one that is no number a float holds has none.
    if (const PropertyList* life = dict.find("particleLifespan");
        life && life->isNumber() && !std::isfinite(static_cast<float>(life->asNumber()))) {
        log("PARTICLE: cannot read %s: particleLifespan %g is not a finite number", plistFile.c_str(),
            life->asNumber());
        return nullptr;
    }
    std::vector<std::string> outOfRange;
    ParticleConfig config = ParticleConfig::fromPropertyList(dict, &outOfRange);
    if (!outOfRange.empty()) {
        std::string fields;
        for (const std::string& field : outOfRange) fields += (fields.empty() ? "" : "; ") + field;
        log("PARTICLE: %s: %s", plistFile.c_str(), fields.c_str());
    }
    // A missing texture does not fail the creation: the system emits and ages particles but draws
    // nothing until setTexture supplies one.
    return createWithConfig(config, loadTexture(config, plistFile));
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config, Texture* texture) {
    ParticleSystem* system = createAutoreleased<ParticleSystem>();
    if (!system) return nullptr;
    system->config_ = config;
    // Worked out once and held apart from the config, so setEmissionRate can replace it without
    // touching life or maxParticles.
    system->emissionRate_ = config.emissionRate();
    system->texture_ = texture;
    system->blend_ = config.isAdditive() ? BlendMode::Additive : BlendMode::Alpha;
    // Reserves the whole budget now; emit never goes beyond maxParticles, so adding particles does
    // not reallocate the vector.
    system->particles_.reserve(static_cast<std::size_t>(config.maxParticles));
    return system;
}

// Also called by emit when the duration runs out. Only resetSystem makes the system active again,
// and the time saved towards the next particle is dropped.
void ParticleSystem::stopSystem() {
    active_ = false;
    emitCounter_ = 0;
}

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    // Clearing keeps the vector's capacity, so the memory reserved at creation serves the next run
    // too.
    particles_.clear();
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// Emission comes before ageing, so a newborn ages by the full dt in its first frame, and one whose
// life is no longer than dt is erased before it is drawn.
void ParticleSystem::update(float dt) {
    if (active_) emit(dt);
    for (Particle& particle : particles_) advance(particle, dt);
    std::erase_if(particles_, [](const Particle& particle) { return particle.timeToLive <= 0; });
    // Must stay the last statement: leaving the parent may release the last reference to this
    // node, so no member may be touched afterwards.
    if (!active_ && particles_.empty() && autoRemoveOnFinish_ && getParent()) removeFromParent();
}

// Turns elapsed time into whole particles and carries the rest over. At 25 a second the interval
// is 0.04, so a dt of 0.1 emits two and leaves 0.02 for the next frame. An endless rate makes the
// interval 0, and then only room() ends the loop. The slack lets a sum such as 0.0399999 count as
// a full interval.
void ParticleSystem::emit(float dt) {
    auto room = [this] { return particles_.size() < static_cast<std::size_t>(config_.maxParticles); };
    if (emissionRate_ > 0) {
        double interval = 1.0 / emissionRate_;
        // A full system saves no time up, so it does not burst when particles die.
        if (room()) emitCounter_ += dt;
        while (room() && emitCounter_ + kEmitSlack >= interval) {
            addParticle();
            emitCounter_ -= interval;
        }
    }
    elapsed_ += dt;
    // A negative duration never ends. The test follows the emission, so even a duration of 0 emits
    // during its first update.
    if (config_.duration >= 0 && elapsed_ > config_.duration + kEmitSlack) stopSystem();
}

// Settles everything random about a particle at birth; advance then only applies fixed rates,
// apart from the accelerations that depend on its place. The time to live comes first because the
// rates are divided by it.
void ParticleSystem::addParticle() {
    const ParticleConfig& c = config_;
    Particle p;
    p.timeToLive = std::max(0.0f, varied(c.life, c.lifeVar));
    // Changes are per second of the particle's life; one that is born dead changes nothing.
    float life = p.timeToLive > 0 ? p.timeToLive : 1;
    p.origin = currentOrigin();
    p.offset = {c.sourcePositionVar.x * randomMinus1To1(), c.sourcePositionVar.y * randomMinus1To1()};

    p.color = variedColor(c.startColor, c.startColorVar);
    p.deltaColor = colorStep(p.color, variedColor(c.endColor, c.endColorVar), life);
    p.size = std::max(0.0f, varied(c.startSize, c.startSizeVar));
    // The sentinel copies this particle's own varied start size, so deltaSize becomes 0 and the
    // size stays constant. It also skips the random draw for the end size.
    float endSize = c.endSize == ParticleConfig::kSizeEqualToStart
                        ? p.size
                        : std::max(0.0f, varied(c.endSize, c.endSizeVar));
    p.deltaSize = (endSize - p.size) / life;
    p.rotation = varied(c.startSpin, c.startSpinVar);
    // Measured from the rotation already varied above, so the particle reaches its end spin just
    // as its life runs out.
    p.deltaRotation = (varied(c.endSpin, c.endSpinVar) - p.rotation) / life;

    initMotion(p, radians(varied(c.angle, c.angleVar)));
    particles_.push_back(p);
}

// Expects timeToLive and offset to be set already. Gravity emitters get a starting velocity along
// the heading; radius emitters keep the birth offset as the centre of their circle and move the
// offset out onto it.
void ParticleSystem::initMotion(Particle& p, float direction) {
    const ParticleConfig& c = config_;
    Vec2 heading(std::cos(direction), std::sin(direction));
    if (c.mode == EmitterMode::Gravity) {
        p.velocity = heading * varied(c.speed, c.speedVar);
        p.radialAccel = varied(c.radialAccel, c.radialAccelVar);
        p.tangentialAccel = varied(c.tangentialAccel, c.tangentialAccelVar);
        return;
    }
    float life = p.timeToLive > 0 ? p.timeToLive : 1;
    p.center = p.offset;
    p.angle = direction;
    p.radius = varied(c.startRadius, c.startRadiusVar);
    // With a start radius of 100, an end radius of 0 and a life of 4 seconds, this is -25 a
    // second, a spiral inwards.
    p.deltaRadius = (varied(c.endRadius, c.endRadiusVar) - p.radius) / life;
    p.radiansPerSecond = radians(varied(c.rotatePerSecond, c.rotatePerSecondVar));
    p.offset = p.center + heading * p.radius;
}

void ParticleSystem::advance(Particle& p, float dt) const {
    p.timeToLive -= dt;
    // update erases the particle right after this pass, so the rest of its state no longer
    // matters.
    if (p.timeToLive <= 0) return;
    if (config_.mode == EmitterMode::Gravity) {
        float distance = p.offset.length();
        // A particle exactly on its origin has no outward direction; the zero vector avoids
        // dividing by zero and leaves gravity alone to act.
        Vec2 radial = distance > 0 ? p.offset / distance : Vec2();
        // The outward direction turned a quarter counterclockwise: (1, 0) becomes (0, 1).
        Vec2 tangential(-radial.y, radial.x);
        Vec2 acceleration = radial * p.radialAccel + tangential * p.tangentialAccel + config_.gravity;
        // Velocity changes first and the offset uses the new value. From rest, a gravity of -100
        // and a dt of 0.1 give velocity -10 and a move of -1.
        p.velocity += acceleration * dt;
        p.offset += p.velocity * dt;
    } else {
        p.angle += p.radiansPerSecond * dt;
        p.radius += p.deltaRadius * dt;
        // Rebuilt from angle and radius each time instead of adding steps, so rounding cannot push
        // the particle off its circle.
        p.offset = p.center + Vec2(std::cos(p.angle), std::sin(p.angle)) * p.radius;
    }
    // Rounding may carry a channel slightly past 0 or 1; toByte clamps it when drawing.
    p.color = {p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt,
               p.color.b + p.deltaColor.b * dt, p.color.a + p.deltaColor.a * dt};
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
    // Enormous keys can fling a particle beyond any number; it can never be drawn again, so it dies.
    if (!isFinite(p.offset) || !std::isfinite(p.size) || !std::isfinite(p.rotation)) p.timeToLive = 0;
}

// The space chosen for each position type must match the one originToNode maps from, or particles
// would be drawn away from where they were born.
Vec2 ParticleSystem::currentOrigin() const {
    switch (config_.positionType) {
        case PositionType::Free:
            return convertToWorldSpace(Vec2());
        case PositionType::Relative:
            return getNodeToParentTransform().apply(Vec2());
        case PositionType::Grouped:
            break;
    }
    return Vec2();
}

// Undoes the emitter's movement since a particle's birth. If a Free emitter moves from x 100 to x
// 130, an origin of 100 maps to -30 in the node's space, so it still shows at 100 in the world. A
// Grouped origin is zero in the node's own space and needs no mapping.
AffineTransform ParticleSystem::originToNode() const {
    switch (config_.positionType) {
        case PositionType::Free:
            return getWorldToNodeTransform();
        case PositionType::Relative:
            return getParentToNodeTransform();
        case PositionType::Grouped:
            break;
    }
    return AffineTransform::identity();
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToTarget, uint8_t opacity,
                          const Color3B& color) {
    // A system squeezed to nothing shows nothing (and its space cannot be mapped back into).
    if (!texture_ || particles_.empty() || !nodeToTarget.isInvertible()) return;
    // The same for all particles, so it is computed once per draw. Only the origin goes through
    // it; the offset is already in node units.
    AffineTransform toNode = originToNode();
    for (const Particle& particle : particles_) {
        Vec2 center = toNode.apply(particle.origin) + particle.offset;
        drawParticle(renderer, particle, center, nodeToTarget, opacity, color);
    }
}

// Turns the quad about the particle's centre in node space, then maps each corner to the target,
// so the node's own scale and rotation apply to it too. Relies on draw having checked that there
// is a texture.
void ParticleSystem::drawParticle(Renderer& renderer, const Particle& p, Vec2 center,
                                  const AffineTransform& nodeToTarget, uint8_t opacity,
                                  const Color3B& color) const {
    float half = p.size / 2;
    // Clockwise on screen is a negative angle in y-up space.
    float turn = -radians(p.rotation);
    float cosine = std::cos(turn), sine = std::sin(turn);
    auto corner = [&](float x, float y) {
        return nodeToTarget.apply(center + Vec2(x * cosine - y * sine, x * sine + y * cosine));
    };
    DrawCommand command;
    command.texture = texture_.get();
    // Corner order is bottom left, bottom right, top left, top right in y-up space.
    command.corners[0] = corner(-half, -half);
    command.corners[1] = corner(half, -half);
    command.corners[2] = corner(-half, half);
    command.corners[3] = corner(half, half);
    // Beyond any number on the target (a huge particle on a scaled node): nothing a renderer can draw.
    for (const Vec2& at : command.corners) {
        if (!isFinite(at)) return;
    }
    command.textureRect = Rect(Vec2(), texture_->getContentSize());
    command.color = {toByte(p.color.r, color.r), toByte(p.color.g, color.g), toByte(p.color.b, color.b),
                     toByte(p.color.a, opacity)};
    command.blend = blend_;
    renderer.draw(command);
}

std::string ParticleSystem::getPictureName() const {
    return texture_ ? texture_->getFileName() : std::string();
}

}  // namespace platform
