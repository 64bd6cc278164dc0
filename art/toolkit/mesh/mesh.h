#pragma once

#include <cstdint>
#include <functional>
#include <glm/ext/vector_uint4_sized.hpp>
#include <vector>

#include "art/toolkit/mesh/transforms.h"

namespace art {

struct Vertex {
    Vec3 position;
    Vec3 normal{0, 1, 0};
    Vec3 color{1};          ///< Linear; may exceed 1.
    Vec3 tangent{0, 1, 0};  ///< The way v runs, such as along a strand of hair.
    Vec2 uv;
    Vec2 light{1};      ///< How much of the sky (x) and of the sun (y) is seen from here.
    glm::u8vec4 bones;  ///< Places in Model::bones.
    Vec4 weights;       ///< All zero on a rigid mesh.
};

/// Triangles whose Cross(b - a, c - a) points outwards. The operations return the mesh, so that they chain.
struct Mesh {
    Mesh& Add(const Mesh& other);
    /// A mirroring transform keeps the outside out.
    Mesh& Move(const Mat4& transform);
    /// Bends space; normals and tangents follow.
    Mesh& Warp(const std::function<Vec3(Vec3 position)>& warp);
    /// Turns the surface inside out.
    Mesh& Flip();

    Mesh& Paint(const Vec3& linear);
    Mesh& Paint(const std::function<Vec3(const Vertex&)>& linear);
    Mesh& MapUv(const std::function<Vec2(const Vertex&)>& uv);

    /// Replaces the normals by those of the triangles, smooth across seams.
    Mesh& SmoothNormals();

    Mesh Moved(const Mat4& transform) const { return Mesh(*this).Move(transform); }
    Bounds Extent() const;
    std::size_t TriangleCount() const { return indices.size() / 3; }
    /// For each vertex, the first one at the same place: those along a seam share one.
    std::vector<std::uint32_t> Welds() const;

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace art
