/*
 * Restarts a particle system on Play, and watches each frame for it to finish.
 */
#include "core/framework/pool/particle_fx_basic.h"

#include "engine/particles/particle_system.h"

namespace game {

engine::ParticleSystem& ParticleFXBasic::ps() const {
    if (!_ps) _ps = object().GetComponent<engine::ParticleSystem>();
    return *_ps;
}

void ParticleFXBasic::Play() {
    // Drops particles left over from the previous use.
    ps().Clear();
    ps().Play();
}

void ParticleFXBasic::Stop() {
    ps().Stop();
}

void ParticleFXBasic::OnInitPoolObj() {
    SetEnabled(true);  // So that it returns itself every time it is used.
    PooledObject::OnInitPoolObj();
}

void ParticleFXBasic::OnFrame() {
    if (ps().IsPlaying()) return;
    // Comes before the action, so that if the action reuses this effect at once, its re-enabling
    // is not undone.
    SetEnabled(false);
    if (returnAction) returnAction(*this);
}

}  // namespace game
