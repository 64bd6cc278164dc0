#pragma once

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

#include "engine/math/rotation.h"

namespace engine {

// Column-major; they start as the identity.
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

/// Scales, then turns, then moves.
Mat4 Compose(const Vec3& position, const Quat& rotation = {}, const Vec3& scale = Vec3(1));
/// A matrix that flattens space has no inverse and gives all zeros.
Mat4 Inverse(const Mat4& matrix);

inline Vec3 TransformPoint(const Mat4& matrix, const Vec3& point) {
    return matrix * Vec4(point, 1);
}
inline Vec3 TransformVector(const Mat4& matrix, const Vec3& vector) {
    return matrix * Vec4(vector, 0);
}

}  // namespace engine
