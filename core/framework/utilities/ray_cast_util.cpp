/*
 * The public calls differ only in where the ray and the plane come from; one local helper does the
 * work and fills `hit`.
 */
#include "core/framework/utilities/ray_cast_util.h"

#include "engine/render/camera.h"

namespace game::RayCastUtil {
namespace {

bool Raycast(const engine::Ray& ray, engine::Vec3& hit, const engine::Plane& plane) {
    const std::optional<float> distance = plane.Raycast(ray);
    hit = distance ? ray.At(*distance) : engine::Vec3();
    return distance.has_value();
}

}  // namespace

bool YPlaneRaycast(const engine::Ray& r, engine::Vec3& hit, float y) {
    // The shared plane stays at this height after the call. A ray straight down from height 10
    // with y = 2 meets it at height 2.
    yZeroPlane = engine::Plane::Through({0, y, 0}, engine::kUp);
    return Raycast(r, hit, yZeroPlane);
}

bool ZPlaneRaycast(const engine::Ray& r, engine::Vec3& hit, float z) {
    zZeroPlane = engine::Plane::Through({0, 0, z}, engine::kForward);
    return Raycast(r, hit, zZeroPlane);
}

bool GetScreenToWorldPosition(const engine::Vec2& screenPosition, engine::Vec3& hit, const engine::Camera& cam,
                              const engine::Plane& p) {
    return Raycast(cam.ScreenRay(screenPosition), hit, p);
}

}  // namespace game::RayCastUtil
