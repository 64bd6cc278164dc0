/*
 * Builds a client's hairstyle and hangs it on the head bone. AddHair makes the look's colour
 * linear, Locks picks the builder for the style, and a cap and, for the bun, a headband hang below
 * the resulting node. Most builders lay out a sheet of guides, each a row of points, and let
 * CutLocks turn it into locks; Puffs sets copies of one coil on a ball instead. The front is
 * towards -z, and the colour goes into the vertices.
 */
#include "art/recipes/clients/hair.h"

#include "art/recipes/clients/locks.h"
#include "art/recipes/clients/skeleton.h"
#include "art/toolkit/mesh/sculpt.h"
#include "art/toolkit/mesh/shapes.h"
#include "art/toolkit/picture/fields.h"

namespace art::clients {
namespace {

constexpr int kCoilCount = 76;

/// A point on an oval about the neck, `degrees` round from the front.
Vec3 AroundNeck(float degrees, Vec2 radii, float y, float z) {
    // 0 degrees give (0, y, z - radii.y), in front, and 90 give (radii.x, y, z), on the +x side.
    const Vec2 direction = Direction(degrees);
    return {direction.y * radii.x, y, z - direction.x * radii.y};
}

// Both front sheets start at a parting that lies off to the -x side. The heavy one crosses the
// forehead to +x, and the light one falls down the near side.
Mesh Waves(const Vec3& color) {
    // clang-format off
    const Sheet heavySide{
        {Scalp(-26, 47, -0.05f), Scalp(-9, 39, 0.14f), Scalp(24, 27, 0.16f), Scalp(53, 10, 0.13f),
         {0.99f, -0.25f, -0.44f}, {0.96f, -0.80f, -0.34f}, {0.75f, -1.32f, -0.28f}, {0.80f, -1.85f, -0.48f},
         {0.84f, -2.25f, -0.68f}, {0.70f, -2.58f, -0.72f}},
        {Scalp(-31, 54, 0.02f), Scalp(-8, 56, 0.29f), Scalp(38, 44, 0.36f), Scalp(64, 19, 0.31f),
         {1.19f, -0.18f, -0.40f}, {1.27f, -0.76f, -0.42f}, {1.06f, -1.33f, -0.44f}, {1.12f, -1.82f, -0.56f},
         {1.10f, -2.32f, -0.72f}, {0.84f, -2.74f, -0.70f}},
        {Scalp(-65, 76, 0.10f), Scalp(20, 85, 0.29f), Scalp(82, 55, 0.34f), Scalp(88, 22, 0.32f),
         {1.33f, -0.15f, 0.08f}, {1.44f, -0.74f, 0.06f}, {1.30f, -1.28f, 0}, {1.38f, -1.72f, -0.16f},
         {1.33f, -2.20f, -0.48f}, {1.08f, -2.60f, -0.60f}}};
    const Sheet lightSide{
        {Scalp(-18, 48, -0.05f), Scalp(-33, 37, 0.13f), Scalp(-50, 24, 0.14f), Scalp(-70, 7, 0.11f),
         {-1.02f, -0.20f, 0.20f}, {-0.90f, -0.80f, 0.18f}, {-0.71f, -1.32f, -0.02f}, {-0.78f, -1.82f, -0.44f},
         {-0.84f, -2.22f, -0.68f}, {-0.72f, -2.52f, -0.71f}},
        {Scalp(-25, 56, 0.04f), Scalp(-46, 51, 0.24f), Scalp(-64, 34, 0.28f), Scalp(-81, 13, 0.26f),
         {-1.22f, -0.20f, 0.12f}, {-1.26f, -0.76f, 0.02f}, {-1.04f, -1.33f, -0.26f}, {-1.11f, -1.80f, -0.52f},
         {-1.10f, -2.26f, -0.70f}, {-0.86f, -2.68f, -0.70f}},
        {Scalp(-45, 79, 0.12f), Scalp(-84, 62, 0.26f), Scalp(-96, 39, 0.31f), Scalp(-100, 15, 0.30f),
         {-1.30f, -0.20f, 0.40f}, {-1.41f, -0.74f, 0.34f}, {-1.28f, -1.28f, 0.18f}, {-1.35f, -1.72f, -0.12f},
         {-1.31f, -2.16f, -0.46f}, {-1.10f, -2.54f, -0.58f}}};
    // clang-format on
    Sheet back;
    for (const float around : {95.0f, 135.0f, 180.0f, 225.0f, 265.0f}) {
        const auto fall = [&](float radius, float y) { return AroundNeck(around, Vec2(1, 0.72f) * radius, y, 0.36f); };
        back.push_back({Scalp(around, 88, 0.16f), Scalp(around, 55, 0.22f), Scalp(around, 15, 0.18f), fall(1.2f, -0.5f),
                        fall(1.05f, -1.4f), fall(1.1f, -2.9f)});
    }
    Mesh hair = CutLocks(heavySide, {6, 0.125f, 0.88f, 0.04f, 58, 10}, color);
    hair.Add(CutLocks(lightSide, {5, 0.12f, 0.88f, 0.04f, 58, 10}, color));
    hair.Add(CutLocks(back, {12, 0.08f, 0.92f, 0, 12, 6}, color * 0.8f));
    return RestingOnShoulders(hair);
}

Mesh Bun(const Vec3& color) {
    // The guides stand 45 degrees apart, so the ninth, at 360, lies on the first and closes the
    // ring.
    Sheet twist(9);
    for (int i = 0; i < std::ssize(twist); ++i) {
        for (int j = 0; j < 7; ++j) {
            // The angle climbs a rounded profile: the height goes from 1.17 to 1.98 while the
            // radius swells and shrinks again. Each guide also twists 24 degrees a point, 144 in
            // all.
            const Vec2 rise = Direction(Lerp(20, 175, j / 6.0f));
            twist[i].push_back(AroundNeck(i * 45 + j * 24, Vec2(0.56f, 0.52f) * rise.y, 1.56f - 0.42f * rise.x, 0.25f));
        }
    }
    return CutLocks(twist, {11, 0.06f, 0.85f, 0, 18}, color).Add(SweptBack(color, Hairline(), Scalp(180, 82, 0.05f)));
}

Mesh Coil() {
    return Surface(4, 16, [](float u, float v) {
        // The section swells to 0.07 half way along. The 0.001 leaves a radius of about 0.002 at
        // the ends instead of a single point.
        const Vec2 section = Direction(u * 360) * (0.07f * std::sqrt(Clamp01(std::sin(v * kPi)) + 0.001f));
        const Vec2 turn = Direction(v * 410) * (0.1f - 0.05f * v + section.x);
        return Vec3(turn.y, v * 0.09f - section.y, -turn.x);
    });
}

Mesh Puffs(const Vec3& color) {
    const Mesh coil = Coil();
    Mesh puff = Ball({}, Vec3(0.5f), 14).Paint(color * 0.6f);
    for (int i = 0; i < kCoilCount; ++i) {
        const Vec3 outwards = Fibonacci(i, kCoilCount);
        // Coils that would face backwards are left out, about a third of them.
        if (outwards.z > 0.35f) continue;
        // The coil rises along its own y, so this stands it upright on the ball. The TurnY below
        // is applied first, about that same axis, and so does not tilt it.
        const Mat4 place = Compose(outwards * (0.47f + 0.05f * Hash(i)), FromToRotation(kUp, outwards));
        puff.Add(coil.Moved(place * TurnY(360 * Hash(i + 300))).Paint(color * (0.9f + 0.6f * Hash(i + 99))));
    }
    const Path roots = Joined({{{0, 90}, {0, 62}}, Hairline()});
    return BothSides(puff.Move(At({0.84f, 1.28f, 0.2f}, 0.94f))).Add(SweptBack(color, roots, Scalp(100, 52, 0.05f)));
}

Mesh Bob(const Vec3& color) {
    Sheet side;
    // These cover the +x half, and BothSides adds the other. Ending at 182 degrees, just past the
    // middle of the back, makes the halves overlap instead of leaving a gap.
    for (const float around : {52.0f, 78.0f, 110.0f, 145.0f, 182.0f}) {
        const auto fall = [&](float radius, float y, float z = 0.1f) {
            return AroundNeck(around, Vec2(1, 0.95f) * radius, y, z);
        };
        side.push_back({Scalp(around, 89, 0.24f), Scalp(around, 62, 0.25f), Scalp(around, 30, 0.21f),
                        fall(1.21f, 0.05f), fall(1.27f, -0.55f), fall(1.16f, -1.08f), fall(0.78f, -1.36f, 0)});
    }
    return BothSides(CutLocks(side, {9, 0.07f, 0.9f, 0.01f, 30}, color)).Add(Fringe(color));
}

float BowSolid(Vec3 point) {
    const Vec3 p(std::abs(point.x), point.y, point.z);
    // Dividing y pinches the loop at the knot and flares it outwards: the height is scaled by 0.64
    // at x 0.1 and by 0.925 at 0.25.
    const float loop = Ellipsoid({p.x - 0.25f, p.y / (0.45f + 1.9f * p.x), p.z}, {0.25f, 0.2f, 0.11f});
    const float fold = Limb(p, {0.1f, 0, -0.11f}, {0.27f, 0, -0.13f}, 0.04f, 0.04f);
    return std::min(SmoothMax(loop, -fold, 0.07f), Ellipsoid(p, {0.1f, 0.11f, 0.14f}));
}

Mesh Headband() {
    Guide path;
    for (int i = 0; i <= 12; ++i) {
        path.push_back(ScalpTowards(TransformVector(TurnX(-36) * TurnZ(Lerp(-112, 112, i / 12.0f)), kUp), 0.12f));
    }
    // In floats the sine of pi can come out just below 0; without Clamp01 its square root would
    // not be a number.
    Mesh band = Tube(
        path, [](float t) { return 0.05f + 0.09f * std::sqrt(Clamp01(std::sin(t * kPi))); }, 40, 10);
    const Mesh bow = Sculpt(BowSolid, {-0.6f, -0.35f, -0.2f}, {0.6f, 0.35f, 0.2f}, 0.014f, 1200);
    // Point 7 of 0 to 12 lies 19 degrees off the middle, so changing the number of points would
    // move the bow.
    return band.Add(bow.Moved(At(path[7] + Vec3(0, 0.03f, -0.16f)) * TurnZ(-16) * TurnX(15))).Paint(Linear(0xFF9FC2));
}

Mesh Locks(HairStyle style, const Vec3& color) {
    switch (style) {
        case HairStyle::Waves: return Waves(color);
        case HairStyle::Bun: return Bun(color);
        case HairStyle::Puffs: return Puffs(color);
        case HairStyle::Bob: break;
    }
    return Bob(color);
}

}  // namespace

SharedTexture Strands(const Look& look) {
    const auto paint = [](Vec2 uv, Vec4& pixel) {
        // The noise depends on uv.x alone, so a single row of pixels holds it.
        pixel = {Vec3(0.55f * Noise(uv.x * 48) + 0.45f * Noise(uv.x * 130)), 1};
    };
    return MakeTexture("strands_" + look.name, Image(512, 1).Paint(paint), true);
}

void AddHair(Model& model, const Look& look) {
    const Vec3 color = Linear(look.hair);
    model.Add("Hair", {{Locks(look.hairStyle, color), Textured(Shader::Hair, Strands(look), 1)}}, {}, kHeadBone);
    // The cap hangs on "Hair" and not on the bone, so it goes wherever that node goes.
    model.Add("HairCap", {{Cap(color), {Shader::Toy, 0}}}, {}, "Hair");
    if (look.hairStyle == HairStyle::Bun) model.Add("Headband", {{Headband(), {Shader::Toy, 0.1f}}}, {}, "Hair");
}

}  // namespace art::clients
