/*
 * Shows a path to whoever is laying it out. OnValueChanged calls MarkStartPoint for a path that is
 * inactive in the tree, which puts a red sphere at startPoint; OnEnabled hides that sphere again.
 * DrawGizmos serves active paths instead, and draws the control points, the sampled line with its
 * normals, and arrows from the start parent and to the end parent.
 */
#include "toolkit/path/line_tool.h"

#include "engine/assets/describe.h"
#include "engine/render/debug_lines.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace game {
namespace {

using engine::Vec3;

constexpr engine::Color kRed = engine::Color::Hex(0xFF0000);
constexpr engine::Color kGreen = engine::Color::Hex(0x00FF00);
constexpr float kMarkerRadius = 0.5f;
constexpr float kArrowClearance = 1;  ///< From the control point.
constexpr float kArrowHeadLength = 2;
constexpr float kArrowHeadDegrees = 20;

engine::Geometry MarkerSphere() {
    constexpr int kRings = 8;
    constexpr int kAround = 16;
    engine::Geometry sphere;
    // Rings run from pole to pole, both included: 9 rings of 16 make 144 positions.
    for (int ring = 0; ring <= kRings; ++ring) {
        for (int step = 0; step < kAround; ++step) {
            const engine::Quat turn = engine::FromEuler({180.0f * ring / kRings, 360.0f * step / kAround, 0});
            sphere.positions.push_back(turn * engine::kUp * kMarkerRadius);
            // The last ring has none beyond it to join, so it adds positions but no triangles.
            if (ring == kRings) continue;
            const std::uint32_t a = ring * kAround + step;
            // The remainder closes the ring: after step 15 comes step 0, not the first position of
            // the next ring.
            const std::uint32_t b = ring * kAround + (step + 1) % kAround;
            sphere.indices.insert(sphere.indices.end(), {a, a + kAround, b, b, a + kAround, b + kAround});
        }
    }
    return sphere;
}

}  // namespace

void LineTool::MarkStartPoint() {
    // Looked up by name, so that a later call moves the same marker instead of adding another.
    engine::Ref<engine::Object> marker = object().FindChild("StartPoint");
    if (!marker) {
        marker = engine::Object::Create("StartPoint", object());
        engine::Renderer& renderer = *marker->AddComponent<engine::MeshRenderer>();
        renderer.SetMesh(std::make_shared<engine::Mesh>(MarkerSphere()));
        renderer.SetMaterial(engine::Material::WithShader("Unlit"));
        renderer.SharedMaterial()->SetMainColor(kRed);
    }
    // The path answers in its object's own space and the marker is a child of that object, so the
    // position is local.
    marker->transform().SetLocalPosition(GetPointAtDistance(startPoint));
}

void LineTool::DrawGizmos(engine::DebugLines& lines) {
    // The arrows below take the first and last points, so an empty path has to leave here.
    if (!object().IsActiveInTree() || shapePoints.empty()) return;
    for (const ShapePoint& point : shapePoints) {
        lines.Sphere(TransformPoint(point.position), kMarkerRadius, engine::kWhite);
        for (std::size_t i = 1; i < point.rawPathPoints.size(); ++i) {
            const Vec3 from = TransformPoint(point.rawPathPoints[i - 1]);
            const Vec3 to = TransformPoint(point.rawPathPoints[i]);
            const Vec3 middle = (from + to) * 0.5f;
            lines.Line(from, to, engine::kWhite);
            // Each normal belongs to the piece between two samples, hence the index i - 1 and the
            // start from its middle.
            lines.Line(middle, middle + TransformDirection(point.rawPathNormals[i - 1]), engine::kWhite);
        }
    }

    const auto onParent = [](const LineTool& parent, float d) {
        return parent.TransformPoint(parent.GetPointAtDistance(d));
    };
    const auto shortOf = [this](const ShapePoint& end, const Vec3& from) {
        // Pulls the arrow's end back from the control point towards the parent: 5 units apart
        // leaves an arrow of 4, and under 1 unit leaves no length.
        return engine::MoveTowards(TransformPoint(end.position), from, kArrowClearance);
    };
    if (startParentLineTool) {
        const Vec3 from = onParent(*startParentLineTool, startingDistance);
        lines.Arrow(from, shortOf(shapePoints.front(), from), kArrowHeadLength, kArrowHeadDegrees, kGreen);
    }
    if (endParentLineTool) {
        const Vec3 to = onParent(*endParentLineTool, endingDistance);
        lines.Arrow(shortOf(shapePoints.back(), to), to, kArrowHeadLength, kArrowHeadDegrees, kRed);
    }
}

}  // namespace game
