#pragma once

#include <functional>

#include "core/framework/pool/pooled_object.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// A one-shot effect that hands itself back when its last particle has gone.
class ParticleFXBasic : public PooledObject {
public:
    void Init(std::function<void(ParticleFXBasic&)> returnAction) { this->returnAction = std::move(returnAction); }
    void Play();
    void Stop();
    engine::ParticleSystem& ps() const;

    void OnInitPoolObj() override;

private:
    void OnFrame() override;

    std::function<void(ParticleFXBasic&)> returnAction;
    mutable engine::Ref<engine::ParticleSystem> _ps;
};

}  // namespace game
