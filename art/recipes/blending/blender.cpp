// The blender: a motor base, and a glass jug that lifts off it to pour to the left.

#include "art/toolkit/props/prop.h"

namespace art::toy {
namespace {

// The parts are built where they stand in the assembled blender, with its axis at x and z 0, so
// they have to agree on these heights and radii: the jug's collar starts 0.02 below kBaseTop to
// leave no gap, and the lid is raised to kRim.
constexpr Hex kHousing = 0xA98CF4;
constexpr float kBaseTop = 1.2f;
constexpr float kFloor = 1.5f;
constexpr float kRim = 3.75f;
constexpr float kFloorRadius = 0.8f;
constexpr float kRimRadius = 1.08f;
constexpr float kGlassThickness = 0.06f;
constexpr float kSpoutReach = 0.2f;

const Profile kHousingProfile{{0, 0.08f},     {0.95f, 0.08f}, {1.2f, 0.08f},    {1.2f, 0.3f},
                              {1.06f, 0.85f}, {0.96f, 1.18f}, {0.7f, kBaseTop}, {0, kBaseTop}};
const Mat4 kDialPlace = OnLathe(kHousingProfile, 0.62f);

float JugRadius(float y) {
    const float t = (y - kFloor) / (kRim - kFloor);
    // A straight flare plus a bulge that vanishes at the floor and the rim. Halfway up, at y
    // 2.625, t is 0.5 and the radius is 0.94 + 0.05 = 0.99.
    return kFloorRadius + (kRimRadius - kFloorRadius) * t + 0.05f * std::sin(t * kPi);
}

Profile JugWall(float inset, float from, float to) {
    constexpr int kSteps = 8;
    Profile wall;
    for (int i = 0; i <= kSteps; ++i) {
        const float y = Lerp(from, to, static_cast<float>(i) / kSteps);
        wall.emplace_back(JugRadius(y) - inset, y);
    }
    return wall;
}

Vec3 DrawOutSpout(Vec3 p) {
    // Only the left half moves, and most at z 0. The square makes the spout start gently: at y
    // 3.45, halfway up the last 0.6, the shift is a quarter of kSpoutReach, 0.05, and at the rim
    // it is the whole 0.2.
    const float lip = Square(InverseLerp(kRim - 0.6f, kRim, p.y)) * Bell(p.z, 0.3f) * (p.x < 0);
    return p - kRight * (kSpoutReach * lip);
}

Parts Base() {
    Mesh trim = Ring(1.17f, 0.075f, 48).Move(At({0, 0.16f, 0}));
    trim.Add(Circled(Ball({0.62f, 0.06f, 0.62f}, {0.18f, 0.07f, 0.18f}, 10), 4));
    trim.Add(Drum(0.62f, kBaseTop - 0.05f, kBaseTop + 0.04f, 0.03f));
    Parts parts{Glazed(Lathe(kHousingProfile, 36), kHousing), Glazed(trim, kCream),
                Metal(Ring(0.34f, 0.035f).Move(kDialPlace * Upright()))};
    parts.Add(Metal(
        Mould(ScallopOutline(8, 0.2f), {{0.26f, kBaseTop}, {0.26f, kBaseTop + 0.16f}, {0, kBaseTop + 0.16f}}, 32)));
    for (const float side : {-1.0f, 1.0f}) {
        const Mat4 place = OnLathe(kHousingProfile, 0.62f, 0.5f + side * 0.095f);
        parts.Add(Glazed(PuffyHeart(0.15f).Move(place), side < 0 ? kMint : kPink));
    }
    return parts;
}

Parts Dial() {
    Mesh knob = Drum(0.29f, 0, 0.1f, 0.04f, 24).Add(Ball({0, 0.1f, 0}, {0.07f, 0.1f, 0.24f}));
    return Parts{Glazed(knob, kCream), Glazed(Ball({0, 0.17f, 0.14f}, Vec3(0.045f), 8), kCherry)}.Move(kDialPlace *
                                                                                                       Upright());
}

Parts Jug() {
    Mesh trim = Drum(0.88f, kBaseTop - 0.02f, kFloor, 0.07f, 40);
    trim.Add(Tube({{1.07f, 3.35f, 0}, {1.55f, 3.36f, 0}, {1.7f, 2.9f, 0}, {1.45f, 2.25f, 0}, {0.93f, 1.98f, 0}}, 0.115f,
                  24, 12));
    for (const Vec3& root : {Vec3(1.1f, 3.35f, 0), Vec3(0.94f, 1.99f, 0)}) trim.Add(Ball(root, {0.07f, 0.18f, 0.18f}));
    for (int mark = 0; mark < 5; ++mark) {
        const float y = 2 + 0.3f * mark;
        // Taking the radius from JugRadius keeps the ends of the marks, at y 2 to 3.2, on the
        // curved glass. Every other mark is shorter, ending at 0.585 of a turn.
        const auto at = [y](float turns) { return Around(turns) * JugRadius(y) + kUp * y; };
        trim.Add(Rod(at(0.56f), at(mark % 2 == 0 ? 0.605f : 0.585f), 0.018f, 0.018f, 6));
    }
    // Centred in the thickness of the glass, at radius 1.05, and warped as the glass is, so that
    // the rim follows the spout.
    const Mesh rim = Ring(kRimRadius - kGlassThickness / 2, 0.055f, 56).Move(At({0, kRim, 0})).Warp(DrawOutSpout);

    Mesh glass = Lathe(JugWall(0, kFloor, kRim), 56, 0);
    // The inner wall runs from rim to floor, against the outer one. Warp comes after Add, so both
    // walls are drawn out alike and the glass keeps its thickness at the spout.
    glass.Add(Lathe(JugWall(kGlassThickness, kRim, kFloor), 56, 0)).Warp(DrawOutSpout);
    return Parts{Glazed(trim, kCream)}
        .Add(Glazed(rim, 0xBCE6FF))
        .Add(Metal(Ring(0.85f, 0.045f, 40).Move(At({0, kFloor, 0}))))
        .Add(Glass(glass, 0xA8DCFA));
}

Parts Blades() {
    Mesh steel = Drum(0.15f, 0, 0.26f, 0.06f, 14);
    for (int i = 0; i < 4; ++i) {
        const Mat4 pose = At({0, 0.15f, 0}) * TurnY(i * 90 + 25) * TurnX(i % 2 == 0 ? 26 : 2) * TurnZ(18);
        steel.Add(Ball({0, 0, -0.3f}, {0.12f, 0.022f, 0.3f}).Move(pose));
    }
    return {Metal(steel.Move(At({0, kFloor, 0})), 0xDCE6FA)};
}

Parts Lid() {
    const Profile lid{{0, -0.08f},   {0.9f, -0.08f}, {0.97f, 0.02f}, {1.16f, 0.02f},
                      {1.16f, 0.2f}, {0.8f, 0.27f},  {0.4f, 0.34f},  {0, 0.35f}};
    Parts parts{Glazed(Lathe(lid, 40, 1), kHousing), Metal(Drum(0.22f, 0.3f, 0.42f, 0.04f, 20))};
    return parts.Add(Glazed(PuffyHeart(0.3f).Move(At({0, 0.66f, 0})), kPink)).Move(At({0, kRim, 0}));
}

/// All the room in the jug; its shader draws only what lies below the surface.
Part Contents() {
    // The glass is 0.06 thick, so an inset of 0.07 keeps the contents 0.01 clear of its inner wall
    // and the two surfaces never coincide.
    constexpr float kInset = kGlassThickness + 0.01f;
    Profile profile = JugWall(kInset, kFloor + 0.01f, kRim - 0.05f);
    // A first point on the axis closes the bottom; the top is left open.
    profile.insert(profile.begin(), {0, kFloor + 0.01f});
    return Glazed(Lathe(profile, 40, 0).Warp(DrawOutSpout), 0xFFFFFF);
}

Model Blender() {
    // The jug's pivot is the tip of its spout, at x -1.28, so that tilting it leaves the pouring
    // point where it is.
    const Vec3 lip(-kRimRadius - kSpoutReach, kRim, 0);
    const Vec3 heel(kGlassThickness - kFloorRadius, kFloor, 0);

    // The jug and the lid come off, so each is lit by itself.
    const auto lit = [](Parts parts, const Lighting& lighting) {
        BakeLight(parts, lighting);
        return parts;
    };
    Model model;
    model.Add("Housing", lit(Base(), kOnTable));
    model.Add("Dial", lit(Dial(), kInHand), TransformPoint(kDialPlace, {}), "Housing");
    model.Add("Lid", lit(Lid(), kInHand), {0, kRim, 0}, "Housing");
    model.Add("Jug", lit(Jug(), kInHand), lip, "Housing");
    model.Add("Blades", Blades(), {0, kFloor, 0}, "Jug");
    model.Add("Contents", {Contents()}, heel, "Jug");
    // Only the base goes into this shadow, since the jug and the lid can be elsewhere.
    model.Add("Shadow", {BakeFloorShadow(Base())});
    return model;
}

const Recipe kBlender("blender", [](const Output& out) { SaveModel(out, "blender", Blender()); });

}  // namespace
}  // namespace art::toy
