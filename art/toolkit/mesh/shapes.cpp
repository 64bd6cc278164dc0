/*
 * Builds meshes by evaluating a formula over a grid of u and v. Surface does this for a formula
 * passed as a function and measures normals from nearby points; Lathe, Tube, Ball, Ring and Quad
 * hand it theirs. Frame lays out its own vertices, because its straight sides come from jumps
 * between corners, and Slab closes a Frame with two caps. JoinGrid makes the triangles for both
 * ways, so both must store rows of uSteps + 1 vertices from v = 0 upwards.
 */
#include "art/toolkit/mesh/shapes.h"

namespace art {
namespace {

constexpr float kNormalReach = 0.3f;  ///< Of a grid step: how far to each side a slope is measured.
constexpr int kBevelSteps = 3;

/// Joins the vertices of a grid, leaving out the triangles that collapse at a pole.
void JoinGrid(Mesh& mesh, int uSteps, int vSteps) {
    const auto add = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const auto same = [&](std::uint32_t i, std::uint32_t j) {
            // Compares positions, not indices: the vertices at a pole are separate, and rounding
            // can leave them slightly apart.
            return NearlyEqual(mesh.vertices[i].position, mesh.vertices[j].position);
        };
        if (!same(a, b) && !same(b, c) && !same(c, a)) mesh.indices.insert(mesh.indices.end(), {a, b, c});
    };
    for (int row = 0; row < vSteps; ++row) {
        for (int column = 0; column < uSteps; ++column) {
            // The last column repeats the place of the first on a closed shape, so that u can end
            // at 1. With 4 steps, row 1 and column 2 give 1 * 5 + 2 = 7, and 12 above it.
            const std::uint32_t below = row * (uSteps + 1) + column;
            const std::uint32_t above = below + uSteps + 1;
            add(below, above + 1, below + 1);
            add(below, above, above + 1);
        }
    }
}

Vec2 AlongProfile(const Profile& profile, float t) {
    const int last = profile.size() - 1;
    // The limit keeps t = 1 on the last piece. With 5 points, t = 0.6 gives 2.4: piece 2, 0.4 of
    // the way along.
    const int piece = std::min(static_cast<int>(t * last), last - 1);
    return Lerp(profile[piece], profile[piece + 1], t * last - piece);
}

/// Closes one row of a grid with a flat fan that faces up (`side` = 1) or down (-1).
void CapRow(Mesh& mesh, std::uint32_t first, std::uint32_t count, float side) {
    const std::uint32_t hub = mesh.vertices.size();
    mesh.vertices.push_back({.position = {0, mesh.vertices[first].position.y, 0}, .normal = {0, side, 0}});
    for (std::uint32_t i = first; i < first + count; ++i) {
        // Replaces the normals that the row had, so the cap shades flat and the bevel runs
        // smoothly into it.
        mesh.vertices[i].normal = {0, side, 0};
        // Swaps the two rim corners with the side, so that each cap's triangles face the way its
        // normals do.
        if (i > first) mesh.indices.insert(mesh.indices.end(), {hub, side > 0 ? i : i - 1, side > 0 ? i - 1 : i});
    }
}

}  // namespace

Mesh Surface(int uSteps, int vSteps, const std::function<Vec3(float, float)>& point) {
    const float uReach = kNormalReach / uSteps;
    const float vReach = kNormalReach / vSteps;
    Mesh mesh;
    for (int row = 0; row <= vSteps; ++row) {
        for (int column = 0; column <= uSteps; ++column) {
            const float u = static_cast<float>(column) / uSteps;
            const float v = static_cast<float>(row) / vSteps;
            // At a pole, going round in u moves nothing, so the slope is taken a little way off
            // it. With 10 rows, v = 0 is measured at 0.03.
            const float offPole = Clamp(v, vReach, 1 - vReach);
            // u goes slightly below 0 and above 1 here, so `point` must accept that. On closed
            // shapes it makes the normals agree across the seam.
            const Vec3 right = point(u + uReach, offPole) - point(u - uReach, offPole);
            const Vec3 up = point(u, std::min(offPole + vReach, 1.0f)) - point(u, std::max(offPole - vReach, 0.0f));

            Vertex vertex{.position = point(u, v), .uv = {u, v}};
            // Where no direction can be found, the vertex keeps its default normal and tangent.
            // Otherwise the tangent follows v, which is along the path on a Tube; hair shading
            // relies on it.
            if (const Vec3 normal = Normalize(Cross(Normalize(up), Normalize(right))); normal != Vec3()) {
                vertex.normal = normal;
                vertex.tangent = Normalize(up);
            }
            mesh.vertices.push_back(vertex);
        }
    }
    JoinGrid(mesh, uSteps, vSteps);
    return mesh;
}

Mesh Quad(const Vec3& center, const Vec3& right, const Vec3& up) {
    return Surface(1, 1, [&](float u, float v) { return center + right * (2 * u - 1) + up * (2 * v - 1); });
}

Vec3 Around(float turns) {
    return {-std::sin(turns * kTau), 0, std::cos(turns * kTau)};
}

Profile CutCorners(Profile profile, int times) {
    for (; times > 0; --times) {
        // Both ends stay put, so a profile that ends on the axis still does. Inner points become
        // two each: 5 points turn into 8, then 14.
        Profile cut{profile.front()};
        for (std::size_t i = 1; i + 1 < profile.size(); ++i) {
            cut.push_back(Lerp(profile[i], profile[i - 1], 0.25f));
            cut.push_back(Lerp(profile[i], profile[i + 1], 0.25f));
        }
        cut.push_back(profile.back());
        profile = cut;
    }
    return profile;
}

