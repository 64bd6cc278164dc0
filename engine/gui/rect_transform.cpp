/*
 * Computes a rectangle from its anchors, margin, pivot, position and extra size, and writes the
 * resulting pivot point to the Transform. The setters go through Change(), which first takes in
 * any outside move and then calls Place(). Place() records what it wrote, so that OnLateFrame()
 * can notice when something else has moved or re-parented the object. A change of shape is passed
 * down to the rectangles below.
 */
#include "engine/gui/rect_transform.h"

#include "engine/assets/describe.h"
#include "engine/gui/anchors_codec.h"

namespace engine {
namespace {

/// Asked for so often that a cast of each component would show in a profile.
RectTransform* FindRectTransform(const Object& object) {
    for (const auto& component : object.Components()) {
        // Comparing exact types is enough because RectTransform is final.
        if (&component->Type() == &ComponentTypeOf<RectTransform>()) return static_cast<RectTransform*>(&*component);
    }
    return nullptr;
}

}  // namespace

void RectTransform::Describe(Schema<RectTransform>& schema) {
    schema.Field("anchor", &RectTransform::anchor);
    schema.Field("margin", &RectTransform::margin);
    schema.Field("pivot", &RectTransform::pivot);
    schema.Field("position", &RectTransform::position);
    schema.Field("size", &RectTransform::size);
}

RectTransform& RectTransform::Of(Object& object) {
    if (RectTransform* own = FindRectTransform(object)) return *own;
    // Read first, because placing the new rectangle overwrites the Transform's position.
    const Vec2 offset = object.transform().LocalPosition();
    RectTransform& added = *object.AddComponent<RectTransform>();
    added.SetAnchors(Anchors::Stretched());
    added.SetAnchoredPosition(offset);
    return added;
}

void RectTransform::SetAnchors(const Anchors& anchors) {
    Change(&RectTransform::anchor, anchors);
}

void RectTransform::SetPivot(Vec2 pivot) {
    Change(&RectTransform::pivot, pivot);
}

Vec2 RectTransform::AnchoredPosition() const {
    if (!WasMoved()) return position;
    const bool hasSameParent = placement->parent == object().Parent();
    // A move under the same parent is measured from the anchor point of the last placement: with
    // that at (100, 50), a Transform now at (130, 50) gives (30, 0). Under a new parent the old
    // point means nothing, so it is worked out afresh.
    return Vec2(transform().LocalPosition()) - (hasSameParent ? placement->anchorPoint : AnchorPoint(AnchorBox()));
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Change(&RectTransform::position, position);
}

void RectTransform::SetExtraSize(Vec2 size) {
    Change(&RectTransform::size, size);
}

Vec2 RectTransform::Size() const {
    // With the anchors at one point the parent's size does not matter, which saves the walk up the
    // tree.
    return (anchor.min == anchor.max ? Inset({}, margin) : AnchorBox()).Size() + size;
}

void RectTransform::SetSize(Vec2 size) {
    // Between anchors 400 apart, without margins, a width of 300 is stored as -100.
    SetExtraSize(size - AnchorBox().Size());
}

Rect RectTransform::LocalRect() const {
    return Align(Size(), {}, pivot);
}

Rect RectTransform::ParentRect() const {
    for (const Object* above = object().Parent().Get(); above; above = above->Parent().Get()) {
        if (const RectTransform* rect = FindRectTransform(*above)) return rect->LocalRect();
    }
    return {};
}

void RectTransform::Occupy(const Rect& rect) {
    const Rect anchorBox = AnchorBox();
    // Set directly, since SetAnchoredPosition then places the new size and position in one go.
    size = rect.Size() - anchorBox.Size();
    SetAnchoredPosition(AnchorPoint(rect) - AnchorPoint(anchorBox));
}

Rect RectTransform::ScreenRect() const {
    const Rect rect = LocalRect();
    const Bounds box = Bounds{Vec3(rect.Min(), 0), Vec3(rect.Max(), 0)}.Transformed(transform().LocalToWorld());
    return Rect::FromCorners(box.min, box.max);
}

// Only x and y count, so that a scale of zero in z, or a turn out of the plane, does no harm.
std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    const Mat4& matrix = transform().LocalToWorld();
    const Vec2 right = matrix[0], up = matrix[1], offset = screenPoint - Vec2(matrix[3]);
    // The determinant of the two axes; the division below is Cramer's rule. At a scale of 2 an
    // offset of (10, 6) gives (20, 12) / 4 = (5, 3).
    const float area = right.x * up.y - right.y * up.x;
    if (std::abs(area) < 1e-10f) return std::nullopt;
    return Vec2(offset.x * up.y - offset.y * up.x, right.x * offset.y - right.y * offset.x) / area;
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    const std::optional<Vec2> local = ScreenToLocal(screenPoint);
    return local && LocalRect().Contains(*local);
}

void RectTransform::OnLateFrame() {
    // Reads the placement, so Place() must have run before. Changes to the parent's shape do not
    // wait for this; they come through PlaceChildren.
    if (WasMoved() || placement->parent != object().Parent()) Place();
}

bool RectTransform::WasMoved() const {
    return placement && Vec2(transform().LocalPosition()) != placement->localPosition;
}

void RectTransform::Place() {
    // Must come before the placement is replaced, as it is measured against the old one.
    position = AnchoredPosition();
    const Rect anchorBox = AnchorBox();
    const Vec2 anchorPoint = AnchorPoint(anchorBox);
    const Placement next{object().Parent(), anchorPoint, anchorPoint + position, anchorBox.Size() + size, pivot};
    // Children depend on this rectangle's size and pivot alone. A mere move carries them along
    // through the Transform, so they need no placing.
    const bool isReshaped = !placement || placement->size != next.size || placement->pivot != next.pivot;
    placement = next;
    transform().SetLocalPosition({next.localPosition, transform().LocalPosition().z});
    if (isReshaped) PlaceChildren(object());
}

void RectTransform::PlaceChildren(const Object& parent) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        RectTransform* rect = FindRectTransform(parent.Child(i));
        // Passes through objects without a rectangle, just as ParentRect() skips them on the way
        // up.
        rect ? rect->Place() : PlaceChildren(parent.Child(i));
    }
}

}  // namespace engine
