/*
 * Makes paths as lists of points and measures distances from a point to paths and simple shapes.
 * The curves go through Trace, which samples them evenly in t, and the results can be joined, then
 * passed to Nearest as open lines or to PolygonDistance as closed outlines. Both of those find the
 * closest point of an edge with Along.
 */
#include "art/toolkit/picture/fields.h"

#include <limits>

namespace art {
namespace {

/// How far along `edge` the point nearest to `offset` lies, in 0..1.
float Along(Vec2 offset, Vec2 edge) {
    // An edge of no length gives 0, its start, so repeated points do no harm.
    return Clamp01(Dot(offset, edge) / std::max(LengthSquared(edge), 1e-20f));
}

template <class Curve>
Path Trace(int segments, const Curve& pointAt) {
    Path path;
    // Gives segments + 1 points, both ends included.
    for (int i = 0; i <= segments; ++i) path.push_back(pointAt(static_cast<float>(i) / segments));
    return path;
}

}  // namespace

Path Bezier(Vec2 a, Vec2 b, Vec2 c, Vec2 d, int segments) {
    return Trace(segments, [&](float t) {
        const float s = 1 - t;
        return s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d;
    });
}

Path SplinePath(const Path& points, int segments) {
    return Trace(segments, [&](float t) { return Spline(points, t); });
}

Path Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, int segments) {
    // Angles are not wrapped: 350 to 370 goes 20 degrees counter-clockwise, but 350 to 10 goes 340
    // back.
    return Trace(segments, [&](float t) { return center + radius * Direction(Lerp(fromDegrees, toDegrees, t)); });
}

Path Joined(std::initializer_list<Path> paths) {
    Path whole;
    // A point shared by two paths is kept twice, and the empty edge between them counts as a
    // segment in Nearest.
    for (const Path& path : paths) whole.insert(whole.end(), path.begin(), path.end());
    return whole;
}

PathPoint Nearest(Vec2 p, const Path& path) {
    PathPoint best{std::numeric_limits<float>::max()};
    const int segments = static_cast<int>(path.size()) - 1;
    for (int i = 0; i < segments; ++i) {
        const Vec2 edge = path[i + 1] - path[i];
        const Vec2 offset = p - path[i];
        const float along = Along(offset, edge);
        const float squared = LengthSquared(offset - edge * along);
        // `distance` holds the square until the loop ends. Progress counts segments, not length:
        // halfway along the third of four is 2.5 / 4 = 0.625. The last value is positive to the
        // left of the edge and grows with its length. On a tie the earlier segment wins.
        if (squared < best.distance) best = {squared, (i + along) / segments, edge.x * offset.y - edge.y * offset.x};
    }
    best.distance = std::sqrt(best.distance);
    return best;
}

float PolygonDistance(Vec2 p, const Path& outline) {
    float squared = std::numeric_limits<float>::max();
    bool inside = false;
    // Starting at the last point closes the outline, which must not be empty.
    Vec2 from = outline.back();
    for (const Vec2& to : outline) {
        const Vec2 edge = to - from;
        const Vec2 offset = p - from;
        squared = std::min(squared, LengthSquared(offset - edge * Along(offset, edge)));
        // Counts the edges crossed on the way towards +x; an odd number means inside. The first
        // test counts a shared corner once and rules out level edges, so edge.y is not 0 in the
        // division.
        if ((from.y > p.y) != (to.y > p.y) && offset.x < edge.x * offset.y / edge.y) inside = !inside;
        from = to;
    }
    return inside ? -std::sqrt(squared) : std::sqrt(squared);
}

float RoundRectDistance(Vec2 p, Vec2 half, float radius) {
    const Vec2 q = glm::abs(p) - half + radius;
    return Length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float EllipseDistance(Vec2 p, Vec2 radii) {
    const float level = Length(p / radii);
    const float slope = Length(p / (radii * radii));
    // At the centre, where the estimate would be 0 / 0, the nearest edge is the lesser radius
    // away.
    return slope > 0 ? level * (level - 1) / slope : -std::min(radii.x, radii.y);
}

float TaperDistance(Vec2 p, Vec2 a, Vec2 b, float radiusA, float radiusB) {
    // If both ends coincide, this is a circle of `radiusA`.
    const float along = Along(p - a, b - a);
    return Distance(p, Lerp(a, b, along)) - Lerp(radiusA, radiusB, along);
}

}  // namespace art
