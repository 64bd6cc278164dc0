/*
 * Turns a path section into a flat mesh: a solid strip and, if wanted, a fading band along both of
 * its edges. SetSection has to supply the section before there is anything to draw, and it shares
 * it with nested drawers. BuildMesh then composes the picture from AddStrip calls, which differ
 * only in the offset and opacity of their two edges.
 */
#include "ui/screens/map/line_drawer.h"

#include "engine/assets/describe.h"
#include "engine/gui/picture.h"

namespace game {

using engine::Vec2;

void LineDrawer::Describe(engine::Schema<LineDrawer>& schema) {
    schema.Base<engine::Graphic>();
    schema.Field("oppositeImage", &LineDrawer::oppositeImage);
    schema.Field("lineThickness", &LineDrawer::lineThickness);
    schema.Field("softEdge", &LineDrawer::softEdge);
}

void LineDrawer::SetSection(const LineSection& section) {
    for (const engine::Ref<LineDrawer>& drawer : object().GetComponentsInChildren<LineDrawer>())
        drawer->lineSection = section;
    if (oppositeImage) oppositeImage->rectTransform().SetAnchoredPosition(section.oppositeMidPoint);
}

void LineDrawer::BuildMesh(engine::GraphicMesh& mesh) const {
    // A drawer that has not been given a section has no turn, and AddStrip needs its points to
    // find directions.
    if (lineSection.curve.empty()) return;
    AddStrip(mesh, {lineThickness, 1}, {-lineThickness, 1});
    if (softEdge <= 0) return;
    // With a thickness of 5 and a soft edge of 2, the bands run from full opacity at 5 to none at
    // 7, on both sides.
    for (const float side : {1.0f, -1.0f})
        AddStrip(mesh, {side * lineThickness, 1}, {side * (lineThickness + softEdge), 0});
}

void LineDrawer::AddStrip(engine::GraphicMesh& mesh, Side first, Side second) const {
    const std::vector<Vec2> points = lineSection.GetLinePoints();
    const int last = static_cast<int>(points.size()) - 1;

    // The straights meet the turn square to their own direction.
    const auto travelAt = [&](int i) {
        // At the joints the turn takes over the straight's direction, so both pieces put their
        // edges at the same place. Points inside the turn use the line between their neighbours.
        if (i <= 1) return points[1] - points[0];
        return i >= last - 1 ? points[last] - points[last - 1] : points[i + 1] - points[i - 1];
    };
    const auto addVertex = [&](int i, Side side) {
        const Vec2 forward = engine::Normalize(travelAt(i));
        engine::Color color = GetColor();
        color.a *= side.opacity;
        return mesh.AddVertex({points[i] + Vec2(forward.y, -forward.x) * side.offset, {}, color});
    };
    for (const auto& [from, to] : {std::pair(0, 1), {1, last - 1}, {last - 1, last}}) {
        for (int i = from; i <= to; ++i) {
            const int k = addVertex(i, first);
            addVertex(i, second);
            if (i == to) continue;
            // Vertices come in pairs, so k and k + 1 belong to this point and k + 2 and k + 3 to
            // the next. That is why the last point of a piece adds vertices but no triangles.
            mesh.AddTriangle(k, k + 1, k + 2);
            mesh.AddTriangle(k + 2, k + 1, k + 3);
        }
    }
}

}  // namespace game
