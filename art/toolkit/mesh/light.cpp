/*
 * Bakes the share of sky and sun that reaches each vertex, and shadow decals made in the same way.
 * GatherLight draws the casters into a DepthMap for each of many light directions and counts which
 * points each direction reaches; SmoothLight then evens out the noise. BakeLight runs this on the
 * parts themselves, while BakeShadow runs it on a grid and stores the result as a texture.
 * BakeFloorShadow first bakes a coarse grid to find where a decal is needed.
 */
#include "art/toolkit/mesh/light.h"

#include <glm/matrix.hpp>

#include "art/toolkit/mesh/raster.h"
#include "art/toolkit/mesh/shapes.h"

namespace art {
namespace {

constexpr int kSkyDirections = 128;
constexpr int kSunDirections = 64;
constexpr float kGoldenAngle = 137.5078f;
constexpr float kSunSpread = 0.4f;     ///< Tangent of the sun's half angle.
constexpr float kLift = 1.2f;          ///< Texels along the normal, so that a surface does not shade itself.
constexpr float kSumScale = 65536;     ///< Sums are whole numbers, so that the order of threads cannot change them.
constexpr float kDecalLift = 0.02f;    ///< Clears the mats that lie on the counter.
constexpr float kFaintShadow = 0.87f;  ///< Light above this is not worth a decal's pixels.

/// How near to a far-off light the nearest surface is, along each of its rays.
class DepthMap {
public:
    // A texel is the diagonal of the bounds divided by `size`, so the casters fit the map from any
    // direction. A diagonal of 2 on 64 texels gives 0.03125. Depth is in texels too and grows
    // towards the light; the very low starting depth means that nothing is in the way.
    DepthMap(const Mesh& casters, const Bounds& bounds, const Vec3& toLight, int size)
        : size(size), texel(Length(bounds.Size()) / size), center(bounds.Center()), depths(size * size, -1e9f) {
        // The slightly tilted axis keeps the cross product from vanishing when the light comes
        // from straight above or below.
        const Vec3 side = Normalize(Cross(toLight, {0.01f, 1, 0.02f}));
        toMap = glm::transpose(Mat3(side, Cross(toLight, side), toLight)) / texel;
        std::vector<Vec3> points;
        points.reserve(casters.vertices.size());
        for (const Vertex& vertex : casters.vertices) points.push_back(Project(vertex.position));
        for (std::size_t i = 0; i < casters.indices.size(); i += 3) {
            Draw(points[casters.indices[i]], points[casters.indices[i + 1]], points[casters.indices[i + 2]]);
        }
    }

    bool Reaches(const Vertex& vertex) const {
        // Besides the lift, the point moves one texel towards the light. A surface at depth 30
        // that faces the light is tested at 32.2 and so stays lit, while a caster at 40 darkens
        // it.
        const Vec3 point = Project(vertex.position + vertex.normal * (texel * kLift)) + Vec3(0.5f, 0.5f, 1);
        // Beyond the map there are no casters.
        if (point.x < 0 || point.y < 0 || point.x >= size || point.y >= size) return true;
        return depths[static_cast<int>(point.y) * size + static_cast<int>(point.x)] < point.z;
    }

private:
    Vec3 Project(const Vec3& point) const { return toMap * (point - center) + size * 0.5f; }
    void Draw(const Vec3& a, const Vec3& b, const Vec3& c) {
        Rasterize(a, b, c, {size, size}, [&](int pixel, const Vec3& weights) {
            depths[pixel] = std::max(depths[pixel], Dot(weights, {a.z, b.z, c.z}));
        });
    }

