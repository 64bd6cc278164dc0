/*
 * Works out a particle's four corners and its colour from its age and its system's look. Size over
 * life comes first, then stretch, then flutter, and the result is turned and placed in the world.
 */
#include "engine/particles/particle_quad.h"

namespace engine {

ParticleQuad::ParticleQuad(const Particle& particle, const ParticleLook& look, const Mat4& toWorld, Vec3 right, Vec3 up)
    : color(particle.color.WithAlpha(particle.color.a * look.alphaOverLife.Evaluate(particle.Life()))) {
    Vec2 size(particle.size * look.sizeOverLife.Evaluate(particle.Life()));
    float angle = Radians(particle.angle);
    if (look.stretch > 0) {
        const Vec3 velocity = TransformVector(toWorld, particle.velocity);
        // Motion straight towards the viewer adds no length.
        const Vec2 seen{Dot(velocity, right), Dot(velocity, up)};
        size.y += Length(seen) * look.stretch;
        // Moving along `right` gives 90 degrees, which points the top along minus `right`.
        angle = std::atan2(seen.x, -seen.y);  // The picture's top trails behind, as a drop's point does.
    }
    // A negative cosine mirrors the picture, which shows its back.
    if (look.flutter != 0) size.x *= std::cos((particle.phase + particle.age * look.flutter) * kTau);

    const Vec3 across = (right * std::cos(angle) + up * std::sin(angle)) * size.x;
    const Vec3 along = (up * std::cos(angle) - right * std::sin(angle)) * size.y;
    const Vec3 center = TransformPoint(toWorld, particle.position);
    for (int i = 0; i < 4; ++i) corners[i] = center + across * (Uv(i).x - 0.5f) + along * (Uv(i).y - 0.5f);
}

}  // namespace engine
