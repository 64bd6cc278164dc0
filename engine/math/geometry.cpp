/*
 * Transforms boxes, builds planes and intersects them with rays.
 */
#include "engine/math/geometry.h"

namespace engine {

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // An empty box reports the origin as its centre, so going on would turn it into a point.
    if (IsEmpty()) return {};
    const Vec3 center = TransformPoint(matrix, Center());
    const Vec3 half = Size() * 0.5f;
    Vec3 reach;
    // Absolute values find the farthest corner along each axis without visiting all eight.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
    return {center - reach, center + reach};
}

Plane Plane::Through(const Vec3& point, const Vec3& normal) {
    const Vec3 unit = Normalize(normal);
    return {unit, -Dot(unit, point)};
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float approach = Dot(normal, ray.direction);
    if (std::abs(approach) < 1e-8f) return std::nullopt;
    const float along = -SignedDistance(ray.origin) / approach;
    // A ray that starts on the plane also gets nothing.
    return along > 0 ? std::optional(along) : std::nullopt;
}

}  // namespace engine