    int size;
    float texel;
    Vec3 center;
    Mat3 toMap;
    std::vector<float> depths;
};

Vec3 SunRay(const Vec3& sun, int index) {
    const Vec3 side = Normalize(Cross(sun, {0.01f, 1, 0.02f}));
    // The square root spreads the rays evenly over the sun's disc rather than crowding its middle:
    // offsets run from about 0.035 to 0.398. `sun` must have length 1 for the spread to be a
    // tangent.
    const Vec2 offset = Direction(index * kGoldenAngle) * (std::sqrt((index + 0.5f) / kSunDirections) * kSunSpread);
    return Normalize(sun + side * offset.x + Cross(sun, side) * offset.y);
}

void GatherLight(std::vector<Vertex>& points, const Mesh& casters, const Lighting& lighting) {
    // Without casters the points keep the light they already have.
    if (casters.indices.empty()) return;
    const Bounds bounds = casters.Extent();
    std::vector<glm::ivec4> sums(points.size());  // Sky seen, all sky, sun seen, all sun.
#pragma omp parallel for schedule(dynamic)
    for (int ray = 0; ray < kSkyDirections + kSunDirections; ++ray) {
        const bool isSky = ray < kSkyDirections;
        const Vec3 toLight = isSky ? Fibonacci(ray, kSkyDirections) : SunRay(lighting.sun, ray - kSkyDirections);
        // Sky counts by how squarely it meets the surface. Sun rays all count alike, whatever the
        // normal, so the sun's part tells only how much of its disc is visible.
        const auto weight = [&](const Vertex& point) { return isSky ? Dot(point.normal, toLight) : 1; };
        if (std::ranges::none_of(points, [&](const Vertex& point) { return weight(point) > 0; })) continue;

        const DepthMap map(casters, bounds, toLight, lighting.detail);
        // On a floor, light from below is dimmed rather than dropped: half remains at height 0 and
        // three quarters at a height of 1/3.
        const bool throughFloor = lighting.onFloor && toLight.y < 0;
        std::vector<Vec2> shares(points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (weight(points[i]) <= 0) continue;
            const float brightness = throughFloor ? Lerp(0.5f, 1, points[i].position.y * 1.5f) : 1;
            // The first number is the light that arrives, the second what would arrive with
            // nothing in the way, so a blocked ray still raises the total.
            shares[i] = Vec2(map.Reaches(points[i]) ? brightness : 0, 1) * (weight(points[i]) * kSumScale);
        }
#pragma omp critical(GatherLight)
        // Each thread fills its own shares and only this sum is shared. Full sky adds up to at
        // most 128 * 65536 = 8388608, well within an int.
        for (std::size_t i = 0; i < points.size(); ++i) {
            sums[i] += isSky ? glm::ivec4(shares[i], 0, 0) : glm::ivec4(0, 0, shares[i]);
        }
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The lower limit of 1 avoids dividing by zero where no sky ray faced the point, which
        // then gets 0.
        points[i].light = Vec2(sums[i].x, sums[i].z) / glm::max(Vec2(sums[i].y, sums[i].w), 1.0f);
    }
}

void SmoothLight(Mesh& mesh, int passes) {
    const std::vector<std::uint32_t> welds = mesh.Welds();
    for (; passes > 0; --passes) {
        std::vector<Vec3> sums(mesh.vertices.size());
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            Vec3 face;
            for (int corner = 0; corner < 3; ++corner) face += Vec3(mesh.vertices[mesh.indices[i + corner]].light, 1);
            for (int corner = 0; corner < 3; ++corner) sums[welds[mesh.indices[i + corner]]] += face;
        }
        for (std::size_t i = 0; i < sums.size(); ++i) {
            // A vertex that no face uses has a count of zero and keeps its light.
            if (const Vec3 sum = sums[welds[i]]; sum.z > 0) mesh.vertices[i].light = Vec2(sum) / sum.z;
        }
    }
}

/// Skin shows every blotch, while hair needs the dark between its locks.
int SmoothingPasses(Shader shader) {
    if (shader == Shader::Hair) return 0;
    return shader == Shader::Face || shader == Shader::Skin ? 3 : 1;
}

// Glass and shadow decals block no light, though BakeLight still lights them.
Mesh Casters(const Parts& parts) {
    Mesh casters;
    for (const Part& part : parts) {
        if (part.material.shader != Shader::Glass && part.material.shader != Shader::Shadow) casters.Add(part.mesh);
    }
    return casters;
}

IVec2 TexelCount(const Decal& decal) {
    // `right` and `up` reach from the centre to the edge, hence the 2: a length of 1.5 at 16
    // texels per unit gives 48.
    return glm::max(Vec2(Length(decal.right), Length(decal.up)) * (2 * decal.texelsPerUnit), 8.0f);
}

/// A grid with one lit vertex for each of a decal's texels.
Mesh LitGrid(const Parts& casters, const Decal& decal, Lighting lighting) {
    // A row of 48 vertices has 47 steps between them.
    const IVec2 steps = TexelCount(decal) - 1;
    Mesh grid = Surface(steps.x, steps.y, [&](float u, float v) {
        return decal.center + decal.right * (2 * u - 1) + decal.up * (2 * v - 1);
    });
    lighting.onFloor = false;
    GatherLight(grid.vertices, Casters(casters), lighting);
    SmoothLight(grid, 3);
    return grid;
}

}  // namespace

