/*
 * Collects vertices and triangle indices, and divides the indices into runs of one paint each. A
 * run stores just its start and ends where the next begins, so indices may only be appended
 * between calls of Clear.
 */
#include "engine/gui/graphic_mesh.h"

namespace engine {

void GraphicMesh::Clear() {
    vertices.clear();
    indices.clear();
    runs.clear();
}

void GraphicMesh::SetPaint(Paint paint) {
    // Drops a last run that got no triangles. Setting A, then B, then A again thus goes on with
    // the first run of A.
    if (!runs.empty() && runs.back().firstIndex == indices.size()) runs.pop_back();
    if (runs.empty() || runs.back().paint != paint) runs.push_back({std::move(paint), indices.size()});
}

int GraphicMesh::AddVertex(const GraphicVertex& vertex) {
    vertices.push_back(vertex);
    return static_cast<int>(vertices.size()) - 1;
}

void GraphicMesh::AddTriangle(int a, int b, int c) {
    if (runs.empty()) SetPaint({});
    indices.insert(indices.end(), {a, b, c});
}

void GraphicMesh::AddQuad(int a, int b, int c, int d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void GraphicMesh::AddRect(const Rect& rect, const Rect& uv, const Color& color) {
    if (rect.width <= 0 || rect.height <= 0) return;
    const int first = static_cast<int>(vertices.size());
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        AddVertex({rect.Min() + rect.Size() * corner, uv.Min() + uv.Size() * corner, color});
    }
    AddQuad(first, first + 1, first + 2, first + 3);
}

std::span<const int> GraphicMesh::IndicesOfRun(std::size_t run) const {
    // With runs starting at 0 and 6 and 9 indices in all, run 0 has 6 indices and run 1 has 3.
    const std::size_t end = run + 1 < runs.size() ? runs[run + 1].firstIndex : indices.size();
    return std::span(indices).subspan(runs[run].firstIndex, end - runs[run].firstIndex);
}

}  // namespace engine
