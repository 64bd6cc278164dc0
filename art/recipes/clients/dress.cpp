/*
 * Makes the dress: a sculpted top with sleeves, a pleated skirt, and the collar, cuffs and sash.
 * The top is the body's own field pushed outwards and cut along Neckline, which the collar follows
 * as well, so both keep to the body when it changes. The look decides only the colour and print of
 * the cloth. AddDress ties the top and trim to the bones vertex by vertex, and hangs the skirt
 * whole from the hips.
 */
#include "art/recipes/clients/dress.h"

#include "art/recipes/clients/body.h"
#include "art/recipes/clients/skeleton.h"
#include "art/toolkit/mesh/sculpt.h"
#include "art/toolkit/mesh/shapes.h"
#include "art/toolkit/picture/fields.h"

namespace art::clients {
namespace {

// The top ends, the sash sits and the skirt begins at this height, so all three move together.
constexpr float kWaistHeight = -4.35f;
constexpr float kHemHeight = -8.2f;
constexpr float kCuffHeight = -2.92f;
constexpr float kScallopSpacing = 0.14f;
constexpr float kClothGloss = 0.1f;
constexpr int kPleats = 14;

float Neckline(float x) {
    const float across = Square(x / 0.75f);
    // Gives -2.41 in the middle and -1.66 at x = 0.75. The squared term keeps the middle flat and
    // the sides steep.
    return -2.41f + 0.375f * across * (1 + across);
}

float SleeveSolid(Vec3 point) {
    const Vec3 p = Vec3(std::abs(point.x), point.y, point.z) - Vec3(1.15f, -2.4f, 0.08f);
    // The eleven gathers are a whole number, so the wave meets itself where atan2 jumps from half
    // a turn to minus half a turn. They fade out towards the top of the sleeve.
    const float gathers = 0.012f * std::sin(std::atan2(p.z, p.x) * 11) * SmoothStep(0.15f, -0.45f, p.y);
    return Ellipsoid(p, {0.44f, 0.62f, 0.45f}) + gathers;
}

float TopSolid(Vec3 point) {
    const float cloth = SmoothMin(BodySolid(point) - 0.04f, SleeveSolid(point), 0.08f);
    // Cuts away the cloth above the neckline. Height overstates the distance to a sloping edge,
    // hence the 0.6.
    return SmoothMax(cloth, (point.y - Neckline(point.x)) * 0.6f, 0.04f);
}

/// The sleeves and cuffs go with the arms.
Mesh BoundToShoulders(const Mesh& cloth) {
    Mesh mesh = BoundToSpine(cloth);
    for (Vertex& vertex : mesh.vertices) {
        const Vec3& point = vertex.position;
        // Zero near the trunk and at the top of the shoulder. Well out at the side, a point at y =
        // -2.2 follows chest and arm equally.
        const float share = SmoothStep(0.75f, 0.95f, std::abs(point.x)) * SmoothStep(-1.9f, -2.5f, point.y);
        if (share > 0 && point.y > kCuffHeight - 0.15f) Bind(vertex, kChest, point.x < 0 ? kLeftArm : kRightArm, share);
    }
    return mesh;
}

Mesh Collar() {
    std::vector<Vec3> edge;
    for (int i = -100; i <= 100; ++i) edge.push_back(OnChest({i * 0.0073f, Neckline(i * 0.0073f) - 0.03f}, 0.04f));
    Mesh collar = Tube(edge, 0.042f, 40, 6).Move(At({0, 0.04f, 0}));
    // The origin is far from the whole edge, so the first point gets a scallop. The edge is
    // sampled far more finely than the spacing, which keeps the gaps even.
    Vec3 last(0);
    for (const Vec3& point : edge) {
        if (Distance(point, last) < kScallopSpacing) continue;
        last = point;
        const Vec3 outwards = Normalize(Vec3(point.x * 1.5f, -0.6f, -0.2f)) * 0.04f;
        const Mesh scallop = Ball({}, {0.09f, 0.035f, 0.09f}, 10).Move(TurnX(90));
        collar.Add(scallop.Moved(OnSurface(point + outwards, SolidNormal(BodySolid, point))));
    }
    return collar;
}

/// The collar, the cuffs and the sash.
Mesh Trim() {
    const Mesh cuff = Ring(0.265f, 0.06f, 20, 6).Move(At({1.19f, kCuffHeight, 0.085f}) * TurnZ(10));
    const Mesh sash = Ring(0.72f, 0.06f, 28, 6).Move(At({0, kWaistHeight, 0.1f}) * Scaled({1, 2.6f, 0.79f}));
    return Collar().Add(BothSides(cuff)).Add(sash).Paint(Linear(0xFFF8F2) * 1.15f);
}

Mesh Skirt() {
    // Four columns to a pleat catch its crest, trough and both crossings. Here v = 1 is the waist,
    // where the pleats vanish, and v = 0 the hem, up to 1.81 wide.
    return Surface(kPleats * 4, 7, [](float u, float v) {
        const float fall = Square(1 - v);
        const float radius = 0.68f + 1.05f * std::pow(fall, 0.7f) + 0.08f * (1 - v) * std::cos(u * kPleats * kTau);
        return Around(u) * Vec3(radius, 0, radius * 0.78f) + Vec3(0, Lerp(kWaistHeight, kHemHeight, fall), 0.1f);
    });
}

/// Signed distance from the pale figure of one repeat of a print, which spans -0.5..0.5.
float Figure(Print print, Vec2 p) {
    // PrintUv lays the cloth at 45 degrees, so the heart is turned to stand upright on the dress.
    const Vec2 upright = Rotate(p, 45);
    switch (print) {
        case Print::Dots: return Length(p) - 0.11f;
        case Print::Flowers:
            // The cosine peaks every 72 degrees, which gives five petals reaching from 0.13 to
            // 0.24. The other term cuts out the centre.
            return std::max(Length(p) - 0.13f - 0.11f * std::abs(std::cos(2.5f * std::atan2(p.y, p.x))),
                            0.055f - Length(p));
        // x + y grows 1.41 times as fast as the true distance across the stripe, which the 0.7
        // makes up for.
        case Print::Stripes: return (std::abs(Repeat(p.x + p.y, 1) - 0.5f) - 0.14f) * 0.7f;
        case Print::Hearts: break;
    }
    return TaperDistance({std::abs(upright.x), upright.y}, {0, -0.13f}, {0.075f, 0.05f}, 0.01f, 0.095f);
}

Material Cloth(const Look& look) {
    const auto paint = [&](Vec2 uv, Vec4& pixel) {
        pixel = {Lerp(Srgb(look.dress), Vec3(1), 0.65f * Coverage(Figure(look.print, uv - 0.5f), 0.014f)), 1};
    };
    return Textured(Shader::Painted, MakeTexture("print_" + look.name, Image(64, 64).Paint(paint), true), kClothGloss);
}

/// The print is laid on from the front, on the bias.
Vec2 PrintUv(const Vertex& vertex) {
    return Rotate(Vec2(vertex.position), -45) * 3.2f;
}

}  // namespace

void AddDress(Model& model, const Look& look) {
    // Sculpted once and shared by all looks, so nothing in it may depend on `look`.
    static const Mesh top = Sculpt(TopSolid, {-1.7f, kWaistHeight, -0.8f}, {1.7f, -1.4f, 0.95f}, 0.03f, 4600);
    const Material cloth = Cloth(look);
    model.Add("Top", {{BoundToShoulders(top).MapUv(PrintUv), cloth}});
    model.Add("Collar", {{BoundToShoulders(Trim()), {Shader::Toy, 0.2f}}}, {}, "Top");
    model.Add("Skirt", {{Skirt().MapUv(PrintUv), cloth}}, {}, "Hips");
}

}  // namespace art::clients
