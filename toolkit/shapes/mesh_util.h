#pragma once

#include "toolkit/shapes/outliner_tool.h"
#include "toolkit/shapes/shape_tool.h"

/// The outlines of boxes and circles. Shapes have no fill, and a box has no outline mesh either: the functions that
/// would make them leave their meshes as they are.
namespace game::MeshUtil {

using OutlinerTool::Shape;

inline constexpr float kSmallestBoxSide = 0.1f;
inline constexpr float kSmallestRadius = 0.5f;
inline constexpr int kFewestSegments = 3;

/// Clockwise from the bottom left.
Shape GetBoxShape(engine::Vec2 boxSize, engine::Vec2 pivot);
/// Clockwise from the top.
Shape GetCircleShape(float circleRadius, int circleSegments, engine::Vec2 pivot);

void UpdateCircleMeshes(engine::Mesh& m, float circleRadius, int circleSegments, engine::Vec2 pivot,
                        engine::Color fillColor, const OutlinerTool::MeshPtr& outlineM, float outlineThickness,
                        engine::Color outlineColor, ShapeTool::MeshType meshType, bool lineOnlyOutline);
void AddColorToMesh(engine::Mesh& m, engine::Color color);

inline void GetBoxMeshes(engine::Vec2 /*boxSize*/, engine::Vec2 /*pivot*/, engine::Color /*fillColor*/,
                         engine::Color /*outlineColor*/, engine::Mesh& /*m*/, engine::Mesh& /*outlineM*/,
                         float /*outlineThickness*/, ShapeTool::MeshType, bool /*lineOnlyOutline*/) {}
inline void GetDelauneyTriangulatedMesh([[maybe_unused]] engine::Mesh& mesh, [[maybe_unused]] const Shape& path) {}
inline void GetDelauneyTriangulatedMesh([[maybe_unused]] engine::Mesh& mesh, [[maybe_unused]] const Shape& path,
                                        [[maybe_unused]] bool advanced) {}
inline void GetDelauneyTriangulatedMesh([[maybe_unused]] engine::Mesh& mesh, [[maybe_unused]] const Shape& path,
                                        [[maybe_unused]] float maximumArea, [[maybe_unused]] float minimumAngle) {}

}  // namespace game::MeshUtil
