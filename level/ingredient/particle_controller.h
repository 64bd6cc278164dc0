#pragma once

#include <vector>

#include "engine/particles/particle_system.h"

namespace game {

/// Lets an ingredient's animations and callbacks drive the particle system beside it.
class ParticleController : public engine::Component, public engine::ParticleListener {
public:
    static void Describe(engine::Schema<ParticleController>& schema);

    engine::Ref<engine::ParticleSystem> ps() const;
    std::vector<engine::Ref<engine::ParticleSystem>> GetSubEmitters() const;

    /// Either way, a system that is not playing is started.
    void ToggleEmission(bool toggle);
    void SetEmissionRateOverTime(float rate) { ps()->rateOverTime = emissionRateMultiplier * rate; }
    void SetEmissionRateOverDistance(float rate) { ps()->rateOverDistance = emissionRateMultiplier * rate; }
    /// Adds up fractions of a particle, and emits the whole ones.
    void EmitBuildup(float emitValue);

private:
    void OnStart() override;
    void OnParticleCollision(const engine::ParticleCollision& collision) override;

    float emissionRateMultiplier = 1;
    int collisionEventSkipCount = 10;  ///< The bowl hears of one in this many drops of a fluid.
    int skipCount = 0;
    float emitBuildup = 0;
    engine::Ref<engine::ParticleSystem> part;
    std::vector<engine::ParticleCollision> collisionEvents;  ///< Those of one contact with something.
};

}  // namespace game
