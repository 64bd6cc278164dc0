#pragma once

#include "engine/gui/layout/layout_group.h"

namespace engine {

/// Puts its children one after another, each at its own size.
class LineLayout : public LayoutGroup {
public:
    static void Describe(Schema<LineLayout>& schema);

    void SizeChildren() override;
    void PlaceChildren() override;

protected:
    explicit LineLayout(int axis) : along(axis), across(1 - axis) {}

private:
    Vec2 ContentSize() const override { return SizeOf(Items()); }
    Vec2 SizeOf(const std::vector<RectTransform*>& items) const;

    const int along;
    const int across;
    float spacing = 0;
    bool spreads = false;    ///< Widens or narrows the gaps until the children reach from end to end.
    bool stretches = false;  ///< Makes each child as broad as the line.
};

/// From left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

/// From top to bottom.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

}  // namespace engine
