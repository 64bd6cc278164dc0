/*
 * Builds a flat ribbon with two vertices for each point, widened at right angles to both the line
 * and the view, and submits it as one set of triangles.
 */
#include "engine/render/line_strip.h"

#include "engine/render/camera.h"

namespace engine {

void DrawLineStrip(const Camera& camera, SceneTriangles& triangles, std::span<const Vec3> points, float width,
                   const Color& color, const DrawStyle& style) {
    if (points.size() < 2) return;
    const auto last = static_cast<std::uint32_t>(points.size() - 1);
    const Transform& eye = camera.transform();

    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds;
    for (std::uint32_t i = 0; i <= last; ++i) {
        const Vec3& point = points[i];
        // Adds the directions from the previous point and to the next, so that a corner is split
        // evenly. At either end one difference is zero, leaving the only neighbour to decide.
        const Vec3 along =
            Normalize(point - points[i == 0 ? 0 : i - 1]) + Normalize(points[std::min(i + 1, last)] - point);
        const Vec3 sight = camera.isOrthographic ? eye.Forward() : point - eye.Position();
        const Vec3 side = Normalize(Cross(sight, along)) * (width / 2);
        const float u = static_cast<float>(i) / last;
        vertices.push_back({point + side, {u, 1}, Pixel::From(color)});
        vertices.push_back({point - side, {u, 0}, Pixel::From(color)});
        bounds.Include(point);
        if (i == last) break;
        // Point i owns vertices 2i and 2i + 1, so the piece after point 1 uses 2, 4, 3 and 3, 4,
        // 5.
        for (const std::uint32_t corner : {0, 2, 1, 1, 2, 3}) indices.push_back(2 * i + corner);
    }
    triangles.Draw(style, bounds.Center(), 0, vertices, indices);
}

}  // namespace engine
