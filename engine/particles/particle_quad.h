#pragma once

#include <array>

#include "engine/particles/particle_system.h"

namespace engine {

/// A particle as it is drawn, in world space.
struct ParticleQuad {
    /// Lying in the plane of `right` and `up`.
    ParticleQuad(const Particle& particle, const ParticleLook& look, const Mat4& toWorld, Vec3 right, Vec3 up);

    static Vec2 Uv(int corner) { return {corner >= 2, corner == 1 || corner == 2}; }

    std::array<Vec3, 4> corners;
    Color color;
};

}  // namespace engine
