/*
 * Models the body under the wardrobe as distance fields, and offers the tools that fit clothes to
 * it. Garments find their place by casting from inside the trunk to its surface, and cloth and
 * skin get their arm weights from the same fields, so they bend together. BareFigure meshes the
 * fields, bakes light into trunk and neck, and adds forearms and legs afterwards.
 */
#include "art/recipes/clients/wardrobe/figure.h"

#include "art/recipes/clients/body.h"
#include "art/toolkit/mesh/finishes.h"
#include "art/toolkit/mesh/light.h"
#include "art/toolkit/mesh/sculpt.h"
#include "art/toolkit/mesh/shapes.h"

namespace art::clients {
namespace {

const Material kSkin{Shader::Skin, 0.2f};
const Vec2 kOpenLight(0.9f);

Vec3 OnRightSide(const Vec3& point) {
    return {std::abs(point.x), point.y, point.z};
}

Vec3 Lifted(const Vec3& onTrunk, float lift) {
    return onTrunk + SolidNormal(TrunkSolid, onTrunk) * lift;
}

float ShouldersSolid(Vec3 point) {
    return JoinAtShoulder(TrunkSolid(point), UpperArmSolid(point), point.y);
}

/// In even rows, which carry the shadow of the chin without streaks. It sinks into the shoulders.
Mesh Neck() {
    // The lowest row lies 0.008 under the skin and the rest 0.005 above it, so no gap opens at the
    // base. The neck starts at -1.52, below the trunk's upper end at -1.42.
    return BoundToSpine(Surface(
        24, 12, [](float u, float v) { return RoundTrunk(u, Lerp(-1.52f, -0.7f, v), v > 0 ? 0.005f : -0.008f); }));
}

/// Lit by hand: the thighs are nearly always under a hem.
Mesh Legs() {
    // One leg is sculpted just off the middle and then mirrored. Skin is left out between the
    // trunk's end at -4.7 and the legs' top at -5.6, so a bottom has to cover that stretch.
    Mesh legs = BothSides(Sculpt(LegSolid, {0.005f, kAnkleline - 0.5f, -0.6f}, {1, -5.6f, 0.8f}, 0.04f, 700));
    for (Vertex& vertex : legs.vertices) {
        vertex.light = Lerp(kOpenLight, Vec2(0.6f, 0.45f), SmoothStep(-9, -6.6f, vertex.position.y));
    }
    return BoundToSpine(legs);
}

}  // namespace

float TrunkSolid(Vec3 point) {
    // Stretching `x` before the lookup narrows the body: at a factor of 1.16 it is 14% slimmer.
    // The hips are added at full width.
    const float slimming = 1 + 0.16f * SmoothStep(-2.15f, -2.9f, point.y);
    const float hips = Ellipsoid(point - Vec3(0, kHipline, 0.12f), {0.9f, 0.98f, 0.6f});
    return SmoothMin(BodySolid({point.x * slimming, point.y, point.z}), hips, 0.35f);
}

float UpperArmSolid(Vec3 point) {
    return Limb(OnRightSide(point), kShoulderJoint, kElbowJoint, 0.255f, kElbowRadius - 0.002f);
}

float LegSolid(Vec3 point) {
    const Vec3 p = OnRightSide(point);
    const Vec3 knee(0.37f, kKneeline, 0.06f), calf(0.38f, -9.5f, 0.14f);
    const float thigh = Limb(p, {0.44f, -5.6f, 0.12f}, knee, 0.44f, 0.28f);
    const float shin = Limb(p, calf, {0.3f, kAnkleline - 0.3f, 0.14f}, 0.31f, 0.13f);
    // Both lower pieces have radius 0.31 at the calf, so a plain min joins them without a crease.
    return SmoothMin(thigh, std::min(Limb(p, knee, calf, 0.26f, 0.31f), shin), 0.1f);
}

float JoinAtShoulder(float trunk, float arm, float y) {
    return SmoothMin(trunk, arm, Lerp(0.01f, 0.2f, SmoothStep(-2.7f, -2.3f, y)));
}

Vec3 RoundTrunk(float turns, float y, float lift) {
    const Vec3 spine(0, y, 0.1f);
    // The cast goes 1.5 out from the spine, so the trunk must cross its surface within that
    // distance.
    return Lifted(Crossing(TrunkSolid, spine, spine + 1.5f * Around(turns)), lift);
}

Vec3 OnTrunk(Vec2 point, float lift) {
    // The front faces -z. `point` must lie within the trunk's outline, or the cast has no surface
    // to cross.
    return Lifted(Crossing(TrunkSolid, {point, 0.12f}, {point, -1.5f}), lift);
}

Mesh BoundToFigure(const Mesh& mesh) {
    Mesh bound = BoundToSpine(mesh);
    for (Vertex& vertex : bound.vertices) {
        const Vec3& point = vertex.position;
        const float reach = Lerp(0.02f, 0.25f, SmoothStep(-2.8f, -2.2f, point.y));
        // A vertex as near to the arm as to the trunk gets half a share. The changeover is narrow
        // below the armpit and wide over the shoulder, where skin has to stretch.
        const float share = SmoothStep(-reach, reach, TrunkSolid(point) - UpperArmSolid(point));
        if (share > 0) Bind(vertex, kChest, point.x < 0 ? kLeftArm : kRightArm, share);
    }
    return bound;
}

void LightArms(Mesh& mesh) {
    for (Vertex& vertex : mesh.vertices) {
        vertex.light = Lerp(vertex.light, kOpenLight, SmoothStep(0.85f, 1, std::abs(vertex.position.x)));
    }
}

Part BareFigure(const Vec3& skin, const Part& head) {
    const Mesh trunk = Sculpt(ShouldersSolid, {-1.7f, -4.7f, -0.8f}, {1.7f, -1.42f, 0.95f}, 0.03f, 3800);
    Parts lit{{BoundToFigure(trunk).Add(Neck()), kSkin}, head};
    BakeLight(lit, {.sun = kClientSun});

    // Forearms join after the bake and are then given open light. Legs come later still, so
    // LightArms can't touch the light they set themselves.
    Mesh figure = lit[0].mesh.Add(Forearm(kLeftArm).Move(Scaled({-1, 1, 1}))).Add(Forearm(kRightArm));
    LightArms(figure);
    return {figure.Add(Legs()).Paint([&](const Vertex& vertex) { return skin * JawShadow(vertex.position); }), kSkin};
}

Part Shoes() {
    const auto solid = [](Vec3 point) {
        const Vec3 p = point - Vec3(0.32f, kAnkleline - 0.55f, 0.1f);
        // Two blended ellipsoids, one round the ankle and one pushed 0.4 forward for the toes.
        return SmoothMin(Ellipsoid(p, {0.2f, 0.36f, 0.26f}),
                         Ellipsoid(p - Vec3(0.05f, -0.18f, -0.4f), {0.23f, 0.18f, 0.5f}), 0.2f);
    };
    return toy::Glazed(BothSides(Sculpt(solid, {0, -12.8f, -1}, {0.8f, -11.7f, 0.5f}, 0.04f, 240)), toy::kCream);
}

}  // namespace art::clients
