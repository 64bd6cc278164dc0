#pragma once

#include "engine/gui/drawing/batcher.h"
#include "engine/gui/graphic.h"

namespace engine {

class Canvas;

/// Turns the graphics of canvases into the triangles of one frame.
class CanvasPainter {
public:
    void Paint(const std::vector<Ref<Canvas>>& canvases, Overlay& overlay);

private:
    /// A graphic that is to be drawn.
    struct Item {
        const Graphic* graphic;
        Inherited inherited;
        Mat4 toScreen;
    };

    void Collect(const Object& object, Inherited inherited);
    static bool CoversScreen(const Item& item);
    void PaintItem(const Item& item);
    void PaintRun(const Item& item, const GraphicMesh::Paint& paint, std::span<const int> indices);
    /// Notes the rectangles among those triangles that nothing shows through.
    void FindOpaqueRects(std::span<const int> indices);

    std::vector<Item> items;
    GraphicMesh mesh;
    std::vector<GraphicVertex> onScreen;
    std::vector<GraphicVertex> polygon;
    std::vector<DrawVertex> runVertices;
    std::vector<std::uint32_t> runIndices;
    Batcher batcher;
    std::vector<Rect> opaqueRects;
};

}  // namespace engine
