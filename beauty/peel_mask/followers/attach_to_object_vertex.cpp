/*
 * Pins each follower to one vertex of a skinned mesh. Attaching picks the vertices from the mesh's
 * undeformed geometry, and OnFrame then puts the followers where the current pose has moved those
 * vertices. Both steps place vertices through maskTransform, so they agree on the space.
 */
#include "beauty/peel_mask/followers/attach_to_object_vertex.h"

#include "beauty/peel_mask/followers/nearest_vertex.h"
#include "engine/assets/describe.h"
#include "engine/render/mesh.h"

namespace game {

void AttachToObjectVertex::FollowObject::Describe(engine::Schema<FollowObject>& schema) {
    schema.Field("vertex", &FollowObject::vertex);
    schema.Field("offset", &FollowObject::offset);
}

void AttachToObjectVertex::Describe(engine::Schema<AttachToObjectVertex>& schema) {
    schema.Field("followObjects", &AttachToObjectVertex::followObjects);
    schema.Field("followTransforms", &AttachToObjectVertex::followTransforms);
    schema.Field("maskTransform", &AttachToObjectVertex::maskTransform);
    schema.Field("followMesh", &AttachToObjectVertex::followMesh);
    schema.Field("followVertex", &AttachToObjectVertex::followVertex);
    schema.Operation("AttatchToNearestVertex", &AttachToObjectVertex::AttatchToNearestVertex);
}

void AttachToObjectVertex::AttatchToNearestVertex() {
    // Entries pair with followTransforms by index, so leftovers from an earlier call would shift
    // every pair.
    followObjects.clear();
    for (const engine::Ref<engine::Object>& follower : followTransforms) {
        const engine::Vec3 position = follower->transform().Position();
        const int vertex = NearestVertex(*followMesh, maskTransform->transform(), position);
        const engine::Vec3 place = PlaceOf(followMesh->GetMesh()->GetGeometry().positions.at(vertex));
        followObjects.push_back({vertex, position - place});
    }
}

void AttachToObjectVertex::OnFrame() {
    // Tested before the mesh is asked for its pose, which is not needed while following is off.
    if (!followVertex) return;

    const std::vector<engine::Vec3>& positions = followMesh->Pose().positions;
    // Goes by the attached pairs, so a follower added since the last attaching stays where it is.
    // A follower removed from the end makes at() throw.
    for (std::size_t i = 0; i < followObjects.size(); ++i) {
        followTransforms.at(i)->transform().SetPosition(PlaceOf(positions.at(followObjects[i].vertex)));
    }
}

engine::Vec3 AttachToObjectVertex::PlaceOf(const engine::Vec3& vertex) const {
    return maskTransform->transform().ToWorld(vertex);
}

}  // namespace game
