#pragma once

#include "art/toolkit/mesh/mesh.h"

// Meshes from formulas. All are white, and textures read the right way round from the front (-z).
namespace art {

/// Points of (radius, y), from the middle of the underside outwards, up, and back in.
using Profile = std::vector<Vec2>;

/// A grid of quads over u and v in 0..1. Seen from outside, u runs right and v up.
Mesh Surface(int uSteps, int vSteps, const std::function<Vec3(float u, float v)>& point);
/// The rectangle centre ± right ± up.
Mesh Quad(const Vec3& center, const Vec3& right, const Vec3& up);

/// The level direction `turns` of the way round the y axis: 0 is the back, 0.25 the left and 0.5 the front.
Vec3 Around(float turns);
/// Cuts every corner `times` times; each time about doubles the points.
Profile CutCorners(Profile profile, int times);
/// Spins a profile about the y axis, with its corners cut `rounding` times. The seam is at the back.
Mesh Lathe(const Profile& profile, int segments = 32, int rounding = 2);
/// A closed cylinder with bevelled edges, on the y axis.
Mesh Drum(float radius, float bottom, float top, float bevel, int segments = 28);

/// Follows a spline through the points. Its ends are open unless `radius` falls to 0 there.
Mesh Tube(const std::vector<Vec3>& path, const std::function<float(float t)>& radius, int steps = 16, int sides = 8);
Mesh Tube(const std::vector<Vec3>& path, float radius, int steps = 16, int sides = 8);
Mesh Ball(const Vec3& center, const Vec3& radii, int segments = 12);
/// Lies flat, around the y axis.
Mesh Ring(float radius, float thickness, int segments = 28, int sides = 8);

/// Carries a profile round a level rectangle with round corners. The profile's x is how far outside the rectangle
/// a point is; it is left open at both ends.
Mesh Frame(const Vec2& halfSize, float corner, const Profile& profile, int cornerSteps = 5);
/// A plank centred on the origin: `corner` rounds its outline seen from above, and `bevel` its edges.
Mesh Slab(const Vec3& halfSize, float corner, float bevel, int cornerSteps = 5);

}  // namespace art
