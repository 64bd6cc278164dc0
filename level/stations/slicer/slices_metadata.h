#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/render/mesh.h"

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

    const std::shared_ptr<engine::Mesh>& PositiveSideMesh();
    const std::shared_ptr<engine::Mesh>& NegativeSideMesh();

private:
    struct Corner {
        engine::Vec3 vertex;
        std::optional<engine::Vec3> normal;  ///< Without one, it takes its triangle's.
        engine::Vec2 uv;
        engine::Vec4 color{1};
        engine::Vec2 light{1};
    };

    struct VertexHash {
        std::size_t operator()(const engine::Vec3& position) const noexcept;
    };
    using FirstIndices = std::unordered_map<engine::Vec3, std::uint32_t, VertexHash>;

    /// The lists of one side. Colours and baked light are carried along with the uvs, as our meshes have them.
    struct SideLists {
        std::vector<engine::Vec3>& vertices;
        std::vector<std::uint32_t>& triangles;
        std::vector<engine::Vec3>& normals;
        std::vector<engine::Vec2>& uvs;
        std::vector<engine::Vec4>& colors;
        std::vector<engine::Vec2>& light;
        /// The first index of every place in `vertices`.
        FirstIndices& firsts;
    };

    void ComputeNewMeshes(const engine::Geometry& source, bool interpolatesNormals);
    SideLists Side(MeshSide side);
    void AddTrianglesNormalAndUvs(MeshSide side, const Corner& a, const Corner& b, const Corner& c, bool shareVertices,
                                  bool addFirst = false);
    static void AddTrianglesNormalsAndUvs(SideLists lists, const std::array<Corner, 3>& corners, bool shareVertices,
                                          bool addFirst);
    static void AddVertNormalUv(SideLists lists, const Corner& corner, const engine::Vec3& normal,
                                std::optional<std::size_t> index);
    static void ShiftTriangleIndeces(std::vector<std::uint32_t>& triangles);
    static engine::Vec3 ComputeNormal(const engine::Vec3& a, const engine::Vec3& b, const engine::Vec3& c);
    Corner GetRayPlaneIntersectionPointUvAndNormal(const Corner& a, const Corner& b) const;
    Corner GetRayPlaneIntersectionPointAndUv(const Corner& a, const Corner& b) const;
    /// How far along the ray the plane lies, also when that is behind the ray's origin.
    float GetDistanceRelativeToPlane(const engine::Vec3& origin, const engine::Vec3& direction) const;
    /// Closes both sides with a fan of triangles from one point to every cut.
    void JoinPointsAlongPlane();
    engine::Vec3 GetHalfwayPoint() const;
    /// Gives every triangle of that side one facing the other way.
    void AddReverseTriangleWinding(MeshSide side);
    static std::vector<engine::Vec3> FlipNormals(const std::vector<engine::Vec3>& normals);
    void DoSmoothing(MeshSide side);
    const std::shared_ptr<engine::Mesh>& SetMeshData(MeshSide side);

    std::shared_ptr<engine::Mesh> _positiveSideMesh;
    std::vector<engine::Vec3> _positiveSideVertices;
    std::vector<std::uint32_t> _positiveSideTriangles;
    std::vector<engine::Vec2> _positiveSideUvs;
    std::vector<engine::Vec3> _positiveSideNormals;
    std::shared_ptr<engine::Mesh> _negativeSideMesh;
    std::vector<engine::Vec3> _negativeSideVertices;
    std::vector<std::uint32_t> _negativeSideTriangles;
    std::vector<engine::Vec2> _negativeSideUvs;
    std::vector<engine::Vec3> _negativeSideNormals;
    std::vector<engine::Vec3> _pointsAlongPlane;  ///< The two cut points of every split triangle.
    engine::Plane _plane;
    const engine::Mesh* _mesh;
    bool _isSolid;
    bool _useSharedVertices;
    bool _smoothVertices;
    bool _createReverseTriangleWindings;

    std::array<std::vector<engine::Vec4>, 2> sideColors;
    std::array<std::vector<engine::Vec2>, 2> sideLight;
    std::array<FirstIndices, 2> sideFirsts;
};

}  // namespace game
