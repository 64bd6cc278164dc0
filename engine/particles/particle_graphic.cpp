/*
 * Turns the living particles of the system beside it into textured quads of an interface mesh.
 * Corners come out of ParticleQuad in world space and are brought back into this object's own
 * space.
 */
#include "engine/particles/particle_graphic.h"

#include "engine/particles/particle_quad.h"

namespace engine {

void ParticleGraphic::BuildMesh(GraphicMesh& mesh) const {
    const Ref<ParticleSystem> system = object().GetComponent<ParticleSystem>();
    if (!system || !system->isVisible || system->Particles().empty()) return;

    const Mat4 toWorld = system->ParticlesToWorld();
    const Mat4 toLocal = transform().WorldToLocal();
    mesh.SetTexture(system->look.texture);
    for (const Particle& particle : system->Particles()) {
        // Fixed world axes stand in for a camera's, so `facing` has no say here.
        const ParticleQuad quad(particle, system->look, toWorld, kRight, kUp);
        // Counted from what the mesh already holds: from an empty mesh, the third particle starts
        // at vertex 8.
        const int first = static_cast<int>(mesh.Vertices().size());
        for (int i = 0; i < 4; ++i) {
            mesh.AddVertex({TransformPoint(toLocal, quad.corners[i]), ParticleQuad::Uv(i), quad.color * GetColor()});
        }
        mesh.AddQuad(first, first + 1, first + 2, first + 3);
    }
}

}  // namespace engine
