#pragma once

#include "engine/base/event.h"
#include "engine/particles/particle_system.h"

namespace game {

/// Sits beside a particle system of coins, and announces each one that lands.
class CurrncyParticleCounter : public engine::Component, public engine::ParticleListener {
public:
    static engine::Event<>& OnCoinFlyToUI();

    void OnParticleCollision(const engine::ParticleCollision&) override;
};

}  // namespace game
