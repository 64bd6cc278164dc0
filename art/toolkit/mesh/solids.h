#pragma once

#include <functional>

#include "art/toolkit/numbers.h"

// Solids as distance fields: negative inside, positive outside. Blend them with SmoothMin and SmoothMax.
namespace art {

using Solid = std::function<float(Vec3 point)>;

float Ellipsoid(const Vec3& point, const Vec3& radii);
/// A capsule that tapers from one end to the other.
float Limb(const Vec3& point, const Vec3& from, const Vec3& to, float fromRadius, float toRadius);
float RoundBox(const Vec3& point, const Vec3& halfSize, float bevel);
/// Lies flat, around the y axis.
float Torus(const Vec3& point, float radius, float thickness);

Vec3 Gradient(const Solid& solid, const Vec3& point, float step = 0.004f);
inline Vec3 SolidNormal(const Solid& solid, const Vec3& point) {
    return Normalize(Gradient(solid, point));
}
/// The point of the surface between one inside and one outside.
Vec3 Crossing(const Solid& solid, Vec3 inside, Vec3 outside);

}  // namespace art
