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

    const engine::PosedVertices& posed = smr->Pose();
    const engine::Transform& space = smr->transform();
    for (const engine::Ref<engine::Object>& anchor : followTargets) {
        const int vertex = anchor->GetComponent<SprinkleAttach>()->vertexID;
        const engine::Vec3 inwards = -posed.normals.at(vertex);
        const engine::Quat tilt = engine::LookRotation(inwards, engine::Cross(inwards, engine::kRight));
        anchor->transform().SetPositionAndRotation(space.ToWorld(posed.positions[vertex]), space.Rotation() * tilt);
    }
}

}  // namespace game
