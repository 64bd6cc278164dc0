/*
 * Splits a mesh along a plane into two sets of lists, one for each side. The constructor does all
 * the cutting: whole triangles go to their side, while crossing ones become three smaller
 * triangles and leave two cut points for the cap. A cap or reversed copies may follow, and
 * smoothing comes last so that it covers whatever they added. Side() bundles references to one
 * side's lists, which lets the same helpers serve both. PositiveSideMesh() and NegativeSideMesh()
 * move the lists into a mesh on the first call and return that mesh from then on.
 */
#include "level/stations/slicer/slices_metadata.h"

#include <algorithm>
#include <bit>

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;

/// `more` is a copy, so that a list can be appended to itself.
template <class T>
void Append(std::vector<T>& list, std::vector<T> more) {
    list.insert(list.end(), more.begin(), more.end());
}

}  // namespace

// Positions that compare equal must hash equally, or the map would miss them. Multiplying after
// each axis makes the order count, so swapping x and y normally gives another hash.
std::size_t SlicesMetadata::VertexHash::operator()(const Vec3& position) const noexcept {
    constexpr std::size_t kMixer = 0x9E3779B97F4A7C15;
    std::size_t hash = 0;
    // Adding zero turns -0 into 0, which it equals.
    for (int axis = 0; axis < 3; ++axis) hash = (hash ^ std::bit_cast<std::uint32_t>(position[axis] + 0.0f)) * kMixer;
    return hash;
}

SlicesMetadata::SlicesMetadata(const engine::Plane& plane, const engine::Mesh& mesh, bool isSolid,
                               bool createReverseTriangleWindings, bool shareVertices, bool smoothVertices,
                               const std::function<void(bool failed)>& onDone)
    : _plane(plane),
      _mesh(&mesh),
      _isSolid(isSolid),
      _useSharedVertices(shareVertices),
      _smoothVertices(smoothVertices),
      _createReverseTriangleWindings(createReverseTriangleWindings) {
    // A callback does more than report: its presence turns on the interpolation of normals for cut
    // triangles.
    ComputeNewMeshes(mesh.GetGeometry(), onDone != nullptr);
    // This has to be tested here, as building a mesh later empties the lists. Caps do not hide a
    // miss: without cut points none are made, so the missed side is still empty.
    if (onDone) onDone(_positiveSideVertices.empty() || _negativeSideVertices.empty());
}

const std::shared_ptr<engine::Mesh>& SlicesMetadata::PositiveSideMesh() {
    return SetMeshData(MeshSide::Positive);
}

const std::shared_ptr<engine::Mesh>& SlicesMetadata::NegativeSideMesh() {
    return SetMeshData(MeshSide::Negative);
}

