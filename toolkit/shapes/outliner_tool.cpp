/*
 * Turns a line of points into flat strips of triangles of a given thickness. Corner works out how
 * far a pair of vertices is offset from its point, and neighbouring pairs are joined by two
 * triangles; GetSplitOutlineMesh instead gives each edge a quad of its own. Fill writes the result
 * into the given mesh or a new one, and Colored has to follow it, since colours are counted by
 * vertex.
 */
#include "toolkit/shapes/outliner_tool.h"

#include "engine/render/mesh.h"
#include "toolkit/shapes/mesh_util.h"

namespace game::OutlinerTool {
namespace {

using engine::Vec2;

Vec2 Perp(const Vec2& v) {
    return {-v.y, v.x};
}

const Vec2& At(const Shape& shape, int i) {
    return shape[LoopIdx(i, static_cast<int>(shape.size()))];
}

/// The directions in which a point lies from its two neighbours.
struct Corner {
    Corner(const Vec2& point, const Vec2& first, const Vec2& second)
        : u(engine::Normalize(point - first)),
          w(engine::Normalize(point - second)),
          sine(std::sin(engine::Radians(engine::SignedAngle(u, w)) / 2)) {}

    Vec2 Bisector() const { return engine::Normalize(u + w); }

    /// The offset that keeps the strip `half` from both edges. Where the line doubles back there is none.
    Vec2 Mitre(float half) const {
        constexpr float kNoAngle = 1e-5f;
        // A direction is zero when the point is its own neighbour, as at the end of an open line;
        // the offset is then square to the other direction.
        if (u == Vec2() || w == Vec2()) return Perp(u - w) * half;
        // At a right angle the sine is about 0.707, so a `half` of 1 gives an offset of 1.41. Its
        // sign keeps the offset on the same side of the line for left and right turns. Near zero,
        // the division would throw the vertex far out.
        return std::abs(sine) < kNoAngle ? Perp(u) * half : Bisector() * (half / sine);
    }

