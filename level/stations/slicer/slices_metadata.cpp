#include "level/stations/slicer/slices_metadata.h"

#include <algorithm>

namespace game {
namespace {

using engine::Vec3;

MeshSide Opposite(MeshSide side) {
    return side == MeshSide::Positive ? MeshSide::Negative : MeshSide::Positive;
}

SliceSide::Corner CornerAt(const engine::Geometry& source, std::uint32_t index) {
    SliceSide::Corner corner{source.positions[index]};
    if (!source.normals.empty()) corner.normal = source.normals[index];
    if (!source.uvs.empty()) corner.uv = source.uvs[index];
    if (!source.colors.empty()) corner.color = source.colors[index];
    if (!source.light.empty()) corner.light = source.light[index];
    return corner;
}

}  // namespace

SlicesMetadata::SlicesMetadata(const engine::Plane& plane, const engine::Mesh& mesh, bool isSolid,
                               bool createReverseTriangleWindings, bool shareVertices, bool smoothVertices,
                               const std::function<void(bool failed)>& onDone)
    : plane(plane),
      useSharedVertices(shareVertices),
      interpolatesNormals(onDone != nullptr),
      sides{SliceSide(mesh.VertexCount()), SliceSide(mesh.VertexCount())} {
    Split(mesh.GetGeometry());
    if (isSolid) JoinPointsAlongPlane();
    for (SliceSide& side : sides) {
        if (!isSolid && createReverseTriangleWindings) side.AddReverseTriangleWinding();
        if (smoothVertices) side.DoSmoothing();
    }
    if (onDone) onDone(sides[0].geometry.positions.empty() || sides[1].geometry.positions.empty());
}

void SlicesMetadata::Split(const engine::Geometry& source) {
    // Along a seam, every corner takes the values of the first vertex in its place.
    FirstVertexAt firstVertexAt(source.positions.size());
    std::vector<Corner> corners;
    corners.reserve(source.positions.size());
    for (const Vec3& position : source.positions) {
        corners.push_back(CornerAt(source, firstVertexAt.Note(position, corners.size())));
    }

    const std::vector<std::uint32_t>& indices = source.indices;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        SplitTriangle({corners[indices[i]], corners[indices[i + 1]], corners[indices[i + 2]]});
    }
}

void SlicesMetadata::SplitTriangle(SliceSide::Triangle corners) {
    auto& [p1, p2, p3] = corners;
    const MeshSide sideA = SideOf(p1);
    const MeshSide sideB = Opposite(sideA);
    const bool p2IsWithP1 = SideOf(p2) == sideA;
    const bool p3IsWithP1 = SideOf(p3) == sideA;
    if (p2IsWithP1 && p3IsWithP1) return AddTrianglesNormalAndUvs(sideA, corners, true);

    if (!interpolatesNormals) p1.normal = p2.normal = p3.normal = std::nullopt;
    const Corner i1 = GetRayPlaneIntersectionPointUvAndNormal(p2, p2IsWithP1 ? p3 : p1);
    const Corner i2 = GetRayPlaneIntersectionPointUvAndNormal(p3, p3IsWithP1 ? p2 : p1);
    const auto add = [this](MeshSide side, const SliceSide::Triangle& triangle) {
        AddTrianglesNormalAndUvs(side, triangle, useSharedVertices);
    };
    if (p2IsWithP1) {
        add(sideA, {p1, p2, i1});
        add(sideA, {p1, i1, i2});
        add(sideB, {i1, p3, i2});
    } else if (p3IsWithP1) {
        add(sideA, {p1, i1, p3});
        add(sideA, {i1, i2, p3});
        add(sideB, {i1, p2, i2});
    } else {
        add(sideA, {p1, i1, i2});
        add(sideB, {i1, p2, p3});
        add(sideB, {i1, p3, i2});
    }
    pointsAlongPlane.push_back({i1.vertex, i2.vertex, sideA});
}

MeshSide SlicesMetadata::SideOf(const Corner& corner) const {
    return plane.IsOnPositiveSide(corner.vertex) ? MeshSide::Positive : MeshSide::Negative;
}

SlicesMetadata::Corner SlicesMetadata::GetRayPlaneIntersectionPointUvAndNormal(const Corner& a, const Corner& b) const {
    // Always from the negative end, so that both triangles on an edge get the very same point and leave no crack.
    const bool startsAtA = SideOf(a) == MeshSide::Negative;
    const Corner& from = startsAtA ? a : b;
    const Corner& to = startsAtA ? b : a;
    const float share = engine::InverseLerp(plane.SignedDistance(from.vertex), plane.SignedDistance(to.vertex), 0);
    const auto between = [share](const auto& start, const auto& end) {
        return engine::LerpUnclamped(start, end, share);
    };

    Corner cut{between(from.vertex, to.vertex), std::nullopt, between(from.uv, to.uv), between(from.color, to.color),
               between(from.light, to.light)};
    if (from.normal && to.normal) cut.normal = between(*from.normal, *to.normal);
    return cut;
}

void SlicesMetadata::AddTrianglesNormalAndUvs(MeshSide side, const SliceSide::Triangle& corners, bool shareVertices) {
    sides[static_cast<int>(side)].AddTrianglesNormalsAndUvs(corners, shareVertices);
}

void SlicesMetadata::JoinPointsAlongPlane() {
    const Vec3 halfway = GetHalfwayPoint();
    const auto addCap = [&](MeshSide side, const Vec3& first, const Vec3& second) {
        const Vec3 outwards = side == MeshSide::Positive ? -plane.normal : plane.normal;
        AddTrianglesNormalAndUvs(side, {{{halfway, outwards}, {first, outwards}, {second, outwards}}}, false);
    };
    // Each cap triangle runs against the edge that it closes, which holds even where it has no area to judge by.
    for (const Segment& segment : pointsAlongPlane) {
        addCap(segment.leadingSide, segment.to, segment.from);
        addCap(Opposite(segment.leadingSide), segment.from, segment.to);
    }
}

Vec3 SlicesMetadata::GetHalfwayPoint() const {
    if (pointsAlongPlane.empty()) return {};
    const Vec3 first = pointsAlongPlane.front().from;
    Vec3 farthest = first;
    for (const Segment& segment : pointsAlongPlane) {
        for (const Vec3& point : {segment.from, segment.to}) {
            if (engine::LengthSquared(point - first) > engine::LengthSquared(farthest - first)) farthest = point;
        }
    }
    return (first + farthest) / 2.0f;
}

const std::shared_ptr<engine::Mesh>& SlicesMetadata::SetMeshData(MeshSide side) {
    const int index = static_cast<int>(side);
    if (!meshes[index]) meshes[index] = std::make_shared<engine::Mesh>(std::move(sides[index].geometry));
    return meshes[index];
}

}  // namespace game
