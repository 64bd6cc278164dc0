/*
 * Decides how many particles are born and gives each its starting state. Rates, bursts, direct
 * calls and other systems' sub-emitters all end in EmitAt, which draws the random values, stores
 * the particle and announces its birth. That announcement can lead straight into EmitAt of another
 * system.
 */
#include "engine/particles/particle_system.h"

#include <utility>

namespace engine {

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitAt(transform().Position(), startColor);
}

void ParticleSystem::RunEmission(float step) {
    const Vec3 position = transform().Position();
    // Taken before the `isEmitting` check, so that distance covered while emission is off is not
    // made up for later.
    const Vec3 from = std::exchange(lastPosition, position).value_or(position);
    const float before = std::exchange(clock, clock + step);
    if (clock >= duration) {
        // The last step still emits below, as the bursts go by `before` and not by the clock.
        clock = 0;
        isRunning = loops;
    }
    if (!isEmitting) return;

    for (const Burst& burst : bursts) {
        // The window leaves out its end, so a burst on the border of two frames fires once, in the
        // later one.
        if (burst.time >= before && burst.time < before + step) Emit(burst.count);
    }
    // Along the way it came, so that a fast emitter leaves a trail and not clumps.
    owed += rateOverTime * step + rateOverDistance * Distance(from, position);
    // At 50 per second and steps of 0.03, 1.5 are owed: one is born now and the half waits, which
    // makes two next time.
    const int count = static_cast<int>(owed);
    owed -= static_cast<float>(count);
    for (int i = 1; i <= std::min(count, mostParticles); ++i) {
        // Four particles land at a quarter, half, three quarters and the end of the way.
        EmitAt(Lerp(from, position, static_cast<float>(i) / static_cast<float>(count)), startColor);
    }
}

void ParticleSystem::EmitAt(const Vec3& worldPosition, const Color& color) {
    if (std::ssize(particles) >= mostParticles || !IsActiveAndEnabled()) return;
    const Mat4 fromWorld = followsObject ? Inverse(ParticlesToWorld()) : Mat4();
    const Quat rotation = transform().Rotation();
    // The x scale speaks for all axes, without its sign, so that a mirrored object gives no
    // negative sizes.
    const float scale = std::abs(transform().Scale().x);
    const Vec3 offset = DrawOffset();
    const Vec3 place = worldPosition + rotation * offset * scale;
    const int colorCount = static_cast<int>(birth.colors.size());

    const Particle particle{
        .position = TransformPoint(fromWorld, place),
        .velocity = TransformVector(fromWorld, rotation * DrawDirection(offset)) * scale,
        .color = colorCount == 0 ? color : color * birth.colors[random.Integer(0, colorCount)],
        .size = Draw(birth.size) * scale,
        .scale = scale,
        .angle = Draw(birth.angle),
        .spin = Draw(birth.spin),
        .phase = random.Value(),
        .lifetime = std::max(Draw(birth.lifetime), 1e-3f),
    };
    particles.emplace_back(particle).velocity *= Draw(birth.speed);
    // Passes the local copy's colour, as a chain of sub-emitters can come back to this system and
    // make `particles` reallocate.
    Announce(SubEmitter::Moment::Birth, place, particle.color);
}

Vec3 ParticleSystem::DrawUnitVector() {
    // An even height gives an even spread over the sphere, with no crowding at the poles.
    const float y = random.Range(-1, 1);
    const float angle = random.Range(0, kTau);
    const float radius = std::sqrt(1 - y * y);
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

Vec3 ParticleSystem::DrawOffset() {
    if (birth.shape == ParticleBirth::Shape::Box) {
        return Vec3{random.Range(-1, 1), random.Range(-1, 1), random.Range(-1, 1)} * birth.extent;
    }
    const Vec3 outwards = DrawUnitVector();
    // The sign drops axes of extent 0. With extent {2, 0, 2}, {0.48, 0.6, 0.64} becomes {0.6, 0,
    // 0.8} and then {1.2, 0, 1.6}, which is 2 from the middle.
    if (birth.shape == ParticleBirth::Shape::Ring) return Normalize(outwards * glm::sign(birth.extent)) * birth.extent;
    // Volume grows with the cube of the radius, so half the particles must lie beyond 0.79 of it.
    return outwards * std::cbrt(random.Value()) * birth.extent;
}

Vec3 ParticleSystem::DrawDirection(const Vec3& offset) {
    Vec3 axis = Normalize(birth.direction == Vec3() ? offset : birth.direction);
    // An offset of zero has no direction to lend, so a random one is taken.
    if (axis == Vec3()) axis = DrawUnitVector();
    // Evenly over the cap of the sphere.
    const float tilt = Degrees(std::acos(random.Range(std::cos(Radians(birth.spread)), 1)));
    return AngleAxis(tilt, Cross(axis, DrawUnitVector())) * axis;
}

void ParticleSystem::Announce(SubEmitter::Moment moment, const Vec3& worldPosition, const Color& color) const {
    for (const SubEmitter& sub : subEmitters) {
        // A system that names itself is passed over, as its births would otherwise set off more of
        // its own.
        if (sub.on != moment || !sub.system || sub.system.Get() == this) continue;
        for (int i = 0; i < sub.count; ++i) sub.system->EmitAt(worldPosition, sub.system->startColor * color);
    }
}

}  // namespace engine