Mesh Lathe(const Profile& profile, int segments, int rounding) {
    const Profile rounded = CutCorners(profile, rounding);
    // One row for each profile point: v gives every piece an equal share, whatever its length, so
    // rows land exactly on the points.
    return Surface(segments, rounded.size() - 1, [&](float u, float v) {
        const Vec2 point = AlongProfile(rounded, v);
        return Around(u) * point.x + Vec3(0, point.y, 0);
    });
}

Mesh Drum(float radius, float bottom, float top, float bevel, int segments) {
    // The short flats on both sides of each bevel keep its normals from bleeding over the faces.
    const float flat = radius - bevel;
    const float cut = bevel * 0.3f;
    // Keeps the bevels of a thin drum apart: at a height of 0.1 each rises at most 0.045, which
    // leaves 0.01 of wall.
    const float rise = std::min(bevel, (top - bottom) * 0.45f);
    return Lathe({{0, bottom},
                  {flat, bottom},
                  {radius - cut, bottom + rise * 0.3f},
                  {radius, bottom + rise},
                  {radius, top - rise},
                  {radius - cut, top - rise * 0.3f},
                  {flat, top},
                  {0, top}},
                 segments, 0);
}

Mesh Tube(const std::vector<Vec3>& path, const std::function<float(float)>& radius, int steps, int sides) {
    constexpr float kReach = 0.01f;
    // A flat path keeps its cross-sections square to its own plane, so that they never twist.
    Vec3 across = Cross(path[1] - path[0], path.back() - path[path.size() / 2]);
    // A straight path has no plane of its own, nor has one of two points, where path[1] is also
    // the end. Any direction not parallel to the path would do.
    if (Length(across) < 1e-6f) across = Cross(path[1] - path[0], {0.13f, 0.21f, 1});
    return Surface(sides, steps, [&](float u, float v) {
        // Reaches past 0 and 1 at the ends, where Spline carries on along its first or last piece.
        const Vec3 ahead = Normalize(Spline(path, v + kReach) - Spline(path, v - kReach));
        const Vec3 side = Normalize(Cross(across, ahead));
        return Spline(path, v) + radius(v) * (side * std::cos(u * kTau) - Cross(ahead, side) * std::sin(u * kTau));
    });
}

Mesh Tube(const std::vector<Vec3>& path, float radius, int steps, int sides) {
    return Tube(
        path, [=](float) { return radius; }, steps, sides);
}

Mesh Ball(const Vec3& center, const Vec3& radii, int segments) {
    // v climbs from the bottom pole to the top. `segments` must be at least 2, or the division
    // leaves no rows.
    return Surface(segments, segments * 2 / 3, [&](float u, float v) {
        return center + radii * (Around(u) * std::sin(v * kPi) - Vec3(0, std::cos(v * kPi), 0));
    });
}

Mesh Ring(float radius, float thickness, int segments, int sides) {
    return Surface(segments, sides, [&](float u, float v) {
        // Starts at the inner side and passes underneath first, the order that turns the normals
        // outwards.
        return Around(u) * (radius - thickness * std::cos(v * kTau)) - Vec3(0, thickness * std::sin(v * kTau), 0);
    });
}

Mesh Frame(const Vec2& halfSize, float corner, const Profile& profile, int cornerSteps) {
    const int uSteps = 4 * (cornerSteps + 1);
    const int vSteps = profile.size() - 1;
    Mesh mesh;
    for (int row = 0; row <= vSteps; ++row) {
        const Vec2 point = profile[row];
        const Vec2 slope = Normalize(profile[std::min(row + 1, vSteps)] - profile[std::max(row - 1, 0)]);
        for (int column = 0; column <= uSteps; ++column) {
            // Each quarter owns cornerSteps + 1 columns that cover its full 90 degrees. With 5
            // steps, columns 5 and 6 point the same way but from different hubs, and the quad
            // between them is the straight side. Column 24 wraps to quarter 0 and closes the loop.
            const int quarter = column / (cornerSteps + 1) % 4;
            const Vec3 out = Around((quarter + static_cast<float>(column % (cornerSteps + 1)) / cornerSteps) / 4);
            const Vec3 hub =
                glm::sign(Around((quarter + 0.5f) / 4)) * Vec3(halfSize.x - corner, 0, halfSize.y - corner);
            mesh.vertices.push_back({.position = hub + out * (corner + point.x) + Vec3(0, point.y, 0),
                                     .normal = out * slope.y - Vec3(0, slope.x, 0),
                                     .uv = Vec2(column, row) / Vec2(uSteps, vSteps)});
        }
    }
    JoinGrid(mesh, uSteps, vSteps);
    return mesh;
}

Mesh Slab(const Vec3& halfSize, float corner, float bevel, int cornerSteps) {
    Profile edge;
    for (const float side : {-1.0f, 1.0f}) {
        for (int step = 0; step <= kBevelSteps; ++step) {
            // The lower side runs from -90 to 0 degrees and the upper from 0 to 90. The wall is
            // the gap between the two arcs.
            const float angle = (static_cast<float>(step) / kBevelSteps + std::min(side, 0.0f)) * kPi / 2;
            edge.push_back({bevel * (std::cos(angle) - 1), side * (halfSize.y - bevel) + bevel * std::sin(angle)});
        }
    }
    // The profile goes in as far as -bevel, so a smaller corner would give a negative radius.
    Mesh mesh = Frame({halfSize.x, halfSize.z}, std::max(corner, bevel), edge, cornerSteps);
    // Must be worked out before CapRow, which appends a hub vertex each time.
    const std::uint32_t rowLength = mesh.vertices.size() / edge.size();
    const std::uint32_t topRow = mesh.vertices.size() - rowLength;
    CapRow(mesh, 0, rowLength, -1);
    CapRow(mesh, topRow, rowLength, 1);
    return mesh;
}

}  // namespace art
