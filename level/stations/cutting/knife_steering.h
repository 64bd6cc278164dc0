#pragma once

#include <optional>

#include "engine/math/vector.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

/// How a knife follows the finger. One call of each is a physics step's worth.
namespace game::knife_steering {

/// The point of the cutting area a little above the finger, which would hide the blade otherwise.
std::optional<engine::Vec3> Aim(const engine::Camera& camera);
void TurnTowards(engine::Transform& knife, float rotX, float rotY);
void MoveTowards(engine::Transform& knife, const engine::Vec3& aim, float height);

}  // namespace game::knife_steering
