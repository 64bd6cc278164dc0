#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace engine {

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    Vec2 textureCoordinate;  ///< Only on a mesh collider that is not convex.
};

/// Queries see every enabled collider, triggers too, where its object is now. A cast misses what it starts inside,
/// and a ray misses the back of a mesh.
namespace physics {

inline constexpr float kFar = 10'000;

Vec3 Gravity();
void SetGravity(const Vec3& gravity);

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = kFar, LayerMask layers = LayerMask::All());
std::optional<RayHit> SphereCast(const Ray& ray, float radius, float maxDistance = kFar,
                                 LayerMask layers = LayerMask::All());
/// In the order in which they were enabled.
std::vector<Ref<Collider>> OverlapBox(const Vec3& center, const Vec3& halfSize, const Quat& rotation = {},
                                      LayerMask layers = LayerMask::All());

}  // namespace physics
}  // namespace engine
