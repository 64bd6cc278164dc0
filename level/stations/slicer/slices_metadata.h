#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "level/stations/slicer/slice_side.h"

namespace game {

enum class MeshSide { Positive, Negative };

/// One mesh, split in two by a plane in the mesh's own space. A point on the plane counts as negative.
class SlicesMetadata {
public:
    /// `onDone` is told whether the cut failed, which it does when either side is empty. Without it, normals are not
    /// carried over to the triangles that are cut.
    SlicesMetadata(const engine::Plane& plane, const engine::Mesh& mesh, bool isSolid,
                   bool createReverseTriangleWindings, bool shareVertices, bool smoothVertices,
                   const std::function<void(bool failed)>& onDone = {});

    const std::shared_ptr<engine::Mesh>& PositiveSideMesh() { return SetMeshData(MeshSide::Positive); }
    const std::shared_ptr<engine::Mesh>& NegativeSideMesh() { return SetMeshData(MeshSide::Negative); }

private:
    using Corner = SliceSide::Corner;

    /// Where a triangle crosses the plane.
    struct Segment {
        engine::Vec3 from;
        engine::Vec3 to;
        MeshSide leadingSide;  ///< The side whose new edge runs that way; the other's runs back.
    };

    void Split(const engine::Geometry& source);
    void SplitTriangle(SliceSide::Triangle corners);
    MeshSide SideOf(const Corner& corner) const;
    Corner GetRayPlaneIntersectionPointUvAndNormal(const Corner& a, const Corner& b) const;
    void AddTrianglesNormalAndUvs(MeshSide side, const SliceSide::Triangle& corners, bool shareVertices);
    /// Closes both sides with a fan of triangles.
    void JoinPointsAlongPlane();
    engine::Vec3 GetHalfwayPoint() const;
    const std::shared_ptr<engine::Mesh>& SetMeshData(MeshSide side);

    engine::Plane plane;
    bool useSharedVertices;
    bool interpolatesNormals;
    std::array<SliceSide, 2> sides;
    std::array<std::shared_ptr<engine::Mesh>, 2> meshes;
    std::vector<Segment> pointsAlongPlane;
};

}  // namespace game
