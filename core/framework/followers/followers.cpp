/*
 * Moves objects a little per frame or physics step: two components close part of the gap to a
 * goal, and one turns steadily.
 */
#include "core/framework/followers/followers.h"

#include "engine/assets/describe.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"

namespace game {
namespace {

constexpr float kObjectFollowRate = 5;

// The share is rate times elapsed time, so the follower slows as it nears: at rate 5 and 0.02 s, a
// tenth of the remaining gap closes.
void Approach(engine::Transform& follower, const engine::Vec3& goal, float share) {
    follower.SetPosition(engine::Lerp(follower.Position(), goal, share));
}

}  // namespace

void ConstrainToVertex::Describe(engine::Schema<ConstrainToVertex>& schema) {
    schema.Field("mf", &ConstrainToVertex::mf);
    schema.Field("vertixId", &ConstrainToVertex::vertixId);
    schema.Field("followRate", &ConstrainToVertex::followRate);
}

void ConstrainToVertex::OnFrame() {
    if (!mf || !mf->GetMesh()) return;
    const engine::Vec3& vertex = mf->GetMesh()->GetGeometry().positions.at(vertixId);
    // Vertices are stored in the mesh's own space, so the goal must be converted to world space
    // first.
    Approach(transform(), mf->transform().ToWorld(vertex), engine::time::FrameTime() * followRate);
}

void FollowObject::Describe(engine::Schema<FollowObject>& schema) {
    schema.Field("target", &FollowObject::target);
}

void FollowObject::OnPhysicsStep() {
    if (!target) return;
    Approach(transform(), target->transform().Position(), engine::time::kPhysicsStepTime * kObjectFollowRate);
}

void Rotater::Describe(engine::Schema<Rotater>& schema) {
    schema.Field("rotateSpeed", &Rotater::rotateSpeed);
}

void Rotater::OnFrame() {
    transform().RotateLocal({0, 0, rotateSpeed * engine::time::FrameTime()});
}

}  // namespace game
