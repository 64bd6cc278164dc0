/*
 * Keeps three corners together with the box around them, worked out once by the constructor.
 */
#pragma once

#include "engine/math/geometry.h"
#include "toolkit/triangulation/vector2z.h"

namespace game {

struct EarClipTriangle {
    EarClipTriangle(const Vector2z& a, const Vector2z& b, const Vector2z& c)
        : a(a),
          b(b),
          c(c),
          bounds(engine::Rect::FromCorners({std::min({a.x, b.x, c.x}), std::min({a.z, b.z, c.z})},
                                           {std::max({a.x, b.x, c.x}), std::max({a.z, b.z, c.z})})) {}

    // Changing a corner later does not update `bounds`; build a new triangle instead.
    Vector2z a;
    Vector2z b;
    Vector2z c;
    engine::Rect bounds;  ///< Its y is z.
};

}  // namespace game
