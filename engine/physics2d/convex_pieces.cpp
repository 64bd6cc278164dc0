/*
 * Splits an outline by cutting off corners. ConvexPieces merges near-equal points, makes the
 * outline counter-clockwise, then cuts one loose corner after another until the rest is convex and
 * small enough to keep whole. The helpers rely on that direction, as a positive area means a
 * corner that bends outwards.
 */
#include "engine/physics2d/convex_pieces.h"

#include <optional>

namespace engine {
namespace {

using Polygon = std::vector<Vec2>;

constexpr float kShortestEdge = 0.01f;
constexpr float kSmallestArea = 1e-5f;

/// Twice the triangle's area; positive when it runs counter-clockwise.
float Turn(const Vec2& a, const Vec2& b, const Vec2& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

float Area(const Polygon& polygon) {
    float sum = 0;
    // A fan of signed triangles from the first point, which also holds for concave outlines. Fewer
    // than three points give 0.
    for (std::size_t i = 2; i < polygon.size(); ++i) sum += Turn(polygon[0], polygon[i - 1], polygon[i]);
    return sum / 2;
}

Polygon CornerAt(const Polygon& polygon, std::size_t i) {
    return {polygon[(i + polygon.size() - 1) % polygon.size()], polygon[i], polygon[(i + 1) % polygon.size()]};
}

bool IsConvex(const Polygon& polygon) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        if (Area(CornerAt(polygon, i)) < 0) return false;
    }
    return true;
}

/// A corner that can be cut off: it does not bend inwards and covers no other point.
std::optional<std::size_t> FindLooseCorner(const Polygon& polygon) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Polygon c = CornerAt(polygon, i);
        const auto isCovered = [&c](const Vec2& p) {
            // Points equal to one of the corner's own are skipped, while a point right on an edge
            // counts as covered.
            return std::ranges::find(c, p) == c.end() && Turn(c[0], c[1], p) >= 0 && Turn(c[1], c[2], p) >= 0 &&
                   Turn(c[2], c[0], p) >= 0;
        };
        // A flat corner goes at once; its empty triangle is dropped later as a sliver.
        if (Area(c) == 0 || (Area(c) > 0 && std::ranges::none_of(polygon, isCovered))) return i;
    }
    return std::nullopt;
}

bool IsSliver(const Polygon& piece) {
    for (std::size_t i = 0; i < piece.size(); ++i) {
        if (Distance(piece[i], piece[(i + 1) % piece.size()]) < kShortestEdge / 2) return true;
    }
    return Area(piece) < kSmallestArea;
}

}  // namespace

std::vector<Polygon> ConvexPieces(Polygon polygon, int maxCorners) {
    const auto areOne = [](const Vec2& a, const Vec2& b) { return Distance(a, b) < kShortestEdge; };
    // The first pass compares neighbours only, so the loop below handles the seam between last and
    // first point.
    polygon.erase(std::unique(polygon.begin(), polygon.end(), areOne), polygon.end());
    while (polygon.size() > 1 && areOne(polygon.front(), polygon.back())) polygon.pop_back();
    if (Area(polygon) < 0) std::ranges::reverse(polygon);

    std::vector<Polygon> pieces;
    // Each pass removes one point, so the loop ends. A convex outline of 10 corners with
    // maxCorners 8 loses two triangles, and the remaining 8 corners form one piece.
    while (polygon.size() >= 3) {
        if (std::ssize(polygon) <= maxCorners && IsConvex(polygon)) {
            pieces.push_back(polygon);
            break;
        }
        const std::optional<std::size_t> corner = FindLooseCorner(polygon);
        if (!corner) break;  // It crosses itself.
        pieces.push_back(CornerAt(polygon, *corner));
        polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(*corner));
    }
    std::erase_if(pieces, IsSliver);
    return pieces;
}

}  // namespace engine
