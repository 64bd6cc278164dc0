/*
 * Builds, blends and measures rotations, with angles in degrees outside and radians inside.
 * Special cases cover inputs where the usual formula breaks down: zero axes, parallel directions,
 * opposite directions and a vertical view.
 */
#include "engine/math/rotation.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

Vec3 AnyPerpendicular(const Vec3& direction) {
    // The helper axis must not be nearly parallel to the direction, or the cross product would
    // vanish; hence the switch for steep ones.
    return Normalize(Cross(std::abs(direction.y) < 0.9f ? kUp : -direction.y * kForward, direction));
}

}  // namespace

Quat FromEuler(const Vec3& degrees) {
    // The rightmost factor acts first: z, then x, then y.
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // This is the cosine of the pitch, which stays within 90 degrees of level. An x of 100 thus
    // comes back as 80, with y and z turned by 180, and -30 comes back as 330.
    const float level = std::hypot(axes[2].x, axes[2].z);
    Vec3 radians{std::atan2(-axes[2].y, level), 0, 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(axes[2].x, axes[2].z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Looking straight up or down, y and z turn about the same axis.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    return {Repeat(Degrees(radians.x), 360), Repeat(Degrees(radians.y), 360), Repeat(Degrees(radians.z), 360)};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 unit = Normalize(axis);
    return unit == Vec3() ? Quat() : glm::angleAxis(Radians(degrees), unit);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalize(forward);
    if (z == Vec3()) return {};
    const Vec3 side = Cross(Normalize(up), z);
    // When up runs along forward, no side is defined, so any perpendicular one serves.
    const Vec3 x = LengthSquared(side) > 1e-10f ? Normalize(side) : AnyPerpendicular(z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    const Vec3 a = Normalize(from);
    const Vec3 b = Normalize(to);
    const float cosine = Dot(a, b);
    // Opposite directions leave no cross product to turn about, so any perpendicular axis is taken
    // for the half turn.
    if (cosine < -0.99999f) return AngleAxis(180, AnyPerpendicular(a));
    // Normalising this sum halves the angle without trigonometry: at 90 degrees it is 1 and a unit
    // axis, which becomes 0.707 each.
    return glm::normalize(Quat(1 + cosine, Cross(a, b)));
}

float Angle(const Quat& a, const Quat& b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negative are the same turn, so the absolute value keeps the result
    // within 0 to 180.
    return Degrees(2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
    if (t >= 1) return to;
    // Flipping the sign keeps the rotation but makes the blend take the shorter way round.
    const Quat nearer = glm::dot(from, to) < 0 ? -to : to;
    return glm::normalize(from + (nearer - from) * Clamp01(t));
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return t >= 1 ? to : glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

}  // namespace engine
