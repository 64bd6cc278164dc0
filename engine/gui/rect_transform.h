#pragma once

#include <optional>

#include "engine/gui/anchors.h"
#include "engine/scene/component.h"

namespace engine {

/// An object's rectangle, tied to that of the nearest object above that has one. It keeps the object's Transform at
/// its pivot and follows when the Transform is moved; rotation and scale are the Transform's alone. Under a canvas,
/// world space is the screen, in pixels, and local space is in canvas units.
class RectTransform final : public Component {
public:
    static void Describe(Schema<RectTransform>& schema);
    /// An object that has none gets one that fills its parent.
    static RectTransform& Of(Object& object);

    const Anchors& GetAnchors() const { return anchor; }
    void SetAnchors(const Anchors& anchors);
    /// The point of the rectangle that is placed, turned and scaled about, from (0, 0) to (1, 1).
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 pivot);
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// How much larger it is than the box between its anchors: its size, where those are one point.
    Vec2 ExtraSize() const { return size; }
    void SetExtraSize(Vec2 size);

    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, Height()}); }
    void SetHeight(float height) { SetSize({Width(), height}); }

    /// In its own space, whose origin is the pivot.
    Rect LocalRect() const;
    /// The rectangle that its anchors refer to.
    Rect ParentRect() const;
    /// Takes that place in its parent's space, keeping its anchors and pivot.
    void Occupy(const Rect& rect);

    /// The upright box around it, in pixels.
    Rect ScreenRect() const;
    /// Nothing while it is scaled flat.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;

    void OnFieldsChanged() override { Change(&RectTransform::size, size); }

private:
    /// What it last did to the Transform, by which it tells that someone else has moved or re-parented the object.
    struct Placement {
        Ref<Object> parent;
        Vec2 anchorPoint;
        Vec2 localPosition;
        Vec2 size;
        Vec2 pivot;
    };

    void OnCreated() override { Place(); }
    void OnEnabled() override { Place(); }
    void OnLateFrame() override;

    template <class Value>
    void Change(Value RectTransform::*field, Value value) {
        position = AnchoredPosition();
        if (placement) placement->localPosition = transform().LocalPosition();
        this->*field = value;
        Place();
    }

    Rect AnchorBox() const { return Inset(anchor.Within(ParentRect()), margin); }
    Vec2 AnchorPoint(const Rect& anchorBox) const { return anchorBox.Min() + anchorBox.Size() * pivot; }
    bool WasMoved() const;
    void Place();
    static void PlaceChildren(const Object& parent);

    Anchors anchor;
    Vec4 margin;  ///< Taken off the box between the anchors: left, bottom, right, top.
    Vec2 pivot{0.5f};
    Vec2 position;
    Vec2 size;
    std::optional<Placement> placement;
};

}  // namespace engine
