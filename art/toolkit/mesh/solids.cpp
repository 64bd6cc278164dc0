/*
 * Measures signed distances to basic solids, and finds slopes and surface points of any solid by
 * sampling it.
 */
#include "art/toolkit/mesh/solids.h"

namespace art {
namespace {

constexpr int kCrossingHalvings = 16;

}  // namespace

float Ellipsoid(const Vec3& point, const Vec3& radii) {
    // Exact for a sphere: radius 2 seen from 3 away gives 1.5 * 0.5 / 0.75 = 1. Otherwise an
    // estimate with the right sign. The centre has no slope and would divide by zero.
    const float scaled = Length(point / radii);
    const float slope = Length(point / (radii * radii));
    return slope > 0 ? scaled * (scaled - 1) / slope : -radii.x;
}

float Limb(const Vec3& point, const Vec3& from, const Vec3& to, float fromRadius, float toRadius) {
    // The ends must differ, or this divides by zero.
    const float along = Clamp01(Dot(point - from, to - from) / LengthSquared(to - from));
    return Distance(point, Lerp(from, to, along)) - Lerp(fromRadius, toRadius, along);
}

float RoundBox(const Vec3& point, const Vec3& halfSize, float bevel) {
    // `halfSize` includes the bevel: the box is shrunk by it here and grown again at the end.
    const Vec3 beyond = glm::abs(point) - halfSize + bevel;
    return Length(glm::max(beyond, 0.0f)) + std::min(std::max({beyond.x, beyond.y, beyond.z}), 0.0f) - bevel;
}

float Torus(const Vec3& point, float radius, float thickness) {
    return Length(Vec2(Length(Vec2(point.x, point.z)) - radius, point.y)) - thickness;
}

Vec3 Gradient(const Solid& solid, const Vec3& point, float step) {
    Vec3 gradient;
    for (int axis = 0; axis < 3; ++axis) {
        Vec3 offset;
        offset[axis] = step;
        gradient[axis] = (solid(point + offset) - solid(point - offset)) / (2 * step);
    }
    // Not normalised, as SnapToSurface needs the length.
    return gradient;
}

Vec3 Crossing(const Solid& solid, Vec3 inside, Vec3 outside) {
    for (int i = 0; i < kCrossingHalvings; ++i) {
        const Vec3 middle = (inside + outside) * 0.5f;
        (solid(middle) < 0 ? inside : outside) = middle;
    }
    // The end that stayed inside, within 1/65536 of the starting span.
    return inside;
}

}  // namespace art