    Vec2 u;
    Vec2 w;
    float sine;  ///< Of half the angle from u to w.
};

MeshPtr Fill(MeshPtr mesh, engine::Geometry geometry) {
    if (!mesh) return std::make_shared<engine::Mesh>(std::move(geometry));
    mesh->SetGeometry(std::move(geometry));
    return mesh;
}

MeshPtr Colored(MeshPtr mesh, const engine::Color& color) {
    MeshUtil::AddColorToMesh(*mesh, color);
    return mesh;
}

/// A pair for each point, and one for the seam.
std::vector<Vec2> UvsByLength(const Shape& shape) {
    std::vector<float> travelled{0};
    for (int i = 0; i < std::ssize(shape); ++i) {
        travelled.push_back(travelled.back() + engine::Distance(shape[i], At(shape, i + 1)));
    }
    std::vector<Vec2> uvs;
    for (const float length : travelled) {
        // Truncating makes the texture repeat a whole number of times: a loop of 6.5 units ends at
        // u = 6. Below 1 unit each u is 0.
        const float u = engine::InverseLerp(0, travelled.back(), length) * std::trunc(travelled.back());
        uvs.insert(uvs.end(), {{u, 1}, {u, 0}});
    }
    return uvs;
}

}  // namespace

MeshPtr GetOutlineMesh(const Shape& shape, float thickness, MeshPtr mesh, bool addUvs, bool closeEnd) {
    engine::Geometry strip;
    if (shape.empty()) return Fill(std::move(mesh), strip);

    const int last = static_cast<int>(shape.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        // The end of an open line is its own neighbour, which squares it off.
        const bool endsHere = !closeEnd && i == last;
        const Corner corner(shape[i], At(shape, endsHere ? i : i + 1), At(shape, !closeEnd && i == 0 ? i : i - 1));
        const Vec2 offset = corner.Mitre(thickness / 2);
        strip.positions.insert(strip.positions.end(), {{shape[i] + offset, 0}, {shape[i] - offset, 0}});
        if (endsHere) break;
        for (const int vertex : {0, 1, 2, 2, 1, 3}) strip.indices.push_back(2 * i + vertex);
    }
    // Repeats the first pair, so that the seam can have the full u where the start has 0. In an
    // open line no triangle uses it, but UvsByLength counts it too.
    strip.positions.insert(strip.positions.end(), {strip.positions[0], strip.positions[1]});
    if (addUvs) strip.uvs = UvsByLength(shape);
    return Fill(std::move(mesh), std::move(strip));
}

MeshPtr GetOutlineMesh(const Shape& shape, float thickness, MeshPtr mesh, engine::Color color, bool /*addUvs*/,
                       bool closeEnd) {
    return Colored(GetOutlineMesh(shape, thickness, std::move(mesh), /*addUvs=*/closeEnd, /*closeEnd=*/true), color);
}

MeshPtr NewOulineMeshAlgo(const Shape& shape, float thickness, MeshPtr mesh, engine::Color color) {
    constexpr float kSharpSine = 0.5f;  // Below this the mitre would be longer than the strip is wide.
    const float half = thickness / 2;
    engine::Geometry strip;
    for (int i = 0; i < std::ssize(shape); ++i) {
        const auto addPair = [&](const Vec2& offset, bool endsCorner) {
            AddQuad(shape[i] + offset, shape[i] - offset, strip.positions, strip.indices,
                    endsCorner && i + 1 == std::ssize(shape));
        };
        const Corner corner(shape[i], At(shape, i - 1), At(shape, i + 1));
        // A sine of 0.5 means edges 60 degrees apart. Sharper corners get three pairs: square to
        // the incoming edge, along the bisector at full thickness, and square to the outgoing
        // edge.
        if (std::abs(corner.sine) < kSharpSine) {
            addPair(Perp(corner.u) * half, false);
            addPair(corner.Bisector() * (corner.sine < 0 ? -thickness : thickness), false);
            addPair(Perp(corner.w) * -half, true);
        } else {
            addPair(corner.Mitre(half), true);
        }
    }
    return Colored(Fill(std::move(mesh), std::move(strip)), color);
}

MeshPtr GetSplitOutlineMesh(const Shape& shape, float thickness, MeshPtr mesh, engine::Color color, float unitsPrLoop) {
    engine::Geometry quads;
    for (int i = 0; i < std::ssize(shape); ++i) {
        const Vec2& from = shape[i];
        const Vec2& to = At(shape, i + 1);
        const Vec2 side = engine::Normalize(Perp(to - from)) * (thickness / 2);
        // With `unitsPrLoop` 1, an edge of 3.7 units repeats the texture 3 times and one of 0.4
        // once.
        const float repeats = std::max(1.0f, std::trunc(engine::Distance(from, to) / unitsPrLoop));
        for (const Vec2& corner : {from + side, from - side, to + side, to - side})
            quads.positions.emplace_back(corner, 0);
        quads.uvs.insert(quads.uvs.end(), {{0, 1}, {0, 0}, {repeats, 1}, {repeats, 0}});
        for (const int vertex : {0, 2, 1, 1, 2, 3}) quads.indices.push_back(4 * i + vertex);
    }
    return Colored(Fill(std::move(mesh), std::move(quads)), color);
}

void AddQuad(Vec2 p1, Vec2 p2, std::vector<engine::Vec3>& verts, std::vector<std::uint32_t>& tris, bool isLast) {
    verts.insert(verts.end(), {{p1, 0}, {p2, 0}});
    const auto second = static_cast<std::uint32_t>(verts.size() - 1);
    // Unless `isLast`, the triangles name two vertices that the next call has to add: with 4
    // vertices so far, these are 4 and 5. The last quad returns to 0 and 1.
    const std::uint32_t next = isLast ? 0 : second + 1;
    tris.insert(tris.end(), {second - 1, next, second, second, next, next + 1});
}

int LoopIdx(int i, int count) {
    // `%` keeps the sign of `i`, hence the second step: -1 of 4 gives (-1 + 4) % 4 = 3.
    return count > 0 ? (i % count + count) % count : i;
}

}  // namespace game::OutlinerTool