void BakeLight(Parts& parts, const Lighting& lighting) {
    Mesh all;
    for (const Part& part : parts) all.Add(part.mesh);
    GatherLight(all.vertices, Casters(parts), lighting);
    auto lit = all.vertices.begin();
    for (Part& part : parts) {
        // Relies on `all` holding the vertices in the order of the parts. Light is gathered for
        // all parts before any is smoothed, and smoothing stays within a part.
        for (Vertex& vertex : part.mesh.vertices) vertex.light = lit++->light;
        SmoothLight(part.mesh, SmoothingPasses(part.material.shader));
    }
}

void BakeLight(Model& model, const Lighting& lighting) {
    Parts parts;
    // A collider leaves an empty mesh, so that it casts nothing and the places still match those
    // of the nodes.
    for (const Node& node : model.nodes) parts.push_back({node.IsCollider() ? Mesh() : node.mesh, node.material});
    BakeLight(parts, lighting);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!model.nodes[i].IsCollider()) model.nodes[i].mesh = std::move(parts[i].mesh);
    }
}

Part BakeShadow(const Parts& casters, const Decal& decal, const Lighting& lighting) {
    const Mesh grid = LitGrid(casters, decal, lighting);
    const IVec2 size = TexelCount(decal);
    const Vec2 halfSize(Length(decal.right), Length(decal.up));
    Image map(size.x, size.y);
    for (std::size_t i = 0; i < grid.vertices.size(); ++i) {
        const Vertex& texel = grid.vertices[i];
        // Distance to the nearer edge in world units: with a half size of 1, a uv of 0.25 lies 0.5
        // from it. At the edge the strength is 0 and the texel fully lit, so the decal has no
        // visible border.
        const Vec2 toEdge = (1.0f - glm::abs(texel.uv * 2.0f - 1.0f)) * halfSize;
        const float strength = SmoothStep(0, decal.fade, toEdge.x) * SmoothStep(0, decal.fade, toEdge.y);
        map.At(i % size.x, i / size.x) = Vec4(Lerp(Vec2(1), texel.light, strength), 0, 1);
    }
    return {Quad(decal.center, decal.right, decal.up), Textured(Shader::Shadow, MakeTexture({}, std::move(map)))};
}

Part BakeFloorShadow(const Parts& casters, const Lighting& lighting) {
    const auto floorDecal = [](const Vec3& center, const Vec3& halfSize, float texelsPerUnit, float fade) {
        return Decal{{center.x, kDecalLift, center.z}, {halfSize.x, 0, 0}, {0, 0, halfSize.z}, texelsPerUnit, fade};
    };
    // A coarse, wide look finds where the shadow falls.
    const Bounds extent = Casters(casters).Extent();
    // Taller things throw longer shadows: a height of 1 adds 1.2 on every side.
    const Vec3 reach = extent.Size() * 0.5f + std::max(extent.max.y * 1.2f, 0.5f);
    // Gives about 32 texels along the longer side. The fade can be 0 because LitGrid does not read
    // it.
    const Decal wide = floorDecal(extent.Center(), reach, 16 / std::max(reach.x, reach.z), 0);
    Bounds shaded;
    for (const Vertex& texel : LitGrid(casters, wide, {lighting.sun, false, 48}).vertices) {
        if (texel.light.x < kFaintShadow || texel.light.y < kFaintShadow - 0.2f) shaded.Include(texel.position);
    }
    // Nothing was dark enough, so the decal covers the casters' own extent.
    if (shaded.IsEmpty()) shaded = extent;

    const float span = std::max(shaded.Size().x, shaded.Size().z);
    const float margin = 0.08f + span * 0.05f;
    // The longer side gets about 48 texels. A span of 1 has a margin of 0.13 and a fade of 0.325,
    // so the fade reaches into the shaded area.
    const Decal tight =
        floorDecal(shaded.Center(), shaded.Size() * 0.5f + margin, 48 / (span + 2 * margin), margin * 2.5f);
    return BakeShadow(casters, tight, {lighting.sun, false, lighting.detail / 2});
}

}  // namespace art
