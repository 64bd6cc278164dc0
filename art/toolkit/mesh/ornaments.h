#pragma once

#include "art/toolkit/mesh/shapes.h"

// Small shapes that turn up all over the kitchen and its things.
namespace art::toy {

/// A closed figure that reaches about 1 from the origin. `turns` runs counter-clockwise from its top.
using Outline = std::function<Vec2(float turns)>;

Vec2 RoundOutline(float turns);
Vec2 HeartOutline(float turns);
Vec2 StarOutline(float turns);
/// A circle with a wavy edge; `depth` is how far the notches between the lobes go in.
Outline ScallopOutline(int lobes, float depth);
Outline RoundSquareOutline(const Vec2& halfSize = Vec2(1));

/// Like Lathe, but every level is the outline, with its top towards the back, scaled by the profile's x.
Mesh Mould(const Outline& outline, const Profile& profile, int segments, int rounding = 1);
/// The outline blown up like a cushion, facing the front.
Mesh Pillow(const Outline& outline, float radius, float halfThickness, int segments = 24);
Mesh PuffyHeart(float radius);
Mesh PuffyStar(float radius);

/// Stands a thing that lies flat on its edge, with its top face to the front.
inline Mat4 Upright() {
    return TurnX(-90);
}
/// A Slab that faces the front; `corner` rounds the outline seen from there.
Mesh Plaque(const Vec3& center, const Vec3& halfSize, float corner, float bevel);

/// Grows from the origin towards the front; uv.y runs along it.
Mesh LeafBlade(float length, float halfWidth, float droop, int steps = 8);
/// Petals round the origin, facing the front, without a middle.
Mesh Petals(float radius, int count = 5);
/// A ribbon's two loops and their knot, facing the front.
Mesh Bow(float halfWidth);
/// A tube with round ends, whose radius changes evenly.
Mesh Rod(const Vec3& from, const Vec3& to, float fromRadius, float toRadius, int sides = 10);
/// A stick of lipstick, cut on a slant, that hangs down from its tip at y = 0.
Mesh LipstickBullet(float radius, float length);
/// `count` copies, evenly turned about the y axis.
Mesh Circled(const Mesh& mesh, int count);

}  // namespace art::toy
