/*
 * Links particle systems to the frame: it advances them in the particle phase and turns them into
 * triangles when a camera draws the scene. Both passes walk `systems`, which the systems
 * themselves join when enabled and leave when disabled.
 */
#include "engine/particles/particle_runner.h"

#include "engine/particles/particle_graphic.h"
#include "engine/particles/particle_quad.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/phase.h"

namespace engine {

ParticleRunner::ParticleRunner() {
    OnPhase(Phase::Particles).Subscribe(this, &ParticleRunner::Advance);
    OnDrawScene().Subscribe(this, &ParticleRunner::Draw);
}

void ParticleRunner::Advance() {
    // Walks a copy, as a step can destroy objects or call listeners that enable or disable
    // systems, which changes the list. The check below is made at each turn for the same reason.
    for (const Ref<ParticleSystem>& system : std::vector(systems)) {
        if (system->IsActiveAndEnabled()) system->Guarded([&system] { system->Advance(); });
    }
}

void ParticleRunner::Draw(const Camera& camera, SceneTriangles& triangles) {
    std::vector<DrawVertex> vertices;
    for (const Ref<ParticleSystem>& system : systems) {
        // A ParticleGraphic beside the system draws it instead, so drawing it here would show it
        // twice.
        if (system->Particles().empty() || !system->isVisible || !camera.layers.Contains(system->object().Layer()) ||
            system->object().GetComponent<ParticleGraphic>()) {
            continue;
        }
        const ParticleLook& look = system->look;
        const bool facesUp = look.facing == ParticleLook::Facing::Up;
        const Vec3 right = facesUp ? kRight : camera.transform().Right();
        // With x and z as its axes the quad lies flat on the ground.
        const Vec3 up = facesUp ? kForward : camera.transform().Up();
        const Mat4 toWorld = system->ParticlesToWorld();

        vertices.clear();
        for (const Particle& particle : system->Particles()) {
            const ParticleQuad quad(particle, look, toWorld, right, up);
            for (int i = 0; i < 4; ++i)
                vertices.push_back({quad.corners[i], ParticleQuad::Uv(i), Pixel::From(quad.color)});
        }
        // One call takes the whole system, with its object's position and not each particle's.
        triangles.Draw({look.texture, look.material}, system->transform().Position(), look.order, vertices);
    }
}

}  // namespace engine
