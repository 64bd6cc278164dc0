#pragma once

#include "engine/gui/layout/layout_group.h"

namespace engine {

/// Gives its children one size and fills rows with them from the top left. A short last row follows the alignment.
class GridLayout final : public LayoutGroup {
public:
    static void Describe(Schema<GridLayout>& schema);

    void SizeChildren() override;
    void PlaceChildren() override;

private:
    Vec2 ContentSize() const override { return SizeOf(static_cast<int>(Items().size())); }
    Vec2 SizeOf(int cellCount) const;
    int ColumnCount() const;

    Vec2 cellSize{100};
    Vec2 spacing;
    int columns = 0;  ///< 0 for as many as fit.
};

}  // namespace engine
