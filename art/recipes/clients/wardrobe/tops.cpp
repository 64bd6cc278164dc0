/*
 * Builds the upper garments as lists of parts, with the cloth first and its trim after it, an
 * order that the wardrobe counts on to replace the fabric. A neckline function gives the height of
 * the upper edge, and shapes both the cloth and the trim laid along it. Bodices are surfaces
 * wrapped round the trunk and bound to the spine, while shirts are sculpted from the solid of the
 * body and bound to the figure.
 */
#include "art/recipes/clients/body.h"
#include "art/recipes/clients/wardrobe/figure.h"
#include "art/recipes/clients/wardrobe/garments.h"
#include "art/recipes/clients/wardrobe/tailoring.h"
#include "art/toolkit/mesh/ornaments.h"
#include "art/toolkit/mesh/sculpt.h"

namespace art::clients {
namespace {

using namespace toy;

constexpr float kEase = 0.045f;  ///< Between skin and cloth.
constexpr float kTuckedIn = kWaistline - 0.15f;
constexpr float kShortSleeve = -3;
constexpr Hex kNavy = 0x3C56A8;

/// The height of an edge: a bodice's for each turn from the front, a shirt's for each distance from the middle.
using Neckline = float (*)(float);

Parts WithSleeves(Parts top) {
    for (Part& part : top) part.mesh = BoundToFigure(part.mesh);
    return top;
}

Parts Sleeveless(Parts top) {
    for (Part& part : top) part.mesh = BoundToSpine(part.mesh);
    return top;
}

Seam UpperEdge(Neckline neckline, float lift) {
    // Seams count from the back, so 0.5 is the front, and the distance from it makes the edge the
    // same on both sides. The neckline is captured by value, because the seam outlives this call.
    return [=](float turns) { return RoundTrunk(turns, neckline(std::abs(turns - 0.5f)), lift); };
}

Mesh Bodice(Neckline neckline) {
    return Surface(48, 12, [&](float u, float v) {
        return RoundTrunk(u, Lerp(kTuckedIn, neckline(std::abs(u - 0.5f)), v), kEase);
    });
}

Mesh Shirt(Neckline neckline, float ease, float cuffHeight) {
    const auto solid = [&](Vec3 point) {
        const float sleeve = SmoothMax(UpperArmSolid(point) - ease - 0.01f, cuffHeight - point.y, 0.03f);
        const float cloth = JoinAtShoulder(TrunkSolid(point) - kEase, sleeve, point.y);
        // Halved, because a sloping neckline makes this height grow faster than a true distance.
        // At the sailor top's slope of 1.9 the gradient is 2.15, and half of that is about 1.07.
        return SmoothMax(cloth, (point.y - neckline(std::abs(point.x))) * 0.5f, 0.03f);
    };
    return Sculpt(solid, {-1.8f, kTuckedIn, -0.85f}, {1.8f, -1.3f, 1}, 0.03f, 2200);
}

float CrewNeck(float x) {
    return -1.92f + 1.7f * x * x;
}

Mesh NeckBand(float radius) {
    return Piping([](float t) { return OnTrunk({t - 0.5f, CrewNeck(t - 0.5f) - 0.02f}, kEase); }, radius, 20);
}

Mesh ShortCuffs() {
    return BothSides(Ring(0.27f, 0.045f, 16, 5).Move(At({1.21f, kShortSleeve, 0.09f}) * TurnZ(10)));
}

/// Pins something that faces the front onto the cloth.
Mesh Pinned(Mesh mesh, Vec2 point, float lift = 0.08f) {
    const Vec3 place = OnTrunk(point, lift);
    return mesh.Move(OnSurface(place, SolidNormal(TrunkSolid, place)));
}

// Spaces them evenly with one at each end, so it needs a count of at least two. From -3.1 to -3.9,
// three lie at -3.1, -3.5 and -3.9.
Mesh Buttons(float from, float to, int count) {
    Mesh buttons;
    for (int i = 0; i < count; ++i) {
        buttons.Add(Pinned(Ball({}, {0.06f, 0.06f, 0.035f}, 8), {0, Lerp(from, to, i / (count - 1.0f))}, kEase));
    }
    return buttons;
}

/// Puffed at the wrist.
Mesh LongSleeve(Bone upperArm) {
    const auto radius = [](float t) { return Spline(std::vector{0.25f, 0.27f, 0.29f, 0.29f, 0.15f}, t); };
    Mesh sleeve = Tube({kElbowJoint, kWristJoint}, radius, 10, 12);
    // The whole tube follows the bone numbered one after the upper arm, so this relies on the
    // order of the skeleton.
    for (Vertex& vertex : sleeve.vertices) Bind(vertex, upperArm + 1, upperArm + 1, 0);
    return sleeve;
}

}  // namespace

Parts Corset() {
    // Turns come in as a distance, so the one bell at 0.075, or 27 degrees from the front, raises
    // both cups, and the narrow bell at 0 deepens the dip between them.
    const Neckline sweetheart = [](float turns) {
        return -2.85f + 0.46f * Bell(turns - 0.075f, 0.09f) - 0.03f * Bell(turns, 0.02f);
    };
    Mesh gold = Piping(UpperEdge(sweetheart, kEase), 0.04f, 48).Add(Pinned(PuffyHeart(0.15f), {0, -2.76f}));
    for (const float side : {-1.0f, 1.0f}) {
        gold.Add(Piping(
            [=](float t) {
                return OnTrunk({side * Lerp(0.42f, 0.2f, t), Lerp(-2.45f, kWaistline, t)}, kEase);
            },
            0.018f, 10));
    }
    return Sleeveless({Cloth(Bodice(sweetheart)), Metal(gold)});
}

Parts Camisole() {
    const Neckline straight = [](float turns) { return -2.85f + 0.35f * SmoothStep(0.22f, 0.08f, turns); };
    const Seam edge = UpperEdge(straight, kEase + 0.015f);
    Mesh lace = Surface(96, 2, [&](float u, float v) {
        // Twenty-four scallops over 96 segments leave four samples to a wave, and fewer would lose
        // its shape.
        const float ripple = 0.5f + 0.5f * std::cos(u * 24 * kTau);
        return edge(u) +
               (Around(u) * Vec3(0.3f, 0, 1) * (0.1f + 0.07f * ripple) - kUp * (0.24f + 0.06f * ripple)) * (1 - v);
    });
    const Mesh strap = Piping(
        [](float t) {
            return OnTrunk({0.5f + 0.12f * t, Lerp(-2.55f, -1.6f, t)}, 0.02f);
        },
        0.04f, 14);
    lace.Add(Piping(edge, 0.035f)).Add(BothSides(strap)).Add(Buttons(-3.1f, -3.9f, 3));
    return Sleeveless({Cloth(Bodice(straight)), Trim(lace)});
}

Parts Tee() {
    const Mesh trim =
        NeckBand(0.05f).Add(ShortCuffs()).Add(Pinned(Pillow(HeartOutline, 0.36f, 0.07f), {0, -2.9f}, 0.07f));
    return WithSleeves({Cloth(Shirt(CrewNeck, kEase, kShortSleeve)), Trim(trim)});
}

Parts SailorTop() {
    const Neckline vee = [](float x) { return -2.45f + 1.9f * x; };
    const auto flap = [&](float u, float v) {
        const Vec2 inner(0.46f * v, vee(0.46f * v));
        const Vec2 outer = Vec2(0, -2.72f) + Vec2(0.92f * std::pow(v, 0.75f), 0.96f * std::pow(v, 1.3f));
        return OnTrunk(Lerp(inner, outer, u), kEase + 0.035f);
    };
    const Mesh collar = Surface(4, 12, flap).Add(Piping([&](float t) { return flap(0, t); }, 0.04f, 12));
    Part trim = Trim(BothSides(collar).Add(ShortCuffs()), kNavy);
    // The colour is painted into each mesh, so the cream stripe and the cherry bow can join the
    // navy part under one material.
    trim.mesh.Add(Trim(BothSides(Piping([&](float t) { return flap(0.75f, t); }, 0.02f, 12))).mesh);
    trim.mesh.Add(Trim(Pinned(Bow(0.46f), {0, -2.66f}, 0.16f), kCherry).mesh);
    return WithSleeves({Cloth(Shirt(vee, kEase, kShortSleeve)), trim});
}

Parts Sweater() {
    // Bound before the long sleeves join it, so that these keep the binding they were made with.
    Mesh knit = BoundToFigure(Shirt(CrewNeck, 0.05f, kTuckedIn));
    knit.Add(LongSleeve(kLeftArm).Move(Scaled({-1, 1, 1}))).Add(LongSleeve(kRightArm));
    return {Cloth(knit), Trim(BoundToFigure(NeckBand(0.08f)))};
}

}  // namespace art::clients
