/*
 * Keeps a convex area as a list of half-planes, one for each usable edge of the outlines it was
 * narrowed to. A point is inside if its depth is not negative for any side. With no sides the
 * region is unbounded, and each Intersect can only shrink it. Depths are scaled by edge length,
 * which does no harm because only their signs, ratios and comparisons with an equally scaled Reach
 * are used.
 */
#include "engine/gui/clip_region.h"

#include <algorithm>

namespace engine {
namespace {

Vec2 TurnedLeft(Vec2 v) {
    return {-v.y, v.x};
}

GraphicVertex Between(const GraphicVertex& a, const GraphicVertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
}

}  // namespace

void ClipRegion::Intersect(std::span<const Vec2> outline) {
    const auto edge = [outline](std::size_t i) { return outline[(i + 1) % outline.size()] - outline[i]; };
    float area = 0;
    // Sums to twice the signed area, positive when the outline runs anticlockwise: a 2 x 2 square
    // gives 8 or -8.
    for (std::size_t i = 0; i < outline.size(); ++i) area += Dot(TurnedLeft(outline[i] - outline[0]), edge(i));
    // This side has depth -1 everywhere, so a flat or empty outline leaves nothing inside.
    if (area == 0) sides.push_back({{}, -1});

    for (std::size_t i = 0; i < outline.size(); ++i) {
        // Rounded corners that meet leave edges too short to have a direction.
        if (LengthSquared(edge(i)) < 1e-4f) continue;
        const Vec2 inwards = TurnedLeft(area > 0 ? edge(i) : -edge(i));
        sides.push_back({inwards, -Dot(inwards, outline[i])});
    }
}

bool ClipRegion::Contains(Vec2 point) const {
    return std::ranges::all_of(sides, [point](const Side& side) { return side.Depth(point) >= 0; });
}

bool ClipRegion::Contains(const Rect& rect) const {
    // The rectangle's shallowest corner lies Reach below its centre, so one comparison per side
    // stands for all four corners.
    return std::ranges::all_of(sides, [&](const Side& side) { return side.Depth(rect.Center()) >= side.Reach(rect); });
}

bool ClipRegion::Excludes(const Rect& rect) const {
    // Being wholly beyond a single side is proof enough. A rectangle off a corner may straddle
    // both lines there and go unnoticed; Clip then cuts it to nothing.
    return std::ranges::any_of(sides, [&](const Side& side) { return side.Depth(rect.Center()) < -side.Reach(rect); });
}

void ClipRegion::Clip(std::vector<GraphicVertex>& polygon) const {
    std::vector<GraphicVertex> kept;
    for (const Side& side : sides) {
        const auto isInside = [&side](const GraphicVertex& vertex) { return side.Depth(vertex.position) >= 0; };
        // Also passes over a polygon that is already empty.
        if (std::ranges::all_of(polygon, isInside)) continue;

        kept.clear();
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const GraphicVertex& from = polygon[i];
            const GraphicVertex& to = polygon[(i + 1) % polygon.size()];
            if (isInside(from)) kept.push_back(from);
            if (isInside(from) == isInside(to)) continue;
            // Depth changes evenly along an edge: from 3 to -1 it is 0 at t = 0.75. One end is
            // negative and the other is not, so the two never coincide.
            kept.push_back(Between(from, to, InverseLerp(side.Depth(from.position), side.Depth(to.position), 0)));
        }
        polygon.swap(kept);
    }
}

}  // namespace engine
