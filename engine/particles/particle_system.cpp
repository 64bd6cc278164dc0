/*
 * Runs the life of a particle system: it joins ParticleRunner while enabled, is started by Begin,
 * and is stepped once a frame by Advance. `isRunning` covers emission alone, so particles live on
 * after a stop. Play, Stop and Clear pass the same change to the systems below.
 */
#include "engine/particles/particle_system.h"

#include "engine/assets/describe.h"
#include "engine/particles/particle_runner.h"
#include "engine/scene/time.h"

namespace engine {

void ParticleSystem::Burst::Describe(Schema<Burst>& schema) {
    schema.Field("time", &Burst::time);
    schema.Field("count", &Burst::count);
}

void ParticleSystem::SubEmitter::Describe(Schema<SubEmitter>& schema) {
    schema.Field("system", &SubEmitter::system);
    schema.Field("on", &SubEmitter::on);
    schema.Field("count", &SubEmitter::count);
}

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
    schema.Field("playsOnEnable", &ParticleSystem::playsOnEnable);
    schema.Field("loops", &ParticleSystem::loops);
    schema.Field("duration", &ParticleSystem::duration);
    schema.Field("destroysWhenDone", &ParticleSystem::destroysWhenDone);
    schema.Field("usesRealTime", &ParticleSystem::usesRealTime);
    schema.Field("isEmitting", &ParticleSystem::isEmitting);
    schema.Field("rateOverTime", &ParticleSystem::rateOverTime);
    schema.Field("rateOverDistance", &ParticleSystem::rateOverDistance);
    schema.Field("bursts", &ParticleSystem::bursts);
    schema.Field("mostParticles", &ParticleSystem::mostParticles);
    schema.Field("startColor", &ParticleSystem::startColor);
    schema.Field("birth", &ParticleSystem::birth);
    schema.Field("look", &ParticleSystem::look);
    schema.Field("followsObject", &ParticleSystem::followsObject);
    schema.Field("acceleration", &ParticleSystem::acceleration);
    schema.Field("drag", &ParticleSystem::drag);
    schema.Field("target", &ParticleSystem::target);
    schema.Field("collidesWith", &ParticleSystem::collidesWith);
    schema.Field("bounciness", &ParticleSystem::bounciness);
    schema.Field("subEmitters", &ParticleSystem::subEmitters);
    schema.Operation("PlayParticles", &ParticleSystem::Play);
    schema.Operation("StopParticles", &ParticleSystem::Stop);
    schema.Operation("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : WithDescendants()) system->Begin();
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : WithDescendants()) system->isRunning = false;
}

void ParticleSystem::Clear() {
    for (const Ref<ParticleSystem>& system : WithDescendants()) system->particles.clear();
}

// Scale is left out, as EmitAt works it into each particle at birth; resizing the object later
// leaves living particles as they are. Without `followsObject` they are kept in world space.
Mat4 ParticleSystem::ParticlesToWorld() const {
    return followsObject ? Compose(transform().Position(), transform().Rotation()) : Mat4();
}

void ParticleSystem::Advance() {
    const float step = usesRealTime ? time::kRealFrameTime : time::FrameTime();
    // In a frame of no length nothing moves, is born or is destroyed.
    if (step == 0) return;
    // Moving comes before emission, so what RunEmission adds stays at age 0 where it was born
    // until the next step.
    if (!particles.empty()) MoveParticles(step);
    if (isRunning) RunEmission(step);
    // `hasRun` spares a system that has not begun yet. The system's own state is tested first, so
    // the descendants are searched only once it is done itself.
    if (destroysWhenDone && hasRun && !IsPlaying() &&
        std::ranges::none_of(WithDescendants(), [](const auto& system) { return system->IsPlaying(); })) {
        Destroy(object());
    }
}

void ParticleSystem::OnEnabled() {
    Service<ParticleRunner>().systems.emplace_back(this);
    if (playsOnEnable) Begin();
}

void ParticleSystem::OnDisabled() {
    std::erase(Service<ParticleRunner>().systems, Ref(this));
    particles.clear();
    // Otherwise Begin would take the system for still running when it is enabled again, and refuse
    // to start.
    isRunning = false;
}

std::vector<Ref<ParticleSystem>> ParticleSystem::WithDescendants() const {
    return object().GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::Begin() {
    // A second call while running leaves the clock alone. After a stop it starts afresh, even with
    // old particles still alive.
    if (isRunning || !IsActiveAndEnabled()) return;
    isRunning = hasRun = true;
    clock = owed = 0;
    // Without this, the way covered while stopped would count as travelled: 10 units at a rate of
    // 5 per unit would release 50 particles at once.
    lastPosition.reset();
}

}  // namespace engine
