#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/math/scalar.h"

namespace engine {

// Space is left-handed: x right, y up, z forward. Vectors start as zero.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;

template <int N>
using Vec = glm::vec<N, float>;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

template <int N>
float Dot(const Vec<N>& a, const Vec<N>& b) {
    return glm::dot(a, b);
}

inline Vec3 Cross(const Vec3& a, const Vec3& b) {
    return glm::cross(a, b);
}

template <int N>
float LengthSquared(const Vec<N>& v) {
    return Dot(v, v);
}

template <int N>
float Length(const Vec<N>& v) {
    return std::sqrt(LengthSquared(v));
}

template <int N>
float Distance(const Vec<N>& a, const Vec<N>& b) {
    return Length(b - a);
}

/// A vector too short to have a direction gives zero.
template <int N>
Vec<N> Normalize(const Vec<N>& v) {
    const float length = Length(v);
    return length > 1e-12f ? v / length : Vec<N>(0);
}

/// Whether two points are the same but for rounding.
template <int N>
bool NearlyEqual(const Vec<N>& a, const Vec<N>& b) {
    return LengthSquared(b - a) < 1e-10f;
}

template <int N>
Vec<N> Lerp(const Vec<N>& from, const Vec<N>& to, float t) {
    return t >= 1 ? to : LerpUnclamped(from, to, Clamp01(t));
}

template <int N>
Vec<N> MoveTowards(const Vec<N>& from, const Vec<N>& to, float maxStep) {
    const float distance = Distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

/// Degrees from one direction to another, counter-clockwise positive.
inline float SignedAngle(const Vec2& from, const Vec2& to) {
    return Degrees(std::atan2(from.x * to.y - from.y * to.x, Dot(from, to)));
}

}  // namespace engine
