/*
 * Computes box and circle outlines as points, and passes circles on to the OutlinerTool functions,
 * which in turn use AddColorToMesh for their vertex colours.
 */
#include "toolkit/shapes/mesh_util.h"

#include "engine/render/linear_color.h"
#include "engine/render/mesh.h"

namespace game::MeshUtil {

Shape GetBoxShape(engine::Vec2 boxSize, engine::Vec2 pivot) {
    // Each side is at least 0.1. A 4 by 2 box around (0, 0) gives (-2, -1), (-2, 1), (2, 1), (2,
    // -1).
    const engine::Vec2 half = glm::max(boxSize, kSmallestBoxSide) * 0.5f;
    const engine::Vec2 toTopLeft(-half.x, half.y);
    return {pivot - half, pivot + toTopLeft, pivot + half, pivot - toTopLeft};
}

Shape GetCircleShape(float circleRadius, int circleSegments, engine::Vec2 pivot) {
    const int count = std::max(circleSegments, kFewestSegments);
    Shape shape;
    for (int i = 0; i < count; ++i) {
        // Sine for x and cosine for y start at the top: 4 segments of radius 1 give (0, 1), (1,
        // 0), (0, -1), (-1, 0).
        const float angle = engine::kTau * i / count;
        shape.push_back(pivot +
                        engine::Vec2(std::sin(angle), std::cos(angle)) * std::max(circleRadius, kSmallestRadius));
    }
    return shape;
}

void UpdateCircleMeshes(engine::Mesh& m, float circleRadius, int circleSegments, engine::Vec2 pivot,
                        engine::Color fillColor, const OutlinerTool::MeshPtr& outlineM, float outlineThickness,
                        engine::Color outlineColor, ShapeTool::MeshType, bool lineOnlyOutline) {
    const Shape shape = GetCircleShape(circleRadius, circleSegments, pivot);
    m.SetGeometry({});
    AddColorToMesh(m, fillColor);
    // The returned mesh is dropped, so `outlineM` must already exist to receive the outline.
    if (lineOnlyOutline) {
        OutlinerTool::GetSplitOutlineMesh(shape, outlineThickness, outlineM, outlineColor, 1);
    } else {
        OutlinerTool::GetOutlineMesh(shape, outlineThickness, outlineM, outlineColor, false, true);
    }
}

void AddColorToMesh(engine::Mesh& m, engine::Color color) {
    engine::Geometry geometry = m.GetGeometry();
    // One colour for each vertex, so the positions have to be set before this runs.
    geometry.colors.assign(geometry.positions.size(), engine::ToLinear(color));
    m.SetGeometry(std::move(geometry));
}

}  // namespace game::MeshUtil
