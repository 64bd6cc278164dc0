/*
 * Sweeps one polyline shared by all roads along each gapless run of a path and closes both ends,
 * giving collider meshes. The instance SetMesh finds the path and lets BuildPieces call the static
 * SetMesh once for each run.
 */
#include "toolkit/road/collider_mesh_maker.h"

#include "engine/base/service.h"
#include "engine/physics/mesh_collider.h"
#include "toolkit/path/line_tool.h"
#include "toolkit/road/extrusion.h"

namespace game {
namespace {

struct RoadColliderProfile {
    RoadMeshMaker::Profile points;
};

}  // namespace

void ColliderMeshMaker::Describe(engine::Schema<ColliderMeshMaker>& schema) {
    schema.Field("lineTool", &ColliderMeshMaker::lineTool);
}

RoadMeshMaker::Profile& ColliderMeshMaker::meshData() {
    return engine::Service<RoadColliderProfile>().points;
}

void ColliderMeshMaker::SetMesh() {
    if (!lineTool) lineTool = object().GetComponent<LineTool>();
    if (lineTool) extrusion::BuildPieces(*lineTool, object(), "RoadColliderObject", colliders, SetMesh);
}

void ColliderMeshMaker::SetMesh(engine::Mesh& m, const RoadMeshMaker::Run& sp, bool /*isShortcut*/) {
    if (sp.empty()) return m.SetGeometry({});
    engine::Geometry geometry;
    extrusion::AddSides(geometry, sp, {{meshData()}});
    extrusion::AddCap(geometry, sp.front(), meshData(), 0);
    // Uses the same u scale as the last ring of AddSides, as 0 does for the first: 5 samples end
    // at 4.
    extrusion::AddCap(geometry, sp.back(), meshData(), static_cast<float>(sp.size() - 1));
    geometry.ComputeNormals();
    m.SetGeometry(std::move(geometry));
}

}  // namespace game
