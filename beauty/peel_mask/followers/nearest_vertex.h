#pragma once

#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace game {

/// The first of the mesh's own vertices, as `space` places them, that is nearest to a point of the world. None farther
/// than a million units counts.
inline int NearestVertex(const engine::SkinnedMeshRenderer& mesh, const engine::Transform& space,
                         const engine::Vec3& point) {
    const std::vector<engine::Vec3>& positions = mesh.GetMesh()->GetGeometry().positions;
    int nearest = 0;
    float best = 1000000;
    for (int i = 0; i < std::ssize(positions); ++i) {
        const float away = engine::Distance(space.ToWorld(positions[i]), point);
        if (away < best) {
            best = away;
            nearest = i;
        }
    }
    return nearest;
}

}  // namespace game
