#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "toolkit/path/shape_point.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace game {

class LineTool;
class MeshObject;

/// Sweeps a profile along a path, into one child for each stretch between gaps. Whoever hosts roads sets the profile
/// first. Its points go counter-clockwise as seen along the path, so the top runs from right to left.
class RoadMeshMaker : public engine::Component {
public:
    struct MeshData {
        engine::Vec3 point;  ///< x across the path, y up, z along it.
        engine::Vec2 uv;
    };
    using Profile = std::vector<MeshData>;
    /// One open polyline, shaded smoothly.
    struct MeshDataList {
        Profile list;
    };
    using Run = std::vector<ShapePoint::PathPoint>;

    static void Describe(engine::Schema<RoadMeshMaker>& schema);

    // Shared by all roads.
    static std::shared_ptr<engine::Material>& meshMaterial();
    static std::vector<MeshDataList>& meshDataList();
    /// For the caps. Both face back along the path.
    static Profile& meshDataListGlobal();

    void SetMesh();
    static void SetMesh(engine::Mesh& m, const Run& sp, bool isShortcut);
    void UpdateMaterial() {}

    engine::Ref<LineTool> lineTool;  ///< By default its object's.
    std::vector<engine::Ref<MeshObject>> meshObjects;

private:
    void OnStart() override { SetMesh(); }
};

}  // namespace game
