#pragma once

#include <span>
#include <vector>

#include "engine/gui/graphic_mesh.h"

namespace engine {

/// A convex area. Triangles are cut to it before they are drawn, so a mask costs no draw call and no pixel.
class ClipRegion {
public:
    /// Narrows it to a convex outline, which may run either way round.
    void Intersect(std::span<const Vec2> outline);

    bool Contains(Vec2 point) const;
    bool Contains(const Rect& rect) const;
    /// True only if none of it is inside, though not always then.
    bool Excludes(const Rect& rect) const;
    /// Replaces a convex polygon with its part inside, which may be nothing.
    void Clip(std::vector<GraphicVertex>& polygon) const;

private:
    struct Side {
        Vec2 inwards;
        float offset;

        float Depth(Vec2 point) const { return Dot(inwards, point) + offset; }
        /// How much deeper than its centre a corner of `rect` can lie.
        float Reach(const Rect& rect) const { return Dot(glm::abs(inwards), rect.Size()) / 2; }
    };

    std::vector<Side> sides;
};

}  // namespace engine
