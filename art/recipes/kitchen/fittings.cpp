/*
 * Builds what hangs on the wall, as lists of finished meshes around the origin with the wall at z
 * = 0 and the front towards -z. Several pieces are modelled lying down, with their thickness along
 * y, and then stood against the wall by Upright, which turns y into -z. Small builders feed larger
 * ones: Window takes Shelf's mesh for its sill, PanRail hangs three Pans, and WallCupboard repeats
 * CupboardDoor. No state is kept between calls.
 */
#include "art/recipes/kitchen/fittings.h"

#include "art/recipes/kitchen/surfaces.h"
#include "art/toolkit/picture/painter.h"

namespace art::toy {
namespace {

const Vec2 kWindowHalf(1.9f, 2.1f);
const Vec2 kWallDoorHalf(1.25f, 1.9f);
constexpr float kWallCupboardDepth = 1.6f;

/// A moulding round a rectangle on the wall.
Mesh Moulding(const Vec2& halfSize, float width, float depth) {
    const Profile section{{width, 0}, {width, depth}, {0, depth}, {0, 0}};
    return Frame(halfSize, 0.12f, CutCorners(section, 2), 3).Move(Upright());
}

SharedTexture GardenView() {
    using namespace flat;
    const auto cloud = [](Vec2 at, float size) {
        return (Pill({}, {34, 11}) | Circle({-8, 10}, 15) | Circle({12, 7}, 12)).Scaled(size).Moved(at);
    };
    Painter painter({256, 256});
    painter.Fill(Box({}, {140, 140}, 0), {0x8FD4FF, 0xF0FAFF})
        .Fill(Circle({50, 62}, 40), 0xFFF8D0, 0.7f, 22)
        .Fill(Circle({50, 62}, 22), 0xFFEA90)
        .Fill(cloud({-48, 42}, 1) | cloud({62, 8}, 0.7f), 0xFFFFFF)
        .Fill(Ellipse({70, -110}, {140, 70}), 0xBDEBB0)
        .Fill(Pill({-38, -58}, {4, 26}), 0xD9A680)
        .Fill(Circle({-38, -22}, 22) | Circle({-56, -36}, 16) | Circle({-20, -36}, 16), {0xFFD0E0, 0xFFA8C8})
        .Fill(Ellipse({-70, -130}, {150, 62}), 0x98DC98);
    return MakeTexture("garden", painter.Picture());
}

/// The right-hand curtain, gathered a third of the way up.
Mesh Curtain() {
    const float height = 2 * kWindowHalf.y + 0.2f;
    return Surface(24, 10,
                   [=](float u, float v) {
                       // The outer edge stays at x = 2.35 while the inner one follows this width:
                       // 0.75 at the hem, 0.5 at v = 0.3 and about 1.42 at the rail. The second
                       // SmoothStep has its edges reversed, so it falls from 1 at the hem to 0 at
                       // the narrowest point.
                       const float width = 0.5f + 1.0f * SmoothStep(0.3f, 1.15f, v) + 0.25f * SmoothStep(0.3f, 0, v);
                       return Vec3(kWindowHalf.x + 0.45f - width * (1 - u), 0.2f + v * height,
                                   -0.42f + 0.09f * std::sin(u * kTau * 4));
                   })
        .MapUv([](const Vertex& v) { return v.uv * Vec2(4, 10); });
}

Parts Pan(Hex color, float radius) {
    // The handle ends at y = -0.85, so the centre goes one radius below that and the rim meets the
    // handle whatever the pan's size.
    const float drop = 0.85f + radius;
    const Profile dish{{0, 0}, {radius * 0.8f, 0}, {radius, 0.24f}, {radius * 0.9f, 0.26f}, {radius * 0.78f, 0.12f}};
    const Mat4 hung = At({0, -drop, -0.06f}) * Upright();
    return {Glazed(Lathe(dish, 24, 1).Move(hung), color),
            Matte(Drum(radius * 0.82f, 0.05f, 0.14f, 0.01f, 24).Move(hung), kCream),
            Matte(Rod({0, -0.22f, -0.24f}, {0, -0.85f, -0.24f}, 0.1f, 0.075f), kDarkWood),
            Metal(Ring(0.11f, 0.025f, 12, 5).Move(At({0, -0.05f, -0.24f}) * TurnZ(90)))};
}

}  // namespace

Parts Shelf(float halfWidth) {
    return {
        Matte(Slab({halfWidth, 0.07f, kShelfDepth / 2}, 0.15f, 0.06f).Move(At({0, -0.07f, -kShelfDepth / 2})), kWood)};
}

Parts Window(Hex curtains) {
    const Vec3 middle(0, kWindowHalf.y + 0.1f, 0);
    const float railY = 2 * kWindowHalf.y + 0.4f;
    const float railHalf = kWindowHalf.x + 0.65f;
    Mesh frame = Moulding(kWindowHalf, 0.24f, 0.22f).Move(At(middle));
    // The sill borrows the mesh of Shelf's single part and leaves its wood finish behind, so it
    // turns cream with the frame.
    frame.Add(Plaque(middle, {0.07f, kWindowHalf.y, 0.12f}, 0.05f, 0.05f))
        .Add(Plaque(middle, {kWindowHalf.x, 0.07f, 0.11f}, 0.05f, 0.05f))
        .Add(Shelf(railHalf - 0.1f).front().mesh);

    Mesh cloth = Curtain().Paint(Vec3(1.25f));
    Mesh brass = Ball({railHalf, railY, -0.45f}, Vec3(0.15f));
    // The tie goes where the curtain is narrowest: at v = 0.3 the cloth is at y = 1.52 and spans x
    // = 1.85 to 2.35, with 2.1 in the middle.
    brass.Add(Ring(0.27f, 0.05f, 14, 6).Move(At({kWindowHalf.x + 0.2f, 1.5f, -0.4f}) * Scaled({1, 1.5f, 0.6f})));
    // Mirrors the right-hand curtain, knob and tie to the left. The rail already spans both sides,
    // so it has to be added after this loop or it would be doubled.
    for (Mesh* half : {&cloth, &brass}) half->Add(half->Moved(Scaled({-1, 1, 1})));
    brass.Add(Rod({-railHalf, railY, -0.45f}, {railHalf, railY, -0.45f}, 0.06f, 0.06f));

    return {Matte(frame, kCream),
            Metal(brass),
            {cloth, Textured(Shader::Painted, Gingham({}, curtains))},
            {Quad(middle - Vec3(0, 0, 0.04f), {kWindowHalf.x, 0, 0}, {0, kWindowHalf.y, 0}),
             Textured(Shader::Unlit, GardenView())}};
}

Parts WallClock() {
    Mesh hands = Rod({0, 0.17f, 0}, {-0.3f, 0.17f, 0.2f}, 0.05f, 0.035f, 6);
    hands.Add(Rod({0, 0.17f, 0}, {0.4f, 0.17f, 0.3f}, 0.045f, 0.03f, 6));
    return Parts{
        Glazed(Mould(ScallopOutline(12, 0.1f), {{1, 0}, {1.05f, 0.22f}, {0.8f, 0.24f}, {0.76f, 0.1f}}, 72), kSky),
        Matte(Drum(0.8f, 0, 0.13f, 0.01f), kCream), Matte(hands, 0x8A5A98),
        Matte(Circled(Ball({0, 0.13f, 0.62f}, Vec3(0.05f), 6), 12), kPink)}
        .Move(Upright());
}

Parts HeartPicture(Hex frame, Hex heart) {
    return {Glazed(Moulding({0.55f, 0.68f}, 0.15f, 0.14f), frame),
            Matte(Plaque({}, {0.58f, 0.7f, 0.05f}, 0.1f, 0.02f), kCream),
            Glazed(PuffyHeart(0.34f).Move(At({0, 0, -0.05f})), heart)};
}

Parts PanRail() {
    Mesh rail = Rod({-1.9f, 0, -0.24f}, {1.9f, 0, -0.24f}, 0.05f, 0.05f);
    for (const float x : {-1.8f, 1.8f}) rail.Add(Rod({x, 0, 0}, {x, 0, -0.24f}, 0.13f, 0.09f));
    return Parts{Metal(rail)}
        .Add(Pan(kSky, 0.62f).Move(At({-1.1f, 0, 0})))
        .Add(Pan(kLemon, 0.5f).Move(At({0.18f, 0, 0})))
        .Add(Pan(kLilac, 0.4f).Move(At({1.22f, 0, 0})));
}

Parts Bunting(float halfWidth) {
    const std::vector<Vec3> string{{-halfWidth, 0, -0.1f},
                                   {-halfWidth / 2, -0.42f, -0.14f},
                                   {0, -0.56f, -0.14f},
                                   {halfWidth / 2, -0.42f, -0.14f},
                                   {halfWidth, 0, -0.1f}};
    // The warp makes a flag of a flat ball: the width factor falls from about 1.12 at the top to
    // 0.29 at the lowest point, and SmoothMin levels the top off at the string.
    const Mesh flag = Ball({0, -0.3f, 0}, {0.42f, 0.36f, 0.04f}, 15).Warp([](Vec3 p) {
        return Vec3(p.x * (1.05f + 1.15f * p.y), SmoothMin(p.y * 1.25f + 0.14f, 0, 0.15f), p.z);
    });
    const Hex colors[] = {kPink, kLemon, kMint, kSky, kLilac};
    const int count = halfWidth * 2.5f;
    Parts parts{Matte(
        Tube(string, 0.025f, 16, 5).Add(Ball(string.front(), Vec3(0.09f), 8)).Add(Ball(string.back(), Vec3(0.09f), 8)),
        kCream)};
    for (int i = 0; i < count; ++i) {
        // Both ends keep the same margin: a half width of 3.3 gives 8 flags, with t from 0.073 to
        // 0.927, which leaves room for the sample at t + 0.01.
        const float t = (i + 0.6f) / (count + 0.2f);
        const Vec3 slope = Spline(string, t + 0.01f) - Spline(string, t);
        // The slope itself serves as the angle in radians, which is close enough on a shallow
        // string: a slope of 0.25 gives 14.3 degrees where the true angle is 14.0.
        parts.Add(Matte(flag.Moved(At(Spline(string, t)) * TurnZ(Degrees(slope.y / slope.x))), colors[i % 5]));
    }
    return parts;
}

Parts CupboardDoor(const Vec2& halfSize, const Vec2& knob, Hex color) {
    const Vec3 paint = Linear(color) * 1.15f;
    Mesh door = Slab({halfSize.x, 0.09f, halfSize.y}, 0.14f, 0.07f, 2).Move(At({0, 0, -0.09f}) * Upright());
    door.Paint(paint);
    // Low fronts, such as a drawer of half height 0.7, stay plain, since the inset of 0.5 would
    // leave the moulding hardly any height.
    if (halfSize.y > 1)
        door.Add(Moulding(halfSize - 0.5f, 0.12f, 0.08f).Move(At({0, 0, -0.17f})).Paint(Linear(kCream) * 1.15f));
    return {{door, kMatte}, Metal(Ball({knob, -0.3f}, Vec3(0.15f), 10))};
}

Parts WallCupboard(int doors, Hex color) {
    const Vec3 half(kWallDoorHalf.x * doors + 0.12f, kWallDoorHalf.y + 0.12f, kWallCupboardDepth / 2);
    Mesh carcass = Plaque({0, 0, -half.z}, half, 0.1f, 0.06f);
    carcass.Add(Slab({half.x + 0.2f, 0.12f, half.z + 0.2f}, 0.15f, 0.1f, 3).Move(At({0, half.y, -half.z - 0.1f})));
    Parts parts{Matte(carcass, kCream)};
    for (int i = 0; i < doors; ++i) {
        // Even doors have the knob at +x and odd ones at -x, so a pair's knobs meet: two doors
        // centred at -1.25 and 1.25 have them at -0.24 and 0.24.
        const Vec2 knob((i % 2 == 0 ? 1 : -1) * (kWallDoorHalf.x - 0.24f), 0.7f - kWallDoorHalf.y);
        const Vec3 place((2 * i + 1 - doors) * kWallDoorHalf.x, 0, -kWallCupboardDepth);
        parts.Add(CupboardDoor(kWallDoorHalf - 0.04f, knob, color).Move(At(place)));
    }
    return parts;
}

}  // namespace art::toy
