#pragma once

#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>

#include "engine/math/vector.h"

namespace engine {

/// Starts as the identity. `a * b` turns by b first; `q * v` turns a vector.
using Quat = glm::quat;

/// Degrees, applied about z, then x, then y.
Quat FromEuler(const Vec3& degrees);
/// The inverse of FromEuler, each angle in 0..360.
Vec3 ToEuler(const Quat& rotation);

Quat AngleAxis(float degrees, const Vec3& axis);
/// Turns the z axis onto `forward`, keeping the y axis as near to `up` as it can.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
/// The shortest turn from one direction to another.
Quat FromToRotation(const Vec3& from, const Vec3& to);

inline Quat Inverse(const Quat& rotation) {
    return glm::conjugate(rotation);
}
/// Degrees of the shortest turn between two rotations.
float Angle(const Quat& a, const Quat& b);

/// Normalised linear blend along the shorter arc, `t` clamped.
Quat Lerp(const Quat& from, const Quat& to, float t);
/// Blend at constant angular speed along the shorter arc, `t` clamped.
Quat Slerp(const Quat& from, const Quat& to, float t);

}  // namespace engine
