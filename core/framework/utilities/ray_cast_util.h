#pragma once

#include "engine/math/geometry.h"

/// Where a ray meets a plane. When it is parallel or points away, these give false and a zero `hit`.
namespace game::RayCastUtil {

bool YPlaneRaycast(const engine::Ray& r, engine::Vec3& hit, float y = 0);
bool ZPlaneRaycast(const engine::Ray& r, engine::Vec3& hit, float z = 0);

}  // namespace game::RayCastUtil