// Works in three passes: gather one corner per source vertex, sort or split each triangle, then
// finish both sides according to the options.
void SlicesMetadata::ComputeNewMeshes(const engine::Geometry& source, bool interpolatesNormals) {
    // Along a seam, every corner takes the values of the first vertex in its place.
    FirstIndices firstAt;
    firstAt.reserve(source.positions.size());
    std::vector<Corner> corners;
    corners.reserve(source.positions.size());
    for (std::uint32_t i = 0; i < source.positions.size(); ++i) {
        const Vec3& position = source.positions[i];
        const std::uint32_t first = firstAt.try_emplace(position, i).first->second;
        Corner& corner = corners.emplace_back(Corner{position});
        // A list the source lacks leaves the corner's default in place. A missing normal is
        // computed later from the triangle.
        if (!source.normals.empty()) corner.normal = source.normals[first];
        if (!source.uvs.empty()) corner.uv = source.uvs[first];
        if (!source.colors.empty()) corner.color = source.colors[first];
        if (!source.light.empty()) corner.light = source.light[first];
    }

    const auto sideOf = [this](const Corner& corner) {
        return _plane.IsOnPositiveSide(corner.vertex) ? MeshSide::Positive : MeshSide::Negative;
    };
    const auto cut = [&](const Corner& a, const Corner& b) {
        return interpolatesNormals ? GetRayPlaneIntersectionPointUvAndNormal(a, b)
                                   : GetRayPlaneIntersectionPointAndUv(a, b);
    };
    const std::vector<std::uint32_t>& triangles = source.indices;
    // Testing i + 2 skips an incomplete triangle at the end: seven indices give two triangles.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        Corner p1 = corners[triangles[i]], p2 = corners[triangles[i + 1]], p3 = corners[triangles[i + 2]];
        const MeshSide s1 = sideOf(p1), s2 = sideOf(p2), s3 = sideOf(p3);
        if (s1 == s2 && s2 == s3) {
            // Whole triangles share vertices whatever the option says; _useSharedVertices applies
            // to the pieces of cut triangles.
            AddTrianglesNormalAndUvs(s1, p1, p2, p3, true);
            continue;
        }

        // With the normals dropped, each corner that is newly listed takes the normal of its new,
        // smaller triangle.
        if (!interpolatesNormals) p1.normal = p2.normal = p3.normal = std::nullopt;
        const MeshSide sideA = s1;
        const MeshSide sideB = sideA == MeshSide::Positive ? MeshSide::Negative : MeshSide::Positive;
        Corner i1;
        Corner i2;
        // The corner that is alone on its side is p3 here, then p2, then p1. Its side gets one
        // triangle, and the other side gets a quad made of two. Here the outline runs p1, p2, i1,
        // p3, i2, so the quad is p1, p2, i1, i2 and the tip is i1, p3, i2. Each piece lists its
        // corners in the source's winding, which keeps it facing the same way.
        if (s1 == s2) {
            i1 = cut(p2, p3);
            i2 = cut(p3, p1);
            AddTrianglesNormalAndUvs(sideA, p1, p2, i1, _useSharedVertices);
            AddTrianglesNormalAndUvs(sideA, p1, i1, i2, _useSharedVertices);
            AddTrianglesNormalAndUvs(sideB, i1, p3, i2, _useSharedVertices);
        } else if (s1 == s3) {
            i1 = cut(p1, p2);
            i2 = cut(p2, p3);
            AddTrianglesNormalAndUvs(sideA, p1, i1, p3, _useSharedVertices);
            AddTrianglesNormalAndUvs(sideA, i1, i2, p3, _useSharedVertices);
            AddTrianglesNormalAndUvs(sideB, i1, p2, i2, _useSharedVertices);
        } else {
            i1 = cut(p1, p2);
            i2 = cut(p1, p3);
            AddTrianglesNormalAndUvs(sideA, p1, i1, i2, _useSharedVertices);
            AddTrianglesNormalAndUvs(sideB, i1, p2, p3, _useSharedVertices);
            AddTrianglesNormalAndUvs(sideB, i1, p3, i2, _useSharedVertices);
        }
        // Both points are pushed together because the cap reads this list in pairs; a single extra
        // point would mismatch all pairs after it.
        _pointsAlongPlane.push_back(i1.vertex);
        _pointsAlongPlane.push_back(i2.vertex);
    }

    if (_isSolid) {
        JoinPointsAlongPlane();
    } else if (_createReverseTriangleWindings) {
        AddReverseTriangleWinding(MeshSide::Positive);
        AddReverseTriangleWinding(MeshSide::Negative);
    }
    if (_smoothVertices) {
        DoSmoothing(MeshSide::Positive);
        DoSmoothing(MeshSide::Negative);
    }
}

// The enum's values, 0 and 1, serve as indices into the side arrays, so their order matters. The
// result holds references: passing it by value copies no list, and writes reach the members.
SlicesMetadata::SideLists SlicesMetadata::Side(MeshSide side) {
    const int i = static_cast<int>(side);
    if (side == MeshSide::Positive) {
        return {_positiveSideVertices, _positiveSideTriangles, _positiveSideNormals, _positiveSideUvs,
                sideColors[i],         sideLight[i],           sideFirsts[i]};
    }
    return {_negativeSideVertices, _negativeSideTriangles, _negativeSideNormals, _negativeSideUvs,
            sideColors[i],         sideLight[i],           sideFirsts[i]};
}

void SlicesMetadata::AddTrianglesNormalAndUvs(MeshSide side, const Corner& a, const Corner& b, const Corner& c,
                                              bool shareVertices, bool addFirst) {
    AddTrianglesNormalsAndUvs(Side(side), {a, b, c}, shareVertices, addFirst);
}

void SlicesMetadata::AddTrianglesNormalsAndUvs(SideLists lists, const std::array<Corner, 3>& corners,
                                               bool shareVertices, bool addFirst) {
    if (addFirst) ShiftTriangleIndeces(lists.triangles);
    for (std::size_t k = 0; k < corners.size(); ++k) {
        const Corner& corner = corners[k];
        if (shareVertices) {
            // A shared corner keeps the normal, uv, colour and light of the vertex already there,
            // and its own are dropped.
            if (const auto found = lists.firsts.find(corner.vertex); found != lists.firsts.end()) {
                lists.triangles.push_back(found->second);
                continue;
            }
        }
        // Taking the other two corners in cyclic order gives the same normal for each corner of
        // the triangle.
        const Vec3 normal =
            corner.normal ? *corner.normal
                          : ComputeNormal(corner.vertex, corners[(k + 1) % 3].vertex, corners[(k + 2) % 3].vertex);
        AddVertNormalUv(lists, corner, normal, addFirst ? std::optional(k) : std::nullopt);
    }
}

