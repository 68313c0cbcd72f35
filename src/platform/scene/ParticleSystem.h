#pragma once
// A node that emits particles as a particle-designer property list describes
// them (gravity and radius emitters, see ParticleConfig) and draws each one as
// a rotated, tinted quad of its texture. Random values come from the game's
// shared Random48, so a seeded run repeats exactly.

#include <string>
#include <vector>

#include "platform/base/RefPtr.h"
#include "platform/image/Texture.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"
#include "platform/scene/ParticleConfig.h"

namespace platform {

class PropertyList;

class ParticleSystem : public Node {
public:
    using PositionType = ParticleConfig::PositionType;
    using EmitterMode = ParticleConfig::EmitterMode;

    // From a property list (bare names through the asset root). Its texture is `textureFileName`,
    // in the asset root or beside the file, else the embedded `textureImageData`.
    // Null and one log line when the file is missing or is no particle description.
    static ParticleSystem* create(const std::string& plistFile);
    // The same from a property list already read; `plistFile` names it in log lines, and a texture
    // file is looked for beside it.
    static ParticleSystem* createWithPropertyList(const PropertyList& dict, const std::string& plistFile);
    // From a description already read; `texture` may be null (nothing is drawn until one is set).
    static ParticleSystem* createWithConfig(const ParticleConfig& config, Texture* texture);

    // --- emission (starts active; time counts while the node is in the running scene)
    // No new particles; those alive finish their life. The system stays where it is.
    void stopSystem();
    // Emits afresh: the alive particles go and the duration starts over.
    void resetSystem();
    bool isActive() const { return active_; }
    std::size_t getParticleCount() const { return particles_.size(); }
    int getTotalParticles() const { return config_.maxParticles; }
    float getEmissionRate() const { return emissionRate_; }  // particles per second
    void setEmissionRate(float perSecond) { emissionRate_ = perSecond; }
    float getDuration() const { return config_.duration; }  // seconds; -1 endless
    void setDuration(float seconds) { config_.duration = seconds; }
    // Removes the system from its parent once it is stopped and its last particle is gone.
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
    void setAutoRemoveOnFinish(bool remove) { autoRemoveOnFinish_ = remove; }
    // Free: particles stay where they were emitted in the world when the emitter or its parents
    // move. Relative: they follow the emitter's parent but not the emitter. Grouped: they follow it.
    PositionType getPositionType() const { return config_.positionType; }
    void setPositionType(PositionType type) { config_.positionType = type; }
    EmitterMode getEmitterMode() const { return config_.mode; }
    const ParticleConfig& getConfig() const { return config_; }

    // --- look of particles emitted from now on (node units)
    float getStartSize() const { return config_.startSize; }
    void setStartSize(float size) { config_.startSize = size; }
    float getStartSizeVar() const { return config_.startSizeVar; }
    void setStartSizeVar(float variance) { config_.startSizeVar = variance; }
    float getEndSize() const { return config_.endSize; }
    void setEndSize(float size) { config_.endSize = size; }
    Texture* getTexture() const { return texture_.get(); }
    void setTexture(Texture* texture) { texture_ = texture; }
    BlendMode getBlendMode() const { return blend_; }
    void setBlendMode(BlendMode blend) { blend_ = blend; }

    // --- node hooks
    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToTarget, uint8_t opacity,
              const Color3B& color) override;
    std::string getPictureName() const override;

protected:
    ParticleSystem() = default;

private:
    template <typename T, typename... Args>
    friend T* createAutoreleased(Args&&... args);

    struct Particle {
        Vec2 origin;  // the emitter where it was born, in the space its position type uses
        Vec2 offset;  // from the origin, node units
        ParticleColor color, deltaColor;
        float size = 0, deltaSize = 0;
        float rotation = 0, deltaRotation = 0;  // degrees, clockwise
        float timeToLive = 0;
        // gravity emitters
        Vec2 velocity;
        float radialAccel = 0, tangentialAccel = 0;
        // radius emitters: the offset circles `center` (where it was born, beside the origin)
        Vec2 center;
        float angle = 0, radiansPerSecond = 0;  // radians
        float radius = 0, deltaRadius = 0;
    };

    void emit(float dt);
    void addParticle();
    void initMotion(Particle& particle, float directionRadians);
    void advance(Particle& particle, float dt) const;
    // Where the emitter is now, in the space of the position type.
    Vec2 currentOrigin() const;
    // The transform from the position type's space into the node's own space.
    AffineTransform originToNode() const;
    void drawParticle(Renderer& renderer, const Particle& particle, Vec2 center,
                      const AffineTransform& nodeToTarget, uint8_t opacity, const Color3B& color) const;

    ParticleConfig config_;
    std::vector<Particle> particles_;
    RefPtr<Texture> texture_;
    BlendMode blend_ = BlendMode::Alpha;
    float emissionRate_ = 0;
    bool active_ = true;
    bool autoRemoveOnFinish_ = false;
    double elapsed_ = 0;      // seconds emitting, for the duration
    double emitCounter_ = 0;  // seconds of emission not yet turned into particles
};

}  // namespace platform
