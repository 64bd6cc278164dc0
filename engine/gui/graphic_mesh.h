#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/geometry.h"

namespace engine {

class Texture;

struct GraphicVertex {
    Vec2 position;  ///< In the graphic's own space.
    Vec2 uv;
    Color color = kWhite;
};

/// The triangles of one graphic, drawn in the order added, whichever way they wind.
class GraphicMesh {
public:
    /// How a run of triangles is filled.
    struct Paint {
        std::shared_ptr<Texture> texture;  ///< Plain colour without one.
        /// For letters, whose texture holds distances: the value at their edge, and how far it changes in one unit.
        float edge = 0;
        float slope = 0;

        bool IsLettering() const { return slope > 0; }
        bool operator==(const Paint&) const = default;
    };

    struct Run {
        Paint paint;
        std::size_t firstIndex;
    };

    void Clear();
    /// For the triangles that follow.
    void SetPaint(Paint paint);
    void SetTexture(std::shared_ptr<Texture> texture) { SetPaint({std::move(texture)}); }

    /// Returns its index.
    int AddVertex(const GraphicVertex& vertex);
    void AddTriangle(int a, int b, int c);
    /// Corners in order round the quad.
    void AddQuad(int a, int b, int c, int d);
    void AddRect(const Rect& rect, const Rect& uv, const Color& color);

    const std::vector<GraphicVertex>& Vertices() const { return vertices; }
    const std::vector<int>& Indices() const { return indices; }
    const std::vector<Run>& Runs() const { return runs; }
    std::span<const int> IndicesOfRun(std::size_t run) const;

private:
    std::vector<GraphicVertex> vertices;
    std::vector<int> indices;
    std::vector<Run> runs;
};

}  // namespace engine
