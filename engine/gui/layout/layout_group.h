#pragma once

#include <vector>

#include "engine/gui/layout/layout.h"

namespace engine {

/// Keeps its object out of its parent's layout group, as a badge or a background needs.
class IgnoreLayout final : public Component {};

/// Arranges those of its active children that have a rectangle.
class LayoutGroup : public LayoutRule, public SizedContent {
public:
    static void Describe(Schema<LayoutGroup>& schema);
    static bool TakesPart(const Object& child);

    float PreferredWidth() const override { return ContentSize().x + padding.x + padding.z; }
    float PreferredHeight() const override { return ContentSize().y + padding.y + padding.w; }

    virtual void SizeChildren() = 0;
    virtual void PlaceChildren() = 0;

protected:
    /// Of the box around the children, once they are placed.
    virtual Vec2 ContentSize() const = 0;

    std::vector<RectTransform*> Items() const;
    /// Its rectangle less the padding.
    Rect Room() const { return Inset(rectTransform().LocalRect(), padding); }
    Vec2 Alignment() const { return alignment.Center(); }

private:
    Vec4 padding;  ///< Left, bottom, right, top.
    Anchors alignment;
};

}  // namespace engine
