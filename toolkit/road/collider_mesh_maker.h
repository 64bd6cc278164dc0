#pragma once

#include "toolkit/road/road_mesh_maker.h"

namespace engine {
class MeshCollider;
}

namespace game {

/// Does for mesh colliders what RoadMeshMaker does for what is seen.
class ColliderMeshMaker : public engine::Component {
public:
    static void Describe(engine::Schema<ColliderMeshMaker>& schema);

    /// One polyline, which is also the cap. Shared by all roads.
    static RoadMeshMaker::Profile& meshData();

    void SetMesh();
    static void SetMesh(engine::Mesh& m, const RoadMeshMaker::Run& sp, bool isShortcut);

    engine::Ref<LineTool> lineTool;  ///< By default its object's.
    std::vector<engine::Ref<engine::MeshCollider>> colliders;

private:
    void OnStart() override { SetMesh(); }
};

}  // namespace game
