#pragma once

#include "art/toolkit/numbers.h"
#include "engine/math/geometry.h"

// Short words for placing things. In a product the rightmost acts first: At(p) * TurnY(30) turns, then moves.
namespace art {

inline Mat4 At(const Vec3& position, float scale = 1) {
    return Compose(position, {}, Vec3(scale));
}
inline Mat4 Scaled(const Vec3& scale) {
    return Compose({}, {}, scale);
}
inline Mat4 Scaled(float scale) {
    return Scaled(Vec3(scale));
}

/// Degrees; a positive turn tips +y towards +z.
inline Mat4 TurnX(float degrees) {
    return Compose({}, AngleAxis(degrees, kRight));
}
/// Degrees; a positive turn swings +z towards +x.
inline Mat4 TurnY(float degrees) {
    return Compose({}, AngleAxis(degrees, kUp));
}
/// Degrees; a positive turn lifts +x towards +y.
inline Mat4 TurnZ(float degrees) {
    return Compose({}, AngleAxis(degrees, kForward));
}

/// Does `transform` with `pivot` in place of the origin.
inline Mat4 About(const Vec3& pivot, const Mat4& transform) {
    return At(pivot) * transform * At(-pivot);
}

/// Sticks something onto a surface, upright, with its front (-z) facing along the normal.
inline Mat4 OnSurface(const Vec3& point, const Vec3& normal) {
    return Compose(point, LookRotation(-normal));
}

}  // namespace art
