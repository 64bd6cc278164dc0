/*
 * Carries the living particles through one step. Move works in world space and stores the result
 * in the particles' own space, while MoveParticles tells sub-emitters, removes the dead and lastly
 * calls listeners.
 */
#include "engine/particles/particle_system.h"

#include "engine/physics/physics.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr float kFreeLife = 0.25f;  ///< The share of its life before a target starts to draw a particle in.
constexpr float kClearance = 0.01f;

/// How much of the way to the target has been made up by then: slowly at first.
float Homing(float life) {
    const float t = InverseLerp(kFreeLife, 1, life);
    return t * t * t;
}

}  // namespace

void ParticleSystem::MoveParticles(float step) {
    const Mat4 toWorld = ParticlesToWorld();
    const Mat4 fromWorld = Inverse(toWorld);
    // Held back until the loop and the removal are over, as a listener may clear or emit into this
    // very system.
    std::vector<ParticleCollision> collisions;
    // By index and by copy, as a sub-emitter's own sub-emitter may be this system.
    for (std::size_t i = 0, count = particles.size(); i < count; ++i) {
        // The count is fixed beforehand, so particles that sub-emitters add meanwhile wait for the
        // next step.
        const std::optional<ParticleCollision> collision = Move(particles[i], step, toWorld, fromWorld);
        const Particle moved = particles[i];
        if (collision) {
            collisions.push_back(*collision);
            Announce(SubEmitter::Moment::Collision, collision->point, moved.color);
        }
        // A particle that dies by hitting something announces both moments, the collision first.
        if (moved.Life() >= 1)
            Announce(SubEmitter::Moment::Death, TransformPoint(toWorld, moved.position), moved.color);
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.Life() >= 1; });
    for (const ParticleCollision& collision : collisions) Report(collision);
}

std::optional<ParticleCollision> ParticleSystem::Move(Particle& particle, float step, const Mat4& toWorld,
                                                      const Mat4& fromWorld) const {
    const Vec3 from = TransformPoint(toWorld, particle.position);
    // Dividing lets drag slow a particle but not turn it back, however long the step: drag 2 over
    // 0.1 seconds divides by 1.2.
    Vec3 velocity =
        (TransformVector(toWorld, particle.velocity) + acceleration * particle.scale * step) / (1 + drag * step);
    Vec3 to = from + velocity * step;
    const float homedBefore = Homing(particle.Life());
    particle.age += step;
    particle.angle += particle.spin * step;

    std::optional<ParticleCollision> collision;
    if (target) {
        // Takes the share of the way still left. From life 0.25 to 0.625 homing goes from 0 to
        // 0.125, an eighth of the way; a step from there to 1 gives the full share and lands on
        // the target.
        to = Lerp(to, target->transform().Position(), InverseLerp(homedBefore, 1, Homing(particle.Life())));
        if (particle.Life() >= 1) collision = {{}, to, velocity};
    } else if (collidesWith.bits != 0 && to != from) {
        // A ray along the whole step keeps fast particles from passing through thin things. The
        // check that it moved gives the ray a direction.
        if (const auto hit = physics::Raycast({from, Normalize(to - from)}, Distance(from, to), collidesWith)) {
            // Records the velocity of the impact, before it is reflected.
            collision = {hit->collider, hit->point, velocity};
            // Kept a little off the surface, so that the next ray does not start on it.
            to = hit->point + hit->normal * kClearance;
            velocity = glm::reflect(velocity, hit->normal) * bounciness;
            // Makes Life() 1, which has MoveParticles announce the death and remove it in this
            // same step.
            if (bounciness == 0) particle.age = particle.lifetime;
        }
    }
    particle.position = TransformPoint(fromWorld, to);
    particle.velocity = TransformVector(fromWorld, velocity);
    return collision;
}

void ParticleSystem::Report(const ParticleCollision& collision) const {
    for (const Ref<Component>& component : object().GetComponents<Component>()) {
        // ParticleListener is no Component, so the cast looks across the object's real type and
        // gives null for components that do not listen.
        auto* listener = dynamic_cast<ParticleListener*>(component.Get());
        if (listener && component->IsActiveAndEnabled()) {
            component->Guarded([&] { listener->OnParticleCollision(collision); });
        }
    }
}

}  // namespace engine
