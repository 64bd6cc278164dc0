/*
 * Finds the vertex closest to this anchor in the mesh's undeformed geometry, placed by the mesh's
 * own transform, and keeps its index for FollowTargets to read.
 */
#include "beauty/peel_mask/followers/sprinkle_attach.h"

#include "beauty/peel_mask/followers/nearest_vertex.h"
#include "engine/assets/describe.h"

namespace game {

void SprinkleAttach::Describe(engine::Schema<SprinkleAttach>& schema) {
    schema.Field("vertexID", &SprinkleAttach::vertexID);
    schema.Field("smr", &SprinkleAttach::smr);
    schema.Operation("SetNearestVertID", &SprinkleAttach::SetNearestVertID);
}

void SprinkleAttach::SetNearestVertID() {
    vertexID = NearestVertex(*smr, smr->transform(), transform().Position());
}

}  // namespace game
