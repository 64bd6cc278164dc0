#pragma once

#include "engine/render/skinned_mesh_renderer.h"

namespace game {

/// The first of the mesh's vertices, as it is posed and as `space` places it, that is nearest to a point of the world.
inline int NearestVertex(const engine::SkinnedMeshRenderer& mesh, const engine::Transform& space,
                         const engine::Vec3& point) {
    const std::vector<engine::Vec3>& positions = mesh.Pose().positions;
    const auto away = [&](const engine::Vec3& position) { return engine::Distance(space.ToWorld(position), point); };
    return static_cast<int>(std::ranges::min_element(positions, {}, away) - positions.begin());
}

}  // namespace game
