#pragma once

#include "engine/math/geometry.h"

namespace engine {
class Camera;
}

/// Where a ray meets a plane. When it is parallel or points away, these give false and a zero `hit`.
namespace game::RayCastUtil {

/// Shared by the calls, each of which first moves it to the height or depth asked for.
inline engine::Plane yZeroPlane{{0, 1, 0}, 0};
inline engine::Plane zZeroPlane{{0, 0, 1}, 0};

bool YPlaneRaycast(const engine::Ray& r, engine::Vec3& hit, float y = 0);
bool ZPlaneRaycast(const engine::Ray& r, engine::Vec3& hit, float z = 0);
bool GetScreenToWorldPosition(const engine::Vec2& screenPosition, engine::Vec3& hit, const engine::Camera& cam,
                              const engine::Plane& p);

}  // namespace game::RayCastUtil
