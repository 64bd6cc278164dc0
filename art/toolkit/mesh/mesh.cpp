/*
 * Edits triangle meshes in place and works out normals from their shape. Normals and winding have
 * to keep agreeing, so mirroring or flipping a surface also reverses its triangles. SmoothNormals
 * relies on Welds, which gives vertices split along a seam one shared index, so that both sides
 * gather the same sum.
 */
#include "art/toolkit/mesh/mesh.h"

#include <array>
#include <glm/matrix.hpp>
#include <map>

namespace art {
namespace {

constexpr float kWarpStep = 0.002f;
constexpr float kWeldsPerUnit = 997;  ///< Not round, so that round coordinates do not fall on a cell's border.

// Swapping two corners negates a triangle's cross product, which puts its outside on the other
// face.
void ReverseWinding(std::vector<std::uint32_t>& indices) {
    for (std::size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i], indices[i + 1]);
}

}  // namespace

Mesh& Mesh::Add(const Mesh& other) {
    // The indices go first, since their offset is the vertex count before the other vertices
    // arrive.
    for (const std::uint32_t index : other.indices) indices.push_back(index + vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    return *this;
}

Mesh& Mesh::Move(const Mat4& transform) {
    const Mat3 linear(transform);
    // The inverse transpose keeps normals perpendicular under uneven scaling. It needs an
    // invertible transform, so no axis may be scaled to zero.
    const Mat3 forNormals = glm::transpose(glm::inverse(linear));
    for (Vertex& vertex : vertices) {
        vertex.position = TransformPoint(transform, vertex.position);
        vertex.normal = Normalize(forNormals * vertex.normal);
        vertex.tangent = Normalize(linear * vertex.tangent);
    }
    if (glm::determinant(linear) < 0) ReverseWinding(indices);
    return *this;
}

Mesh& Mesh::Warp(const std::function<Vec3(Vec3)>& warp) {
    for (Vertex& vertex : vertices) {
        const auto along = [&](const Vec3& way) {
            return (warp(vertex.position + way * kWarpStep) - warp(vertex.position - way * kWarpStep)) / kWarpStep;
        };
        const Quat facing = FromToRotation(kForward, vertex.normal);
        // The warped right and up directions still span the surface, so their cross product is the
        // new normal. The position changes last because the slopes are measured around the old
        // one.
        vertex.normal = Normalize(Cross(along(facing * kRight), along(facing * kUp)));
        vertex.tangent = Normalize(along(vertex.tangent));
        vertex.position = warp(vertex.position);
    }
    return *this;
}

Mesh& Mesh::Flip() {
    for (Vertex& vertex : vertices) vertex.normal = -vertex.normal;
    ReverseWinding(indices);
    return *this;
}

Mesh& Mesh::Paint(const Vec3& linear) {
    for (Vertex& vertex : vertices) vertex.color = linear;
    return *this;
}

Mesh& Mesh::Paint(const std::function<Vec3(const Vertex&)>& linear) {
    for (Vertex& vertex : vertices) vertex.color = linear(vertex);
    return *this;
}

Mesh& Mesh::MapUv(const std::function<Vec2(const Vertex&)>& uv) {
    for (Vertex& vertex : vertices) vertex.uv = uv(vertex);
    return *this;
}

Mesh& Mesh::SmoothNormals() {
    const std::vector<std::uint32_t> welds = Welds();
    std::vector<Vec3> sums(vertices.size());
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vec3& a = vertices[indices[i]].position;
        // The cross product is twice as long as the triangle's area, so large triangles weigh
        // more.
        const Vec3 face = Cross(vertices[indices[i + 1]].position - a, vertices[indices[i + 2]].position - a);
        for (int corner = 0; corner < 3; ++corner) sums[welds[indices[i + corner]]] += face;
    }
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // Where the sum comes to nothing, as for a vertex without triangles, the old normal stays.
        if (const Vec3 normal = Normalize(sums[welds[i]]); normal != Vec3()) vertices[i].normal = normal;
    }
    return *this;
}

Bounds Mesh::Extent() const {
    Bounds bounds;
    for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
    return bounds;
}

std::vector<std::uint32_t> Mesh::Welds() const {
    std::map<std::array<float, 3>, std::uint32_t> firstAt;
    std::vector<std::uint32_t> welds;
    for (const Vertex& vertex : vertices) {
        // At 997 cells per unit, 0.25 and 0.2501 become 249.25 and 249.35, and both round to 249.
        const Vec3 cell = glm::round(vertex.position * kWeldsPerUnit);
        welds.push_back(firstAt.try_emplace({cell.x, cell.y, cell.z}, welds.size()).first->second);
    }
    return welds;
}

}  // namespace art
