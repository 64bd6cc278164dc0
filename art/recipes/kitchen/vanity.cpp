// The client's corner, in world coordinates: it carries on from the right end of the kitchen.

#include "art/baker/recipe.h"
#include "art/recipes/kitchen/corner.h"
#include "art/recipes/kitchen/decor.h"
#include "art/recipes/kitchen/fittings.h"
#include "art/recipes/kitchen/surfaces.h"
#include "art/toolkit/mesh/gltf.h"
#include "art/toolkit/picture/fields.h"

namespace art::toy {
namespace {

// The floor, the wallpaper and the skirting board all end here, so they move together.
constexpr float kRightEnd = 54;
constexpr Hex kWallpaper = 0xF9B8CE;
constexpr Hex kGlow = 0xFBCBDC;

/// The middle of the arches' round tops.
const Vec3 kArchCenter(kClientHead.x, 4.7f, kWallZ);
constexpr float kHaloRadius = 2.02f;
constexpr float kMirrorRadius = 3.55f;
constexpr float kMirrorBottom = -3.4f;
// The box round the whole mirror, 7.1 wide and 11.65 high. The painted picture, the sheet's uv and
// the hole in the wallpaper all depend on it.
const Rect kBackdrop{kArchCenter.x - kMirrorRadius, kMirrorBottom, 2 * kMirrorRadius,
                     kArchCenter.y + kMirrorRadius - kMirrorBottom};

constexpr float kTableTop = -0.5f;
const Vec3 kTableCenter(kClientHead.x, kTableTop, -3);

/// `p` is measured from the arch's middle.
Vec3 BackdropColor(Vec2 p) {
    Vec3 color = Lerp(Srgb(kGlow), Srgb(kWallpaper), SmoothStep(1.3f, 5.2f, Length(p + Vec2(0, 0.4f))));
    // Below the arch's middle the height counts as zero, so only the sideways distance is left and
    // the circle carries on down as two straight sides.
    const float arch = Length(Vec2(p.x, std::max(p.y, 0.0f))) - kHaloRadius;
    color = Lerp(color, Vec3(1, 0.98f, 0.96f), 0.34f * Coverage(arch, 0.045f) + 0.4f * Bell(arch, 0.06f));
    // Each is x and y from the arch's middle, then the reach of the sparkle's points.
    const Vec3 sparkles[] = {{-1.9f, 1.6f, 0.11f},  {0.05f, 2.35f, 0.14f}, {1.25f, 2.3f, 0.18f}, {1.5f, 1.85f, 0.09f},
                             {-1.2f, 2.6f, 0.1f},   {-2.6f, 0.4f, 0.18f},  {2.7f, 0.9f, 0.14f},  {2.45f, -1.1f, 0.2f},
                             {-2.8f, -1.6f, 0.12f}, {-2.4f, -2.9f, 0.16f}};
    for (const Vec3& sparkle : sparkles) {
        // The roots of the two scaled distances add up to 1 along a four-pointed star. It reaches
        // the full size along an axis, but only a quarter of it each way on the diagonal, since
        // 0.5 + 0.5 is 1.
        const Vec2 away = glm::sqrt(glm::abs(p - Vec2(sparkle)) / sparkle.z);
        color = Lerp(color, Vec3(1), 0.8f * Coverage(away.x + away.y - 1, 0.1f));
    }
    return color;
}

/// Up the left side, over the top and down the right.
std::vector<Vec3> MirrorEdge() {
    const Path arch = Joined({{{-kMirrorRadius, kMirrorBottom - kArchCenter.y}},
                              Arc({}, kMirrorRadius, 180, 0, 32),
                              {{kMirrorRadius, kMirrorBottom - kArchCenter.y}}});
    std::vector<Vec3> edge;
    // The edge lies 0.03 in front of the wall, so the mirror does not share a plane with the
    // wallpaper that passes behind its round top.
    for (const Vec2& point : arch) edge.push_back(kArchCenter + Vec3(point, -0.03f));
    return edge;
}

/// A lit mirror, out of focus, that sets off the client's head.
Part Backdrop() {
    // 840 / 512 is about 1.641, the same as 11.65 / 7.1, so the pixels are square on the mirror
    // and the arch stays round.
    Image image(512, 840);
    image.Paint([](Vec2 uv, Vec4& pixel) {
        pixel = Vec4(BackdropColor(kBackdrop.Min() + uv * kBackdrop.Size() - Vec2(kArchCenter)), 1);
    });
    const std::vector<Vec3> edge = MirrorEdge();
    const int steps = edge.size() - 1;
    // Each column rises from the mirror's straight bottom to one point of the edge, so the sheet
    // fills the outline exactly. There must be one step for each gap between points.
    Mesh mirror = Surface(steps, 1, [&](float u, float v) {
        // u * steps is a whole number but for float error. Rounding picks the intended point, and
        // the clamp keeps the index inside the list.
        const Vec3& top = edge[std::clamp<int>(std::lround(u * steps), 0, steps)];
        return Vec3(top.x, Lerp(kMirrorBottom, top.y, v), top.z);
    });
    mirror.MapUv([](const Vertex& v) { return (Vec2(v.position) - kBackdrop.Min()) / kBackdrop.Size(); });
    return {mirror, Textured(Shader::Unlit, MakeTexture("vanity_backdrop", image))};
}

Parts MirrorFrame() {
    const float side = kArchCenter.y - kMirrorBottom;
    const auto along = [&](float t) {
        // Equal steps of `t` are equal lengths: a side, half a circle, a side.
        const float distance = (2 * t - 1) * (side + kMirrorRadius * kPi / 2);
        // The distance is measured from the top of the arch, where t is 0.5. At t = 0 it is about
        // -13.68: the angle stops at a quarter turn to the left, which uses up 5.58, and the
        // remaining 8.1 becomes the drop to the bottom corner.
        const float angle = Clamp(distance / kMirrorRadius, -kPi / 2, kPi / 2);
        const float drop = std::abs(distance - angle * kMirrorRadius);
        return kArchCenter + Vec3(std::sin(angle), std::cos(angle), 0) * kMirrorRadius - Vec3(0, drop, 0.05f);
    };
    Mesh frame = Surface(64, 6, [&](float u, float v) {
        // The direction across the frame comes from the tangent. At the ends this asks for t just
        // below 0 or above 1, which works because the sides simply run on.
        const Vec3 out = Cross(kForward, Normalize(along(u + 0.001f) - along(u - 0.001f)));
        // The section is half an ellipse, 0.6 wide and 0.16 deep, and is open at the back.
        return along(u) - out * (0.3f * std::cos(v * kPi)) - kForward * (0.16f * std::sin(v * kPi));
    });
    frame.Add(Plaque({kArchCenter.x, kMirrorBottom, kWallZ}, {kMirrorRadius + 0.5f, 0.2f, 0.4f}, 0.15f, 0.1f));

    Mesh bulbs, sockets;
    constexpr int kBulbs = 19;
    for (int i = 0; i < kBulbs; ++i) {
        // The half step centres the row: bulb 9 of 0 to 18 sits at t = 0.5, right at the top of
        // the arch.
        const Vec3 place = along((i + 0.5f) / kBulbs);
        bulbs.Add(Ball(place - Vec3(0, 0, 0.3f), Vec3(0.19f), 12));
        sockets.Add(Ring(0.2f, 0.04f, 14, 4).Move(At(place - Vec3(0, 0, 0.16f)) * Upright()));
    }
    // The bulbs are unlit, so their roundness has to be painted: white where the surface faces the
    // viewer, warm yellow towards the rim.
    bulbs.Paint([](const Vertex& v) { return Lerp(Linear(0xFFE090), Vec3(1), -v.normal.z); });
    return {{frame.Paint(Linear(0xFF9CC0) * 1.2f), kMatte}, Metal(sockets), {bulbs, {Shader::Unlit}}};
}

/// Striped, and open behind the mirror so that no pixel there is drawn twice.
Part Wallpaper() {
    Image stripes(32, 2);
    stripes.Paint([](Vec2 uv, Vec4& pixel) {
        pixel = Vec4(Lerp(Srgb(0xF6B0C8), Srgb(0xFAC4D6), Coverage(std::abs(uv.x - 0.5f) - 0.25f, 0.03f)), 1);
    });
    const float left = kBackdrop.Min().x, right = kBackdrop.Max().x;
    Mesh wall;
    // Left of the mirror, right of it, below it and above it. The last piece starts at the arch's
    // middle and not at its top, because the corners beside the round top need wallpaper too.
    for (const Vec4& area : {Vec4(kCounterRight, kFloorY, left, kWallTop), Vec4(right, kFloorY, kRightEnd, kWallTop),
                             Vec4(left, kFloorY, right, kMirrorBottom), Vec4(left, kArchCenter.y, right, kWallTop)}) {
        wall.Add(WallSheet(Rect::FromCorners({area.x, area.y}, {area.z, area.w}), kWallZ));
    }
    // This replaces the uv that WallSheet gave each piece. Counting from the arch's middle, 1.2
    // units to a repeat, lines the stripes up across all four pieces and makes them symmetrical
    // about the mirror. The picture does not change with height, so v can stay fixed.
    wall.MapUv([](const Vertex& v) { return Vec2((v.position.x - kArchCenter.x) / 1.2f, 0.5f); });
    return {wall, Textured(Shader::Unlit, MakeTexture("wallpaper", stripes, true))};
}

/// The post between the tiles and the wallpaper, and the skirting board.
Parts Woodwork() {
    const float halfHeight = (kWallTop - kFloorY) / 2;
    const float halfLength = (kRightEnd - kCounterRight) / 2;
    Mesh wood = Plaque({kCounterRight + 0.3f, kFloorY + halfHeight, kWallZ}, {0.45f, halfHeight, 0.35f}, 0.15f, 0.15f);
    // The middle is 0.4 above the floor and the half height 0.5, so the board sinks 0.1 into the
    // floor and leaves no gap.
    wood.Add(Plaque({kCounterRight + halfLength, kFloorY + 0.4f, kWallZ}, {halfLength, 0.5f, 0.15f}, 0.1f, 0.1f));
    return {{wood.Paint(Linear(kCream) * 1.2f), kMatte}};
}

/// A skirted dressing table. The client sits behind it, and it lies just below the close-up.
Parts Table() {
    const Outline oval = RoundSquareOutline({4.6f, 1.75f});
    // Heights here are measured from the table top, which the last line moves into place. The 26
    // folds are 0.16 deep at the floor and 0.06 at the top, and 160 columns give each about six
    // points.
    Mesh skirt = Surface(160, 4, [&](float u, float v) {
        const Vec2 point =
            oval(u) * (0.96f + (1 - v) * 0.04f) + Normalize(oval(u)) * (0.16f - 0.1f * v) * std::sin(u * kTau * 26);
        return Vec3(point.x, Lerp(kFloorY - kTableTop, -0.2f, v), point.y);
    });
    skirt.Paint(Rising(0xC8B4F8, 0xDCCCFF, kFloorY, 0));
    // The rim reaches 1.02 of the oval and hangs down to -0.35, past the skirt's upper edge at
    // -0.2, so that edge is hidden.
    const Profile top{{0.9f, -0.35f}, {1.02f, -0.35f}, {1.02f, 0}, {0.96f, 0}, {0.9f, 0}, {0, 0}};
    Parts things = Perfume(kPink).Move(At({-3.6f, 0, 0}, 1.2f));
    things.Add(NailPolish(kSky).Move(At({-2.8f, 0, -0.7f}))).Add(BrushCup(kMint).Move(At({3.6f, 0, 0})));
    // Light and shadow are baked while only the three props are in the list and height 0 is the
    // surface they stand on. The skirt and the top join afterwards, and the move to the table's
    // place comes last.
    BakeLight(things, {.onFloor = true});
    // The shadow floats 0.01 above the table top, so the two do not share a plane.
    things.Add(BakeShadow(things, {{0, 0.01f, 0}, {4.4f, 0, 0}, {0, 0, 1.4f}, 12}));
    return things.Add({{skirt, kMatte}, Matte(Mould(oval, top, 64), kCream)}).Move(At(kTableCenter));
}

Model Vanity() {
    Model vanity;
    vanity.Add("Backdrop", {Backdrop()});
    vanity.Add("MirrorFrame", MirrorFrame());
    vanity.Add("Table", Table());
    Corner()
        .HangShelf(Shelf(1.9f), 28.4f, 2.2f,
                   {{Tulips(kLilac, kCherry), -1.1f, 0.9f}, {Perfume(kSky), 0.15f}, {CreamPot(kLemon), 1.1f}})
        .Hang(HeartPicture(kMint, kCherry), 29.2f, 5.6f)
        .Hang(Bunting(2.8f), 28.4f, 8.6f)
        .AddTo(vanity, "LeftShelf");
    Corner()
        .HangShelf(Shelf(1.6f), 43.2f, 3.4f, {{CreamPot(kSky), -0.8f}, {TrailingPlant(kCream), 0.6f, 0.8f}})
        .AddTo(vanity, "RightShelf");
    vanity.Add("Woodwork", Woodwork());
    vanity.Add("Wallpaper", {Wallpaper()});
    vanity.Add("Floor", {Floor(kCounterRight, kRightEnd)});
    return vanity;
}

const Recipe kVanity("vanity", [](const Output& out) { SaveModel(out, "vanity", Vanity()); });

}  // namespace
}  // namespace art::toy
