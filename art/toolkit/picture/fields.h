#pragma once

// Paths and signed distances in the plane. A distance is negative inside its shape.

#include <vector>

#include "art/toolkit/numbers.h"

namespace art {

using Path = std::vector<Vec2>;

/// A cubic curve from `a` to `d`, pulled towards `b` and `c`.
Path Bezier(Vec2 a, Vec2 b, Vec2 c, Vec2 d, int segments = 20);
/// A smooth curve through the points.
Path SplinePath(const Path& points, int segments = 32);
/// Part of a circle; degrees run counter-clockwise from +x.
Path Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, int segments = 20);
/// One path after another.
Path Joined(std::initializer_list<Path> paths);

struct PathPoint {
    float distance = 0;
    float t = 0;     ///< 0..1 along the path, each segment counting the same.
    float side = 0;  ///< Positive to the left of the direction of travel.
};
/// The point of a path that is nearest to `p`.
PathPoint Nearest(Vec2 p, const Path& path);

/// The path is closed by joining its ends.
float PolygonDistance(Vec2 p, const Path& outline);
/// About the origin.
float RoundRectDistance(Vec2 p, Vec2 half, float radius);
/// About the origin. Exact at the edge, approximate away from it.
float EllipseDistance(Vec2 p, Vec2 radii);
/// A round-ended stroke whose radius changes from one end to the other.
float TaperDistance(Vec2 p, Vec2 a, Vec2 b, float radiusA, float radiusB);

/// How much of a pixel a shape covers when its edge fades over `softness` either way.
inline float Coverage(float distance, float softness) {
    return SmoothStep(softness, -softness, distance);
}

}  // namespace art
