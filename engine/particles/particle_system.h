#pragma once

#include <optional>
#include <vector>

#include "engine/base/random.h"
#include "engine/particles/particle.h"
#include "engine/particles/particle_def.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

class Collider;

struct ParticleCollision {
    Ref<Collider> collider;  ///< Empty when it reached its system's target.
    Vec3 point;
    Vec3 velocity;
};

/// A component beside a ParticleSystem derives from this to hear of each particle that hits something.
class ParticleListener {
public:
    virtual void OnParticleCollision(const ParticleCollision& collision) = 0;

protected:
    ~ParticleListener() = default;
};

/// Emits and moves particles. Cameras draw them, unless a ParticleGraphic beside it puts them in the interface.
class ParticleSystem final : public Component {
public:
    struct Burst {
        static void Describe(Schema<Burst>& schema);

        float time = 0;
        int count = 1;
    };

    /// Another system that emits where something happens to a particle of this one, in that particle's colour.
    struct SubEmitter {
        enum class Moment { Birth, Collision, Death };

        static void Describe(Schema<SubEmitter>& schema);

        Ref<ParticleSystem> system;
        Moment on = Moment::Death;
        int count = 1;
    };

    static void Describe(Schema<ParticleSystem>& schema);

    // These three reach the systems on active descendants too.

    /// Starts from the beginning, unless it is still running.
    void Play();
    /// Emits no more, and lets the particles live on.
    void Stop();
    void Clear();

    /// Running, or with particles still alive.
    bool IsPlaying() const { return isRunning || !particles.empty(); }
    /// At once, whether it plays or not.
    void Emit(int count);

    /// In the space that ParticlesToWorld leads out of.
    const std::vector<Particle>& Particles() const { return particles; }
    Mat4 ParticlesToWorld() const;

    /// For the frame's particle phase.
    void Advance();

    bool isEmitting = true;  ///< Whether the rates and bursts apply while it runs.
    bool isVisible = true;
    bool usesRealTime = false;
    float rateOverTime = 0;
    float rateOverDistance = 0;
    Color startColor = kWhite;
    ParticleBirth birth;
    ParticleLook look;
    std::vector<SubEmitter> subEmitters;
    Ref<Object> target;  ///< Particles home in on it, and collide with it as their life ends.

private:
    void OnCreated() override { random = random::Fork(); }
    void OnEnabled() override;
    void OnDisabled() override;

    std::vector<Ref<ParticleSystem>> WithDescendants() const;
    void Begin();
    void RunEmission(float step);
    void EmitAt(const Vec3& worldPosition, const Color& color);
    float Draw(const Vec2& range) { return random.Range(range.x, range.y); }
    Vec3 DrawUnitVector();
    Vec3 DrawOffset();
    Vec3 DrawDirection(const Vec3& offset);

    void MoveParticles(float step);
    std::optional<ParticleCollision> Move(Particle& particle, float step, const Mat4& toWorld,
                                          const Mat4& fromWorld) const;
    void Announce(SubEmitter::Moment moment, const Vec3& worldPosition, const Color& color) const;
    void Report(const ParticleCollision& collision) const;

    bool playsOnEnable = false;
    bool loops = false;
    bool followsObject = false;     ///< Living particles move with the object instead of staying behind.
    bool destroysWhenDone = false;  ///< Its object, once it has run and all particles at and below it are gone.
    float duration = 1;
    int mostParticles = 300;
    std::vector<Burst> bursts;
    Vec3 acceleration;  ///< Along the world's axes.
    float drag = 0;     ///< Per second.
    LayerMask collidesWith;
    float bounciness = 0;  ///< At 0 a particle dies where it hits.

    std::vector<Particle> particles;
    Random random;
    bool isRunning = false;
    bool hasRun = false;
    float clock = 0;
    float owed = 0;  ///< The fraction of a particle that the rates have built up.
    std::optional<Vec3> lastPosition;
};

}  // namespace engine