void SlicesMetadata::AddVertNormalUv(SideLists lists, const Corner& corner, const Vec3& normal,
                                     std::optional<std::size_t> index) {
    if (!index) {
        // This is the index the vertex is about to get, so it must be read before the push.
        const auto next = static_cast<std::uint32_t>(lists.vertices.size());
        // These five lists have to stay equally long, since one index reads them all.
        lists.vertices.push_back(corner.vertex);
        lists.normals.push_back(normal);
        lists.uvs.push_back(corner.uv);
        lists.colors.push_back(corner.color);
        lists.light.push_back(corner.light);
        // An earlier vertex in the same place wins.
        lists.triangles.push_back(lists.firsts.try_emplace(corner.vertex, next).first->second);
        return;
    }

    const auto at = static_cast<std::ptrdiff_t>(*index);
    lists.vertices.insert(lists.vertices.begin() + at, corner.vertex);
    lists.normals.insert(lists.normals.begin() + at, normal);
    lists.uvs.insert(lists.uvs.begin() + at, corner.uv);
    lists.colors.insert(lists.colors.begin() + at, corner.color);
    lists.light.insert(lists.light.begin() + at, corner.light);
    lists.triangles.insert(lists.triangles.begin() + at, static_cast<std::uint32_t>(*index));
    // Every vertex from there on has moved up by one.
    lists.firsts.clear();
    for (std::uint32_t i = 0; i < lists.vertices.size(); ++i) lists.firsts.try_emplace(lists.vertices[i], i);
}

void SlicesMetadata::ShiftTriangleIndeces(std::vector<std::uint32_t>& triangles) {
    for (std::uint32_t& index : triangles) index += 3;
}

// Not normalized: the length is twice the triangle's area.
Vec3 SlicesMetadata::ComputeNormal(const Vec3& a, const Vec3& b, const Vec3& c) {
    return engine::Cross(b - a, c - a);
}

// The direction must have unit length for the result to be a distance. From a height of 2 above a
// level plane, looking straight down, along is -1 and the result is 2. A ray parallel to the plane
// gives 0, which avoids dividing by zero and leaves the point at the origin.
float SlicesMetadata::GetDistanceRelativeToPlane(const Vec3& origin, const Vec3& direction) const {
    const float along = engine::Dot(_plane.normal, direction);
    return along == 0 ? 0 : -_plane.SignedDistance(origin) / along;
}

SlicesMetadata::Corner SlicesMetadata::GetRayPlaneIntersectionPointUvAndNormal(const Corner& a, const Corner& b) const {
    Corner cut = GetRayPlaneIntersectionPointAndUv(a, b);
    const Vec3 direction = engine::Normalize(b.vertex - a.vertex);
    // The distance itself, not its share of the edge.
    const float f = engine::Clamp01(GetDistanceRelativeToPlane(a.vertex, direction));
    // If either end lacks a normal, the cut point has none and later takes that of its triangle.
    if (a.normal && b.normal) cut.normal = *a.normal + (*b.normal - *a.normal) * f;
    return cut;
}

SlicesMetadata::Corner SlicesMetadata::GetRayPlaneIntersectionPointAndUv(const Corner& a, const Corner& b) const {
    const Vec3 direction = engine::Normalize(b.vertex - a.vertex);
    const float t = GetDistanceRelativeToPlane(a.vertex, direction);
    const float f = engine::Clamp01(t);
    // Since direction is normalized, moving t along it from a lands on the plane.
    Corner cut{a.vertex + direction * t};
    cut.uv = a.uv + (b.uv - a.uv) * f;
    cut.color = a.color + (b.color - a.color) * f;
    cut.light = a.light + (b.light - a.light) * f;
    return cut;
}

// Each pair of cut points forms a triangle with the common point h, once for each side with
// opposite winding. The pairs need no sorting, because each is an edge of the opening by itself.
void SlicesMetadata::JoinPointsAlongPlane() {
    const Vec3 h = GetHalfwayPoint();
    const Vec3& n = _plane.normal;
    const auto corner = [](const Vec3& vertex, const Vec3& normal) { return Corner{vertex, normal, Vec2()}; };
    // Comparing i + 1 keeps an empty list from underflowing, as size() - 1 would.
    for (std::size_t i = 0; i + 1 < _pointsAlongPlane.size(); i += 2) {
        const Vec3& p = _pointsAlongPlane[i];
        const Vec3& q = _pointsAlongPlane[i + 1];
        const Vec3 m = engine::Normalize(engine::Cross(q - h, p - h));
        // Each cap must face out of its piece, so the positive one looks against the plane's
        // normal. With n = (0, 1, 0), h at zero, p = (1, 0, 0) and q = (0, 0, 1), m is (0, 1, 0).
        // The positive side therefore gets h, p, q with the normal (0, -1, 0), and the negative
        // side the reverse.
        if (engine::Dot(m, n) > 0) {
            AddTrianglesNormalAndUvs(MeshSide::Positive, corner(h, -m), corner(p, -m), corner(q, -m), false);
            AddTrianglesNormalAndUvs(MeshSide::Negative, corner(h, m), corner(q, m), corner(p, m), false);
        } else {
            AddTrianglesNormalAndUvs(MeshSide::Positive, corner(h, m), corner(q, m), corner(p, m), false);
            AddTrianglesNormalAndUvs(MeshSide::Negative, corner(h, -m), corner(p, -m), corner(q, -m), false);
        }
    }
}

