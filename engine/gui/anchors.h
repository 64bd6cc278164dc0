#pragma once

#include "engine/math/geometry.h"

namespace engine {

/// The part of a rectangle that something is tied to: (0, 0) is its bottom left corner, (1, 1) its top right.
/// In data: a name such as "top" or "stretch", a point [x, y], or a box [left, bottom, right, top].
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    static Anchors At(Vec2 point) { return {point, point}; }
    static Anchors Stretched() { return {Vec2(0), Vec2(1)}; }

    Vec2 Center() const { return (min + max) * 0.5f; }
    Rect Within(const Rect& rect) const {
        return Rect::FromCorners(rect.Min() + rect.Size() * min, rect.Min() + rect.Size() * max);
    }

    bool operator==(const Anchors&) const = default;
};

/// `rect` less a margin of left, bottom, right and top.
inline Rect Inset(const Rect& rect, const Vec4& margin) {
    return Rect::FromCorners(rect.Min() + Vec2(margin.x, margin.y), rect.Max() - Vec2(margin.z, margin.w));
}

/// A rectangle of `size` in `room`; an `alignment` of (0, 1) puts it into the top left corner.
inline Rect Align(Vec2 size, const Rect& room, Vec2 alignment) {
    const Vec2 min = room.Min() + (room.Size() - size) * alignment;
    return {min.x, min.y, size.x, size.y};
}

/// Its width or height is negative when the two do not meet.
inline Rect Intersection(const Rect& a, const Rect& b) {
    return Rect::FromCorners(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max()));
}

inline bool Overlap(const Rect& a, const Rect& b) {
    const Rect common = Intersection(a, b);
    return common.width > 0 && common.height > 0;
}

/// What becomes of `rect` when `from` is stretched over `to`.
inline Rect Remap(const Rect& rect, const Rect& from, const Rect& to) {
    return Anchors{(rect.Min() - from.Min()) / from.Size(), (rect.Max() - from.Min()) / from.Size()}.Within(to);
}

}  // namespace engine
