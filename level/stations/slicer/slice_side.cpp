/*
 * Collects triangles into one geometry, corner by corner, and can afterwards double them with
 * reversed copies or recompute their normals. Indices go through FirstVertexAt, so corners in
 * exactly the same place point at one vertex. The attribute lists grow in step, since one index
 * reads them all.
 */
#include "level/stations/slicer/slice_side.h"

#include <bit>

namespace game {
namespace {

using engine::Vec3;

/// As long as twice the triangle's area.
Vec3 ComputeNormal(const Vec3& a, const Vec3& b, const Vec3& c) {
    return engine::Cross(b - a, c - a);
}

std::vector<Vec3> FlipNormals(std::vector<Vec3> normals) {
    for (Vec3& normal : normals) normal = -normal;
    return normals;
}

/// `more` is a copy, so a list can be appended to itself.
template <class T>
void Append(std::vector<T>& list, std::vector<T> more) {
    list.insert(list.end(), more.begin(), more.end());
}

}  // namespace

std::size_t FirstVertexAt::Hash::operator()(const Vec3& position) const noexcept {
    constexpr std::size_t kMixer = 0x9E3779B97F4A7C15;
    std::size_t hash = 0;
    // Adding zero turns -0 into 0, which it equals.
    for (int axis = 0; axis < 3; ++axis) hash = (hash ^ std::bit_cast<std::uint32_t>(position[axis] + 0.0f)) * kMixer;
    return hash;
}

void SliceSide::AddTrianglesNormalsAndUvs(const Triangle& corners, bool shareVertices) {
    for (std::size_t k = 0; k < corners.size(); ++k) {
        const Corner& corner = corners[k];
        // Read before anything is pushed: it is the index this corner gets if its place is new.
        const std::size_t next = geometry.positions.size();
        const std::uint32_t first = firstVertexAt.Note(corner.vertex, next);
        geometry.indices.push_back(first);
        // If vertex 1 already lies here, the index is 1 either way; sharing only spares the extra
        // list entry.
        if (shareVertices && first != next) continue;
        // Going round the corners cyclically gives the same normal from whichever corner it
        // starts.
        AddVertNormalUv(corner, corner.normal ? *corner.normal
                                              : ComputeNormal(corner.vertex, corners[(k + 1) % 3].vertex,
                                                              corners[(k + 2) % 3].vertex));
    }
}

void SliceSide::AddVertNormalUv(const Corner& corner, const Vec3& normal) {
    geometry.positions.push_back(corner.vertex);
    geometry.normals.push_back(normal);
    geometry.uvs.push_back(corner.uv);
    geometry.colors.push_back(corner.color);
    geometry.light.push_back(corner.light);
}

void SliceSide::AddReverseTriangleWinding() {
    // Must be taken before the lists double, as it is the offset from a vertex to its flipped
    // copy.
    const auto start = static_cast<std::uint32_t>(geometry.positions.size());
    Append(geometry.positions, geometry.positions);
    Append(geometry.normals, FlipNormals(geometry.normals));
    Append(geometry.uvs, geometry.uvs);
    Append(geometry.colors, geometry.colors);
    Append(geometry.light, geometry.light);

    std::vector<std::uint32_t>& indices = geometry.indices;
    // The count is fixed up front, so the loop does not run into the triangles it appends. With
    // three vertices, (0, 1, 2) gains (3, 5, 4).
    for (std::size_t i = 0, count = indices.size(); i < count; i += 3) {
        indices.insert(indices.end(), {indices[i] + start, indices[i + 2] + start, indices[i + 1] + start});
    }
}

void SliceSide::DoSmoothing() {
    geometry.ComputeNormals();
}

}  // namespace game
