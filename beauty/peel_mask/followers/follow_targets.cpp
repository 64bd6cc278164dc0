/*
 * Puts each anchor on the posed position of its chosen vertex, late in every frame while
 * followVertex is on. Positions go through the mesh's own transform, the same space in which
 * SprinkleAttach picks the vertex.
 */
#include "beauty/peel_mask/followers/follow_targets.h"

#include "beauty/peel_mask/followers/sprinkle_attach.h"
#include "engine/assets/describe.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace game {

void FollowTargets::Describe(engine::Schema<FollowTargets>& schema) {
    schema.Field("followTargets", &FollowTargets::followTargets);
    schema.Field("smr", &FollowTargets::smr);
    schema.Field("followVertex", &FollowTargets::followVertex);
}

void FollowTargets::OnLateFrame() {
    if (!followVertex) return;

    const std::vector<engine::Vec3>& positions = smr->Pose().positions;
    for (const engine::Ref<engine::Object>& anchor : followTargets) {
        // Read anew each time, so a changed vertexID takes effect at the next late frame; at()
        // throws for an index the mesh lacks.
        const int vertex = anchor->GetComponent<SprinkleAttach>()->vertexID;
        anchor->transform().SetPosition(smr->transform().ToWorld(positions.at(vertex)));
    }
}

}  // namespace game
