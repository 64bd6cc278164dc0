#pragma once

// What the road's and the collider's mesh makers share.

#include <string>

#include "core/framework/utilities/editor_actions.h"
#include "core/framework/utilities/unselect.h"
#include "core/game/catalogue/mesh_assets_utility.h"
#include "engine/render/mesh.h"
#include "toolkit/path/line_tool.h"
#include "toolkit/road/road_mesh_maker.h"

namespace game::extrusion {

using Run = RoadMeshMaker::Run;
using Profile = RoadMeshMaker::Profile;

/// The samples of each stretch between gaps; one that starts the path or follows another gap has none.
std::vector<Run> SplitIntoRuns(const LineTool& path);

/// A ring of all the profile's points at each sample, each polyline joined to itself in the ring before. A point's u
/// is multiplied by the ring's number.
void AddSides(engine::Geometry& geometry, const Run& run, const std::vector<RoadMeshMaker::MeshDataList>& polylines);
/// The profile at one sample, with a quad over its last four points. Nothing, when it has fewer.
void AddCap(engine::Geometry& geometry, const ShapePoint::PathPoint& sample, const Profile& profile, float uScale);

/// Leaves `parent` with one child that carries a Piece for each run, listed in `pieces`, and gives each a new mesh.
template <class Piece>
void BuildPieces(const LineTool& path, engine::Object& parent, const std::string& childName,
                 std::vector<engine::Ref<Piece>>& pieces, void (*extrude)(engine::Mesh&, const Run&, bool)) {
    if (path.shapePoints.size() < 2) return;
    const std::vector<Run> runs = SplitIntoRuns(path);

    std::erase(pieces, engine::Ref<Piece>());
    for (const engine::Ref<engine::Object>& child : parent.Children()) {
        const engine::Ref<Piece> piece = child->template GetComponent<Piece>();
        if (piece && std::ranges::find(pieces, piece) == pieces.end()) pieces.push_back(piece);
    }
    for (; pieces.size() > runs.size(); pieces.erase(pieces.begin())) {
        pieces.front()->SetMesh(nullptr);
        pieces.front()->object().SetParent({});  // It would otherwise be found again until the end of the frame.
        EditorActions::DestroyImmidiate(pieces.front()->object());
    }
    while (pieces.size() < runs.size())
        pieces.push_back(engine::Object::Create(childName, parent).AddComponent<Piece>());

    for (std::size_t i = 0; i < runs.size(); ++i) {
        engine::Object& child = pieces[i]->object();
        child.SetTag("LineTool");
        child.GetOrAddComponent<Unselect>();
        const auto mesh = std::make_shared<engine::Mesh>(engine::Geometry());
        extrude(*mesh, runs[i], /*isShortcut=*/false);
        pieces[i]->SetMesh(mesh);
    }
}

}  // namespace game::extrusion
