/*
 * Builds the visible road: shared side polylines swept along each run, a cap at both ends, and one
 * shared material. The instance SetMesh has BuildPieces create or reuse the children and call the
 * static SetMesh for each, then hands out the material. The profiles are read at that moment, so
 * later changes to them need another SetMesh.
 */
#include "toolkit/road/road_mesh_maker.h"

#include "engine/base/service.h"
#include "toolkit/path/line_tool.h"
#include "toolkit/road/extrusion.h"
#include "toolkit/road/mesh_object.h"

namespace game {
namespace {

constexpr float kCapUScale = 10;

struct RoadLook {
    std::shared_ptr<engine::Material> material;
    std::vector<RoadMeshMaker::MeshDataList> sides;
    RoadMeshMaker::Profile cap;
};

}  // namespace

void RoadMeshMaker::Describe(engine::Schema<RoadMeshMaker>& schema) {
    schema.Field("lineTool", &RoadMeshMaker::lineTool);
}

std::shared_ptr<engine::Material>& RoadMeshMaker::meshMaterial() {
    return engine::Service<RoadLook>().material;
}

std::vector<RoadMeshMaker::MeshDataList>& RoadMeshMaker::meshDataList() {
    return engine::Service<RoadLook>().sides;
}

RoadMeshMaker::Profile& RoadMeshMaker::meshDataListGlobal() {
    return engine::Service<RoadLook>().cap;
}

void RoadMeshMaker::SetMesh() {
    if (!lineTool) lineTool = object().GetComponent<LineTool>();
    if (!lineTool) return;
    extrusion::BuildPieces(*lineTool, object(), "RoadMeshObject", meshObjects, SetMesh);
    // Comes after BuildPieces, which may have added pieces that were given no material yet.
    for (const engine::Ref<MeshObject>& piece : meshObjects) {
        if (piece) piece->SetMaterial(meshMaterial());
    }
}

void RoadMeshMaker::SetMesh(engine::Mesh& m, const Run& sp, bool /*isShortcut*/) {
    // front() and back() need a sample, so an empty run gets an empty mesh.
    if (sp.empty()) return m.SetGeometry({});
    engine::Geometry geometry;
    extrusion::AddSides(geometry, sp, meshDataList());
    extrusion::AddCap(geometry, sp.front(), meshDataListGlobal(), kCapUScale);
    extrusion::AddCap(geometry, sp.back(), meshDataListGlobal(), kCapUScale);
    geometry.ComputeNormals();
    m.SetGeometry(std::move(geometry));
}

}  // namespace game
