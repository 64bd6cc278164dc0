/*
 * Gives each child the size of a cell, then places the children row by row in an aligned block.
 * The number of columns is worked out anew from the present room, so a fitter that resizes the
 * rectangle between the two steps is heeded.
 */
#include "engine/gui/layout/grid_layout.h"

#include "engine/assets/describe.h"

namespace engine {

void GridLayout::Describe(Schema<GridLayout>& schema) {
    schema.Base<LayoutGroup>();
    schema.Field("cellSize", &GridLayout::cellSize);
    schema.Field("spacing", &GridLayout::spacing);
    schema.Field("columns", &GridLayout::columns);
}

void GridLayout::SizeChildren() {
    for (RectTransform* item : Items()) {
        item->SetSize(cellSize);
        LayOut(item->object());
    }
}

void GridLayout::PlaceChildren() {
    const std::vector<RectTransform*> items = Items();
    const int count = static_cast<int>(items.size());
    const int columnCount = ColumnCount();
    const Rect block = Align(SizeOf(count), Room(), Alignment());
    const Vec2 pitch = cellSize + spacing;
    for (int i = 0; i < count; ++i) {
        const int row = i / columnCount;
        // SizeOf caps the width at a full row, so only a short last row gets a different left
        // edge.
        const float left = Align(SizeOf(count - row * columnCount), block, Alignment()).x;
        const float top = block.Max().y - row * pitch.y;
        items[i]->Occupy({left + i % columnCount * pitch.x, top - cellSize.y, cellSize.x, cellSize.y});
    }
}

Vec2 GridLayout::SizeOf(int cellCount) const {
    if (cellCount == 0) return {};
    const int columnCount = ColumnCount();
    // Rows round up: 7 cells in 3 columns make 3 rows.
    const Vec2 cells(std::min(cellCount, columnCount), (cellCount + columnCount - 1) / columnCount);
    return cells * (cellSize + spacing) - spacing;
}

int GridLayout::ColumnCount() const {
    if (columns > 0) return columns;
    // The last column needs no spacing after it, so one is added to the room: for a width of 320,
    // cells of 100 and spacing of 10, 330 / 110 gives 3.
    const float fitting = (Room().width + spacing.x) / std::max(cellSize.x + spacing.x, 1.0f);
    // The small addition keeps a rounding error from losing a column; at least 1 keeps callers
    // from dividing by zero.
    return std::max(1, static_cast<int>(fitting + 1e-3f));
}

}  // namespace engine
