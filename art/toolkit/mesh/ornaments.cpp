/*
 * Makes small decorative meshes by reshaping a few basic solids. Outlines are functions from a
 * fraction of a turn to a point, and Mould bends a lathed body to such an outline, which Pillow
 * then scales and stands up. Most shapes are built at unit size, lying flat or along an axis, and
 * get their final size and direction from a last Move, whose matrices apply from right to left.
 */
#include "art/toolkit/mesh/ornaments.h"

#include "art/toolkit/mesh/sculpt.h"

namespace art::toy {

Vec2 RoundOutline(float turns) {
    return Direction(90 + turns * 360);
}

Vec2 HeartOutline(float turns) {
    // An ellipse whose sides are lifted.
    const Vec2 point = RoundOutline(turns);
    // At x = 0 the notch lies at about 0.58, while at x = 0.6 the lobe reaches 0.74; the bottom
    // point is near -0.98. The 0.008 rounds the crease that a plain absolute value would leave.
    return {point.x, 0.78f * point.y + 0.62f * (std::sqrt(Square(point.x) + 0.008f) - 0.42f)};
}

Vec2 StarOutline(float turns) {
    // This is a triangle wave from -1 to 1 with blunted peaks. The radius is 1 / 1 at the five
    // points and 1 / 1.76, about 0.57, in the notches.
    const float point = std::asin(0.94f * std::cos(5 * turns * kTau)) / std::asin(0.94f);
    return RoundOutline(turns) / (1.38f - 0.38f * point);
}

Outline ScallopOutline(int lobes, float depth) {
    return [=](float turns) {
        // Adding 0.02 rounds the notches, where the root falls to 0.14 instead of 0. With a depth
        // of 0.1 the radius there is about 0.91.
        const float lobe = std::sqrt(Square(std::cos(turns * lobes * kPi)) + 0.02f);
        return RoundOutline(turns) * (1 - depth * (1 - lobe));
    };
}

Outline RoundSquareOutline(const Vec2& halfSize) {
    return [=](float turns) {
        const Vec2 way = RoundOutline(turns);
        // The fifth-power norm gives 1 along the axes and about 0.87 for both coordinates on the
        // diagonal, which is a square with soft corners.
        return halfSize * way / std::pow(std::pow(std::abs(way.x), 5.0f) + std::pow(std::abs(way.y), 5.0f), 0.2f);
    };
}

Mesh Mould(const Outline& outline, const Profile& profile, int segments, int rounding) {
    Mesh mesh = Lathe(profile, segments, rounding);
    for (Vertex& vertex : mesh.vertices) {
        // Takes uv.x as the turn and the distance from the y axis as the scale, so points on the
        // axis stay there. The lathe's normals no longer fit afterwards, hence SmoothNormals.
        const Vec2 point = outline(vertex.uv.x) * Length(Vec2(vertex.position.x, vertex.position.z));
        vertex.position = {point.x, vertex.position.y, point.y};
    }
    return mesh.SmoothNormals();
}

Mesh Pillow(const Outline& outline, float radius, float halfThickness, int segments) {
    const Profile section{{0, -1}, {0.85f, -0.6f}, {1, 0}, {0.88f, 0.55f}, {0.52f, 0.9f}, {0, 1}};
    return Mould(outline, section, segments, 0).Move(Upright() * Scaled({radius, halfThickness, radius}));
}

Mesh PuffyHeart(float radius) {
    return Pillow(HeartOutline, radius, radius * 0.35f, radius > 0.2f ? 36 : 20);
}

Mesh PuffyStar(float radius) {
    return Pillow(StarOutline, radius, radius * 0.3f, 40);
}

Mesh Plaque(const Vec3& center, const Vec3& halfSize, float corner, float bevel) {
    // Height and depth trade places because the slab is made lying down and then stood up.
    return Slab({halfSize.x, halfSize.z, halfSize.y}, corner, bevel, 4).Move(At(center) * Upright());
}

Mesh LeafBlade(float length, float halfWidth, float droop, int steps) {
    return Surface(6, steps, [=](float u, float v) {
        // The blade is widest at about v = 0.44. Clamping matters at the tip, where the sine can
        // round to just below zero and its fractional power would be NaN; the 0.001 keeps the ends
        // from shrinking to a point.
        const float swell = std::pow(Clamp01(std::sin(std::pow(v, 0.85f) * kPi)), 0.75f) + 0.001f;
        const float x = halfWidth * swell * std::cos(u * kTau);
        return Vec3(x, 0.028f * swell * std::sin(u * kTau) + 0.3f * std::abs(x) - droop * v * v, -length * v);
    });
}

Mesh Petals(float radius, int count) {
    const float width = std::min(0.4f, 1.9f / count);
    const Mesh petal = Lathe({{0, -1}, {1, -0.5f}, {1, 0.2f}, {0.6f, 0.9f}, {0, 1}}, radius > 0.3f ? 22 : 10, 0);
    // Each petal reaches from 0.1 to 1 before scaling, which leaves the middle open.
    return Circled(petal.Moved(At({0, 0, 0.55f}) * Scaled({width, 0.14f, 0.45f})), count)
        .Move(Upright() * Scaled(radius));
}

Mesh Bow(float halfWidth) {
    Mesh loop = Ball({0.5f, 0, 0}, {0.5f, 0.42f, 0.22f}, 14).Warp([](Vec3 p) {
        // The loop is pinched to 0.25 at the knot and widens to 1.35 at its far end. The tail is
        // added after the warp and so keeps its shape.
        const float spread = 0.25f + 1.1f * p.x;
        return Vec3(p.x, p.y * spread + 0.15f * p.x, p.z * spread);
    });
    loop.Add(Ball({0, -0.35f, 0.05f}, {0.14f, 0.4f, 0.07f}, 8).Move(TurnZ(32)));
    return loop.Add(loop.Moved(Scaled({-1, 1, 1}))).Add(Ball({}, {0.19f, 0.21f, 0.2f}, 10)).Move(Scaled(halfWidth));
}

Mesh Rod(const Vec3& from, const Vec3& to, float fromRadius, float toRadius, int sides) {
    const float length = Distance(from, to);
    Profile profile;
    // The round ends lie beyond the two points, so the rod is longer than their distance by both
    // radii.
    for (const float degrees : {-90, -45, 0}) profile.push_back(Direction(degrees) * fromRadius);
    for (const float t : {0.33f, 0.67f}) profile.push_back({Lerp(fromRadius, toRadius, t), length * t});
    for (const float degrees : {0, 45, 90}) profile.push_back(Direction(degrees) * toRadius + Vec2(0, length));
    return Lathe(profile, sides, 0).Move(Compose(from, FromToRotation(kUp, to - from)));
}

Mesh LipstickBullet(float radius, float length) {
    const float depth = length / radius;
    const Solid bullet = [](Vec3 p) {
        // Worked out in units of the radius. The taper starts at y = -1.3 and narrows the stick to
        // about 0.76 at y = 0. Nothing here ends it below; the box handed to Sculpt does, at
        // -depth.
        const float stick = Length(Vec2(p.x, p.z)) - 1 + 0.14f * Square(std::max(p.y + 1.3f, 0.0f));
        return SmoothMax(stick, Dot(p + kUp * 0.52f, Normalize(Vec3(-0.62f, 0.75f, -0.3f))), 0.45f);
    };
    return Sculpt(bullet, {-1.2f, -depth, -1.2f}, {1.2f, 0.4f, 1.2f}, 0.08f, 700).Move(Scaled(radius));
}

Mesh Circled(const Mesh& mesh, int count) {
    Mesh circle;
    // Five copies stand at 0, 72, 144, 216 and 288 degrees, so none falls on the first; a count of
    // zero gives an empty mesh.
    for (int i = 0; i < count; ++i) circle.Add(mesh.Moved(TurnY(360.0f * i / count)));
    return circle;
}

}  // namespace art::toy
