// The dressing studio, measured from the middle of the figure's head.

#include "art/baker/recipe.h"
#include "art/toolkit/mesh/finishes.h"
#include "art/toolkit/mesh/gltf.h"
#include "art/toolkit/mesh/ornaments.h"
#include "art/toolkit/mesh/shapes.h"
#include "art/toolkit/picture/fields.h"

namespace art::toy {
namespace {

constexpr float kWallZ = 13.2f;  ///< Everything on it stays behind a photo's backdrop.
constexpr float kFloorY = -6;
constexpr float kCeilingY = 9;
constexpr float kHalfWidth = 20;  ///< The room's: enough for the camera's flight in from the kitchen to see no edge.
constexpr float kCurtainsHalfWidth = 7;
constexpr float kPodiumTop = -5.67f;
constexpr float kArchRadius = 2.35f;
constexpr float kArchY = 0.7f;
constexpr float kTieBackY = -2.6f;
constexpr float kStripeWidth = 0.55f;

Vec3 WallColor(Vec2 p) {
    // Below kArchY only the sideways distance counts, which gives the round top straight sides
    // down to the floor. The value is negative inside the niche.
    const float arch = Length(Vec2(p.x, std::max(p.y - kArchY, 0.0f))) - kArchRadius;
    const Vec3 niche = Lerp(Srgb(0xE8F8FF), Srgb(0xA8DCF8), SmoothStep(0.6f, 3.4f, Length(p * Vec2(1, 0.55f))));
    // Soft stripes of wallpaper, so that the wall beside the curtains reads as a room's.
    const float across = std::fmod(std::abs(p.x), 2 * kStripeWidth) / kStripeWidth;
    // `across` runs from 0 to 2 over a pair of stripes, so its distance from 1 rises and falls
    // once. The wide step from 0.3 to 0.5 makes the borders soft.
    const float stripe = SmoothStep(0.3f, 0.5f, std::abs(across - 1));
    const Vec3 paper = Lerp(Srgb(0xDCCAFC), Srgb(0xE6D8FD), stripe);
    // The paper darkens over the last 0.5 units before the arch, and the niche loses 7 percent
    // just inside it, which gives the painted edge some depth.
    const Vec3 wall = Lerp(Srgb(0xC8B0F0), paper, SmoothStep(0, 0.5f, arch));
    return Lerp(wall, niche * Lerp(1, 0.93f, SmoothStep(-0.4f, 0, arch)), Coverage(arch, 0.04f));
}

Part Wall() {
    const Rect area = Rect::FromCorners({-kHalfWidth, kFloorY}, {kHalfWidth, kCeilingY});
    // The wall is 40 by 15 units, so there are about 14 pixels to a unit and 7 or 8 to a stripe.
    Image picture(544, 208);
    picture.Paint([&](Vec2 uv, Vec4& pixel) { pixel = {WallColor(area.Min() + uv * area.Size()), 1}; });
    const Mesh sheet = Quad({area.Center(), kWallZ}, kRight * kHalfWidth, kUp * (area.height / 2));
    return {sheet, Textured(Shader::Unlit, MakeTexture("studio_wall", picture))};
}

/// Degrees run from the right foot of the arch's round top.
Vec3 OnArch(float degrees) {
    return {Direction(degrees) * kArchRadius + Vec2(0, kArchY), kWallZ - 0.15f};
}

Parts FloweredArch() {
    std::vector<Vec3> top;
    // Thirteen points, 15 degrees apart, run from the right foot over the top to the left one, so
    // front and back are the two ends from which the legs drop.
    for (int i = 0; i <= 12; ++i) top.push_back(OnArch(i * 15));
    Mesh frame = Tube(top, 0.07f, 32, 6);
    for (const Vec3& foot : {top.front(), top.back()}) frame.Add(Tube({foot, {foot.x, kFloorY, foot.z}}, 0.07f, 1, 6));

    const Mesh skirting = Plaque({0, kFloorY + 0.2f, kWallZ - 0.1f}, {kHalfWidth, 0.25f, 0.16f}, 0.05f, 0.08f);
    Parts arch{Metal(frame), Matte(skirting, kCream)};
    constexpr int kBlooms = 13;
    constexpr Hex kPetals[] = {kCream, kPink, kBlush};
    for (int i = 0; i < kBlooms; ++i) {
        // Dividing by one less than the count puts a bloom at both ends, 8 and 172 degrees. With
        // 13 of them both ends get an even index, so the large size and the cream petals match
        // left and right.
        const float degrees = Lerp(8, 172, i / (kBlooms - 1.0f));
        // The turn comes first in effect, so each bloom spins about its own middle and is then put
        // on the arch.
        const Mat4 place = At(OnArch(degrees) - kForward * 0.15f, i % 2 ? 0.72f : 1) * TurnZ(360 * Hash(i));
        arch.Add(Matte(Petals(0.3f).Move(place), kPetals[i % 3]));
        arch.Add(Matte(Ball({0, 0, -0.06f}, Vec3(0.08f), 7).Move(place), kLemon));
        // The two leaves point opposite ways, and adding `degrees` turns them along with the arch.
        // They lie 0.08 in front of it and the bloom 0.15, so the bloom covers their inner ends.
        for (const float turn : {50.0f, 230.0f}) {
            const Mesh leaf = Ball({0.24f, 0, 0}, {0.2f, 0.08f, 0.03f}, 6);
            arch.Add(Matte(leaf.Moved(At(OnArch(degrees) - kForward * 0.08f) * TurnZ(degrees + turn)), kMint));
        }
    }
    return arch;
}

/// The right one, gathered by its tie-back.
Parts Curtain() {
    const auto innerEdge = [](float y) {
        // Below the tie-back this stays at 0. Without the clamp, pow would get a negative base
        // with a broken exponent and return no number.
        const float above = Clamp01((y - kTieBackY) / (kCeilingY - kTieBackY));
        // The edge is at 0.35 at the ceiling, at 2.95 by the tie-back and at 2.65 on the floor.
        // The two curtains therefore nearly meet at the top and sweep aside below.
        return 2.95f - 2.6f * std::pow(above, 1.25f) - 0.3f * SmoothStep(kTieBackY, kFloorY, y);
    };
    Mesh cloth = Surface(54, 18, [&](float u, float v) {
        const float y = Lerp(kFloorY, kCeilingY, v);
        // The outer edge is pulled in to 4.6 at the tie-back, where the cloth is only 1.65 wide.
        const float outerEdge = kCurtainsHalfWidth - 2.4f * Bell(y - kTieBackY, 4);
        // Nine folds over 54 columns give six points to a fold. Their depth runs from 0.15 to 0.49
        // in front of the wall.
        return Vec3(Lerp(innerEdge(y), outerEdge, u), y, kWallZ - 0.32f - 0.17f * std::sin(u * 9 * kTau));
    });
    // Paints the folds by depth, light where they come forward and dark in the hollows. The limits
    // follow the range of depth above, so they have to change with it.
    cloth.Paint([](const Vertex& v) {
        return Lerp(Linear(0xFFA4C8), Linear(0xF478A8), SmoothStep(-0.5f, -0.1f, v.position.z - kWallZ));
    });
    // 2.95 is the curtain's inner edge at this height, and 0.56 lies just in front of the foremost
    // fold. Moving the curtain means moving the tie as well.
    const Vec3 tie(2.95f, kTieBackY, kWallZ - 0.56f);
    const Mesh cord =
        Tube({tie + Vec3(-0.05f, 0, 0.3f), tie, tie + Vec3(0.8f, 0.1f, 0), tie + Vec3(1.7f, 0.5f, 0)}, 0.07f);
    const Mesh tassel =
        Lathe({{0, -0.9f}, {0.17f, -0.9f}, {0.07f, -0.45f}, {0.13f, -0.35f}, {0.02f, -0.25f}, {0.02f, 0}}, 10, 1);
    return {{cloth, {Shader::Toy, 0.1f}}, Metal(tassel.Moved(At(tie + kRight * 0.15f)).Add(cord))};
}

/// Lighter where the figure stands.
Part Floor() {
    // The colour is set at the vertices, so the floor needs a grid: a single quad would have
    // corners only and show no light patch in the middle.
    Mesh floor = Surface(
        12, 12, [](float u, float v) { return Vec3(Lerp(-kHalfWidth, kHalfWidth, u), kFloorY, Lerp(-6, kWallZ, v)); });
    floor.Paint([](const Vertex& v) {
        return Lerp(Linear(0xC4A4E4), Linear(0xF4E6FF), Bell({v.position.x, v.position.z}, {0, 2}, {4, 7}));
    });
    return {floor, {Shader::Unlit}};
}

Parts Podium() {
    return {Matte(Drum(1.7f, kFloorY, kPodiumTop, 0.08f, 36), kBlush),
            Metal(Ring(1.7f, 0.05f, 36, 6).Move(At({0, kPodiumTop - 0.04f, 0})))};
}

const Recipe kStudio("studio", [](const Output& out) {
    // The left curtain is the right one mirrored in x, which works because the studio is measured
    // from its own middle.
    Parts drapes = FloweredArch().Add(Curtain()).Add(Curtain().Move(Scaled({-1, 1, 1}))).Add(Podium());
    // This has to come after all the drapes are joined, or later ones would lack the number. The
    // wall and the floor are unlit and go without it.
    for (Part& part : drapes) part.material.numbers["_ClientLight"] = 1;

    Model studio;
    studio.Add("Drapes", drapes);
    studio.Add("Wall", {Wall()});
    studio.Add("Floor", {Floor()});
    SaveModel(out, "studio", studio);
});

}  // namespace
}  // namespace art::toy
