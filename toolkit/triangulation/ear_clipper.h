#pragma once

#include <vector>

#include "toolkit/triangulation/vector2z.h"

/// Counter-clockwise is as seen from above, with x to the right and z up.
namespace game::EarClipper {

/// Three indices for each triangle, facing up. The polygon must be simple and run counter-clockwise: clipping stops
/// where it finds no ear, so a clockwise one is not covered.
std::vector<int> Triangulate(const std::vector<Vector2z>& points);

/// Positive when the points turn counter-clockwise.
float Sign(const Vector2z& p1, const Vector2z& p2, const Vector2z& p3);
/// A point on an edge of a counter-clockwise triangle is inside.
bool IntersectsTriangle(const Vector2z& A, const Vector2z& B, const Vector2z& C, const Vector2z& P);
/// A point on an edge is outside.
bool IntersectsTriangle2(const Vector2z& A, const Vector2z& B, const Vector2z& C, const Vector2z& P);

}  // namespace game::EarClipper