// Takes the middle between the first cut point and the one farthest from it, not the average of
// all. For points at x = 0, 1 and 4 on a line that is x = 2.
Vec3 SlicesMetadata::GetHalfwayPoint() const {
    if (_pointsAlongPlane.empty()) return {};
    const Vec3 first = _pointsAlongPlane.front();
    Vec3 farthest;
    float farthestDistance = 0;
    for (const Vec3& point : _pointsAlongPlane) {
        const float distance = engine::Length(point - first);
        if (distance > farthestDistance) {
            farthest = point;
            farthestDistance = distance;
        }
    }
    return (first + farthest) / 2.0f;
}

// The back faces get vertices of their own because their normals are opposite. On shared vertices,
// DoSmoothing would add up both faces and they would cancel out.
void SlicesMetadata::AddReverseTriangleWinding(MeshSide side) {
    const SideLists lists = Side(side);
    // Taken before the lists double, this is the distance from each vertex to its copy.
    const auto start = static_cast<std::uint32_t>(lists.vertices.size());
    Append(lists.vertices, lists.vertices);
    Append(lists.normals, FlipNormals(lists.normals));
    Append(lists.uvs, lists.uvs);
    Append(lists.colors, lists.colors);
    Append(lists.light, lists.light);
    std::vector<std::uint32_t>& triangles = lists.triangles;
    // The count is fixed before the loop, so appended triangles are not reversed again. Swapping
    // the last two indices turns the face round: with three vertices, (0, 1, 2) adds (3, 5, 4).
    for (std::size_t i = 0, count = triangles.size(); i < count; i += 3) {
        triangles.insert(triangles.end(), {triangles[i] + start, triangles[i + 2] + start, triangles[i + 1] + start});
    }
}

std::vector<Vec3> SlicesMetadata::FlipNormals(const std::vector<Vec3>& normals) {
    std::vector<Vec3> flipped = normals;
    for (Vec3& normal : flipped) normal = -normal;
    return flipped;
}

// Replaces the normals of one side with the average of the faces that meet at each vertex. Only
// triangles that use the same index are blended.
void SlicesMetadata::DoSmoothing(MeshSide side) {
    const SideLists lists = Side(side);
    // The old normals must be cleared first, as the faces are summed into the same list.
    std::ranges::fill(lists.normals, Vec3());
    for (std::size_t i = 0; i + 2 < lists.triangles.size(); i += 3) {
        const Vec3& a = lists.vertices[lists.triangles[i]];
        // The cross product is left at its full length, so a triangle with twice the area counts
        // twice as much in the sum.
        const Vec3 face =
            engine::Cross(lists.vertices[lists.triangles[i + 1]] - a, lists.vertices[lists.triangles[i + 2]] - a);
        for (std::size_t k = i; k < i + 3; ++k) lists.normals[lists.triangles[k]] += face;
    }
    for (Vec3& normal : lists.normals) normal = engine::Normalize(normal);
}

// The returned reference is to a member, so a caller that outlives this object has to copy the
// pointer.
const std::shared_ptr<engine::Mesh>& SlicesMetadata::SetMeshData(MeshSide side) {
    std::shared_ptr<engine::Mesh>& mesh = side == MeshSide::Positive ? _positiveSideMesh : _negativeSideMesh;
    if (mesh) return mesh;
    const SideLists lists = Side(side);
    // The mesh is made once, and the lists are not needed after.
    engine::Geometry geometry;
    // Although lists is const, its members are references, so these moves do empty the side's own
    // lists. Nothing may be added to this side afterwards.
    geometry.positions = std::move(lists.vertices);
    geometry.indices = std::move(lists.triangles);
    geometry.normals = std::move(lists.normals);
    geometry.uvs = std::move(lists.uvs);
    geometry.colors = std::move(lists.colors);
    geometry.light = std::move(lists.light);
    mesh = std::make_shared<engine::Mesh>(std::move(geometry));
    return mesh;
}

}  // namespace game
