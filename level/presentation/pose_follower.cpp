/*
 * Copies the target's world position in each late frame, held at or above a lowest height and
 * eased by the lag, and its rotation if asked.
 */
#include "level/presentation/pose_follower.h"

#include "engine/assets/describe.h"
#include "engine/scene/time.h"

namespace game {

void PoseFollower::Describe(engine::Schema<PoseFollower>& schema) {
    schema.Field("target", &PoseFollower::target);
    schema.Field("turnsWithTarget", &PoseFollower::turnsWithTarget);
    schema.Field("lag", &PoseFollower::lag);
    schema.Field("lowestY", &PoseFollower::lowestY);
}

// Starts at the target, so that a follower with a lag doesn't glide in from an old place.
void PoseFollower::OnEnabled() {
    position = target->transform().Position();
}

void PoseFollower::OnLateFrame() {
    engine::Vec3 wanted = target->transform().Position();
    wanted.y = std::max(wanted.y, lowestY);
    position = lag > 0 ? engine::Lerp(position, wanted, engine::time::FrameTime() / lag) : wanted;
    transform().SetPosition(position);
    if (turnsWithTarget) transform().SetRotation(target->transform().Rotation());
}

}  // namespace game
