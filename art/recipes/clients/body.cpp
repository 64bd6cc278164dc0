/*
 * Makes the skin that the dress leaves bare, the necklace and the arms. BodySolid is the base:
 * neck, chest and chain are found by following rays to its surface, so a change to it moves them
 * and the clothes cut from it. Forearm and hand have a field of their own, sculpted once and then
 * bound to either arm. Colours come from the look, while the shapes are the same for all clients.
 */
#include "art/recipes/clients/body.h"

#include "art/recipes/clients/skeleton.h"
#include "art/toolkit/mesh/sculpt.h"
#include "art/toolkit/mesh/shapes.h"

namespace art::clients {
namespace {

// BodySolid is built round this depth and RoundSpine sends its rays from it, so the two must share
// it.
constexpr float kSpineDepth = 0.1f;

Vec3 RoundSpine(float turns, float y) {
    const Vec3 spine(0, y, kSpineDepth);
    return Crossing(BodySolid, spine, spine + 1.1f * Around(turns));
}

// Goes down to -2.6, below the neckline's lowest point at -2.41, so the skin carries on behind the
// edge of the cloth.
Mesh NeckAndChest(const Vec3& skin) {
    const auto withJawShadow = [&](const Vertex& vertex) { return skin * JawShadow(vertex.position); };
    return Surface(36, 28, [](float u, float v) { return RoundSpine(u, Lerp(-2.6f, -0.6f, v)); }).Paint(withJawShadow);
}

float PendantSolid(Vec3 point) {
    // Bends the ellipsoid into a heart by raising its sides: about 0.039 at x = 0.1, against a
    // drop of 0.02 in the middle. The 0.0001 rounds the crease at x = 0.
    point.y -= 0.65f * (std::sqrt(Square(point.x) + 0.0001f) - 0.04f);
    return Ellipsoid(point, {0.1f, 0.08f, 0.04f});
}

Mesh Necklace() {
    std::vector<Vec3> chain;
    for (int i = 0; i <= 24; ++i) {
        const float turns = i / 24.0f;
        // The sixth power keeps the chain high round the neck and drops it late: 0.06 at a quarter
        // turn, but 0.5 at half a turn, just above the pendant. The last point repeats the first,
        // which closes the loop.
        const Vec3 point = RoundSpine(turns, -1.41f - 0.5f * std::pow(std::sin(turns * kPi), 6.0f));
        chain.push_back(point + SolidNormal(BodySolid, point) * 0.014f);
    }
    const Mesh pendant = Sculpt(PendantSolid, Vec3(-0.16f), Vec3(0.16f), 0.008f, 240);
    return Tube(chain, 0.012f, 72, 8)
        .Add(pendant.Moved(At(OnChest({0, -1.98f}, 0.04f)) * TurnX(25)))
        .Paint(Linear(kGold));
}

/// The right hand about its wrist, hanging with the palm towards the body and the thumb in front.
float HandSolid(Vec3 point) {
    struct Finger {
        float z;
        float spread;
        float length;
    };
    float fingers = 1;
    for (const Finger& finger :
         {Finger{-0.135f, -0.07f, 0.4f}, {-0.04f, -0.015f, 0.45f}, {0.055f, 0.04f, 0.41f}, {0.145f, 0.11f, 0.31f}}) {
        const Vec3 knuckle(0, -0.44f, finger.z);
        const Vec3 middle = knuckle + Vec3(-0.01f, -0.55f * finger.length, 0.55f * finger.spread);
        const Vec3 tip = knuckle + Vec3(-0.07f, -finger.length, finger.spread);
        // A plain minimum keeps neighbouring fingers apart, where a smooth one would web them.
        // Only the joins to palm and thumb are blended.
        fingers =
            std::min({fingers, Limb(point, knuckle, middle, 0.06f, 0.054f), Limb(point, middle, tip, 0.054f, 0.045f)});
    }
    const float palm = Ellipsoid(point - Vec3(0, -0.29f, 0), {0.105f, 0.3f, 0.21f});
    const float thumb = Limb(point, {-0.03f, -0.16f, -0.1f}, {-0.09f, -0.46f, -0.31f}, 0.085f, 0.05f);
    return SmoothMin(SmoothMin(palm, fingers, 0.09f), thumb, 0.09f);
}

/// The upper arm and the forearm are separate pieces that meet in a ball, so the elbow can fold without creasing.
Mesh Arm(Bone upperArm) {
    const Vec3 insideSleeve = Lerp(kShoulderJoint, kElbowJoint, 0.25f);
    // The tube ends 0.002 thinner than the forearm's ball, so the two surfaces don't coincide at
    // the elbow.
    Mesh upper = Tube(
        {insideSleeve, kElbowJoint}, [](float t) { return Lerp(0.245f, kElbowRadius - 0.002f, t); }, 8, 14);
    for (Vertex& vertex : upper.vertices) Bind(vertex, upperArm, upperArm, 0);
    return upper.Add(Forearm(upperArm));
}

}  // namespace

float BodySolid(Vec3 point) {
    // Folding x means that one side describes both. A limb that starts at x = 0 reaches out to
    // either shoulder.
    const Vec3 p(std::abs(point.x), point.y, point.z - kSpineDepth);
    const float ribs = Ellipsoid(p - Vec3(0, -3, -0.02f), {0.95f, 1.45f, 0.7f});
    const float shoulders = Limb(p, {0, -1.75f, 0.06f}, {0.98f, -2.09f, 0}, 0.27f, 0.3f);
    const float neck = Limb(p, {0, -0.5f, 0}, {0, -1.8f, 0}, 0.31f, 0.31f);
    const float waist = Ellipsoid(p - Vec3(0, -4.1f, 0), {0.68f, 1.1f, 0.52f});
    return SmoothMin(SmoothMin(SmoothMin(ribs, shoulders, 0.4f), neck, 0.42f), waist, 0.3f);
}

Vec3 OnChest(Vec2 point, float lift) {
    const Vec3 onSkin = Crossing(BodySolid, {point, 0.12f}, {point, -1.5f});
    // The lift follows the surface's normal, so on a slope the result also strays a little from
    // `point` in x and y.
    return onSkin + SolidNormal(BodySolid, onSkin) * lift;
}

Vec3 JawShadow(const Vec3& point) {
    // The shadow's edge is a parabola: full at y = -1.11 near the middle, but only at about -0.79
    // for x = 0.65.
    return Lerp(Vec3(1), Linear(0xE2BCB4), SmoothStep(-1.47f, -1.11f, point.y - 0.9f * Square(point.x - 0.05f)));
}

Mesh Forearm(Bone upperArm) {
    static const Mesh sharedLower = Sculpt(
        [](Vec3 point) {
            const float forearm = Limb(point, kElbowJoint, kWristJoint, kElbowRadius, 0.115f);
            // The hand is left out higher up to save work. The palm ends 0.01 above the wrist and
            // the blend is 0.1 wide, so nothing jumps at 0.3.
            return point.y > kWristJoint.y + 0.3f ? forearm : SmoothMin(forearm, HandSolid(point - kWristJoint), 0.1f);
        },
        {1.1f, -6.3f, -0.4f}, {1.85f, -3.6f, 0.42f}, 0.018f, 1500);
    Mesh lower = sharedLower;
    for (Vertex& vertex : lower.vertices) {
        // Relies on the bones of forearm and hand following the upper arm's in that order. The
        // hand's share grows from 0 at 0.22 above the wrist to 1 at 0.18 below it.
        Bind(vertex, upperArm + 1, upperArm + 2, SmoothStep(0.22f, -0.18f, vertex.position.y - kWristJoint.y));
    }
    return lower;
}

void AddBody(Model& model, const Look& look) {
    model.Add("Body", {{BoundToSpine(NeckAndChest(Linear(look.skin))), {Shader::Skin, 0.2f}}});
    model.Add("Necklace", {{BoundToSpine(Necklace()), {Shader::Metal, 0.9f}}});
}

void AddArms(Model& model, const Look& look) {
    // Arm builds the right side whichever bone it is given, so the left one is bound to its own
    // bones and then mirrored.
    Mesh arms = Arm(kLeftArm).Move(Scaled({-1, 1, 1})).Add(Arm(kRightArm));
    for (Vertex& vertex : arms.vertices) {
        const float underSleeve = SmoothStep(-3.5f, -2.8f, vertex.position.y);
        const float fingertips = SmoothStep(-5.6f, -6.15f, vertex.position.y);
        vertex.light = Lerp(Vec2(0.9f, 0.9f), Vec2(0.55f, 0.4f), underSleeve);
        vertex.color = Linear(look.skin) * Lerp(Vec3(1), Linear(0xFFE6E4), fingertips);
    }
    model.Add("Arms", {{arms, {Shader::Skin, 0.2f}}});
}

}  // namespace art::clients
