/*
 * Builds hair in two stages: guide curves are laid over the skull, then CutLocks lofts a surface
 * through them and sweeps tapering tubes along it. Scalp and ScalpTowards place the guide points
 * by following a ray from the middle of the skull out to the skin. Variation comes from hashing a
 * lock's index, so the same input gives the same hair.
 */
#include "art/recipes/clients/locks.h"

#include "art/recipes/clients/head.h"
#include "art/recipes/clients/skeleton.h"
#include "art/toolkit/mesh/shapes.h"
#include "art/toolkit/mesh/solids.h"

namespace art::clients {
namespace {

constexpr float kSlopeReach = 0.02f;
constexpr float kMassShading = 0.35f;  ///< How far a lock is lit as part of the sheet rather than on its own.
constexpr float kStrandSpan = 0.06f;   ///< Of the strand picture, to either side of a lock's middle.

/// The surface through a sheet's guides: `s` runs across them and `t` along.
class Loft {
public:
    explicit Loft(const Sheet& sheet) : sheet(sheet) {
        // winding is still 1 here, so Normal gives the raw cross product; if that points back
        // towards the origin, it is flipped from now on.
        if (Dot(Normal(0.5f, 0.35f), Point(0.5f, 0.35f)) < 0) winding = -1;
    }

    Vec3 Point(float s, float t) const {
        Guide across;
        across.reserve(sheet.size());
        for (const Guide& guide : sheet) across.push_back(Spline(guide, t));
        return Spline(across, s);
    }
    /// Points away from the head.
    Vec3 Normal(float s, float t) const {
        // Central differences: t = 0 samples t = -0.02, so Point has to cope with values just
        // outside 0..1.
        return winding * Normalize(Cross(Point(s, t + kSlopeReach) - Point(s, t - kSlopeReach),
                                         Point(s + kSlopeReach, t) - Point(s - kSlopeReach, t)));
    }
    /// 1 when, seen from outside with the tips up, the guides follow each other from left to right; else -1.
    float Winding() const { return winding; }

private:
    // Held by reference, so the sheet must outlive the loft.
    const Sheet& sheet;
    float winding = 1;
};

Mesh Lock(const Loft& loft, const Cut& cut, int index, const Vec3& color) {
    // The rolls run from 0 to 5 and the index steps by 7, so neighbouring locks never share a
    // seed.
    const auto dice = [&](int roll) { return Hash(index * 7 + cut.locks * 131 + roll); };
    const float middle = (index + 0.5f) / cut.locks;
    // A roll of 0 gives 0.72 of the spacing between locks, more than the half at which they would
    // just touch, so neighbours overlap.
    const float halfWidth = (0.72f + 0.25f * dice(0)) / cut.locks;
    const float length = 1 - cut.ragged * dice(1);
    const float plumpness = cut.thickness * (0.75f + 0.5f * dice(2));

    Mesh lock = Surface(cut.sides, cut.steps, [&](float u, float v) {
        const float t = v * length;
        const float s = middle + 0.22f * std::sin(t * 7 + dice(3) * kTau) * t / cut.locks;
        // The extra 0.0001 keeps the ring at the tip at about 0.0013 of its size instead of
        // collapsing it to a point.
        const float taper = std::pow(1.0001f - Square(InverseLerp(cut.taperFrom, 1, v)), 0.72f);
        const Vec2 section = Direction(u * 360) * taper;
        const float depth = plumpness * Lerp(0.3f, 1, SmoothStep(0, 0.15f, v));
        return loft.Point(s + loft.Winding() * halfWidth * section.x, t) - loft.Normal(s, t) * (depth * section.y);
    });
    for (Vertex& vertex : lock.vertices) {
        const Vec3 mass = loft.Normal(middle, vertex.uv.y * length);
        vertex.normal = Normalize(vertex.normal + mass * (kMassShading * Clamp01(Dot(vertex.normal, mass) + 0.5f)));
        vertex.color = color * (0.9f + 0.2f * dice(4)) *
                       Lerp(Vec3(0.72f), Vec3(1.35f, 1.5f, 1.35f), SmoothStep(0, 0.9f, vertex.uv.y));
        // The cosine gives u = 0 and u = 1 the same place in the strand picture, so the lock has
        // no seam.
        vertex.uv.x = Lerp(kStrandSpan, 1 - kStrandSpan, dice(5)) + std::cos(vertex.uv.x * kTau) * kStrandSpan;
    }
    return lock;
}

}  // namespace

Vec3 Scalp(float around, float up, float lift) {
    // Tilted up first and then turned, so at up = 90 every `around` meets at the crown.
    return ScalpTowards(TransformVector(TurnY(-around) * TurnX(up), -kForward), lift);
}

Vec3 ScalpTowards(const Vec3& direction, float lift) {
    const Vec3 outwards = Normalize(direction);
    return Crossing(HeadSolid, kSkullCenter, kSkullCenter + outwards * 2.0f) + outwards * lift;
}

Mesh CutLocks(const Sheet& sheet, const Cut& cut, const Vec3& color) {
    const Loft loft(sheet);
    Mesh hair;
    for (int i = 0; i < cut.locks; ++i) hair.Add(Lock(loft, cut, i, color));
    return hair;
}

Mesh Cap(const Vec3& color) {
    const auto point = [](float u, float v) {
        const float around = u * 360 - 180;
        const float hairline = Lerp(50, -40, SmoothStep(25, 115, std::abs(around)));
        // The rim sinks under the skin, so the cap's edge does not show.
        return Scalp(around, Lerp(hairline, 90, v), v > 0 ? 0.025f : -0.02f);
    };
    return Surface(28, 9, point).Paint(color * 0.5f);
}

Mesh SweptBack(const Vec3& color, const Path& roots, const Vec3& knot, const Cut& cut) {
    constexpr int kGuidePoints = 6;
    Sheet half;
    for (const Vec2& root : roots) {
        const Vec3 start = Scalp(root.x, root.y, 0);
        const bool isParting = root.y > 45;
        Guide& guide = half.emplace_back(Guide{Scalp(root.x, root.y, isParting ? 0.04f : -0.02f)});
        for (int i = 1; i < kGuidePoints; ++i) {
            // The straight line from root to knot cuts through the skull, so each point is pushed
            // out along its ray. The last one ends 0.11 above the skin beneath the knot, not at
            // the knot itself.
            guide.push_back(ScalpTowards(Lerp(start, knot, i / (kGuidePoints - 1.0f)) - kSkullCenter, 0.11f));
        }
    }
    return BothSides(CutLocks(half, cut, color));
}

Path Hairline() {
    return {{0, 41}, {30, 35}, {58, 20}, {80, -6}, {120, -25}, {180, -30}};
}

Mesh Fringe(const Vec3& color, const Cut& cut) {
    Sheet fringe;
    for (const float around : {-54.0f, -27.0f, 0.0f, 27.0f, 54.0f}) {
        fringe.push_back({Scalp(around, 89, 0.24f), Scalp(around, 66, 0.24f), Scalp(around, 47, 0.21f),
                          Scalp(around + 3, 33, 0.16f), Scalp(around + 11, 22 - std::abs(around) * 0.16f, 0.05f)});
    }
    return CutLocks(fringe, cut, color);
}

Mesh RestingOnShoulders(Mesh hair) {
    // Halfway, at y = -1.4, chest and head share a vertex equally.
    for (Vertex& vertex : hair.vertices) Bind(vertex, kChest, kHead, SmoothStep(-2.2f, -0.6f, vertex.position.y));
    return hair;
}

}  // namespace art::clients
