#include "art/recipes/clients/locks.h"

#include "art/recipes/clients/head.h"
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
        return winding * Normalize(Cross(Point(s, t + kSlopeReach) - Point(s, t - kSlopeReach),
                                         Point(s + kSlopeReach, t) - Point(s - kSlopeReach, t)));
    }
    /// 1 when, seen from outside with the tips up, the guides follow each other from left to right; else -1.
    float Winding() const { return winding; }

private:
    const Sheet& sheet;
    float winding = 1;
};

Mesh Lock(const Loft& loft, const Cut& cut, int index, const Vec3& color) {
    const auto dice = [&](int roll) { return Hash(index * 7 + cut.locks * 131 + roll); };
    const float middle = (index + 0.5f) / cut.locks;
    const float halfWidth = (0.72f + 0.25f * dice(0)) / cut.locks;
    const float length = 1 - cut.ragged * dice(1);
    const float plumpness = cut.thickness * (0.75f + 0.5f * dice(2));

    Mesh lock = Surface(cut.sides, cut.steps, [&](float u, float v) {
        const float t = v * length;
        const float s = middle + 0.22f * std::sin(t * 7 + dice(3) * kTau) * t / cut.locks;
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
        vertex.uv.x = Lerp(kStrandSpan, 1 - kStrandSpan, dice(5)) + std::cos(vertex.uv.x * kTau) * kStrandSpan;
    }
    return lock;
}

}  // namespace

Vec3 Scalp(float around, float up, float lift) {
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

}  // namespace art::clients
