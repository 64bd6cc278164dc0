// The kitchen, in world coordinates.

#include "art/baker/recipe.h"
#include "art/recipes/kitchen/fittings.h"
#include "art/recipes/kitchen/furnishing.h"
#include "art/recipes/kitchen/surfaces.h"
#include "art/toolkit/mesh/gltf.h"

namespace art::toy {
namespace {

const Vec2 kTileRepeat(2.143f, 2.414f);
constexpr float kWallBrightness = 1.3f;  ///< The wall faces away from the sky, and would look dingy.
constexpr float kMatTop = 0.01f;
constexpr float kHemWidth = 0.06f;
constexpr float kBoardTop = 0.14f;
constexpr float kCounterThickness = 0.6f;
constexpr float kCounterMiddle = (kCounterLeft + kCounterRight) / 2;
constexpr float kCounterHalfLength = (kCounterRight - kCounterLeft) / 2;
constexpr float kCupboardFront = kCounterFront + 0.5f;
constexpr int kCupboardCount = 6;

Part Wall() {
    Mesh wall = WallSheet(Rect::FromCorners({kCounterLeft, 0}, {kCounterRight, kWallTop}), kWallZ);
    wall.MapUv([](const Vertex& v) { return (Vec2(v.position) + Vec2(4.5f, 0)) / kTileRepeat; });
    return {wall.Paint(Vec3(kWallBrightness)), Textured(Shader::Painted, WallTiles("tiles", 0xFFD0D0, 0xFFDAD6))};
}

Part CounterTop() {
    return {LevelSheet(Rect::FromCorners({kCounterLeft, kCounterFront}, {kCounterRight, kWallZ}), 0, 3),
            Textured(Shader::Painted, Terrazzo())};
}

/// The counter's rounded edge, and the strip where it meets the wall.
Parts CounterTrim() {
    const float halfDepth = (kWallZ - kCounterFront) / 2 + 0.2f;
    // The lip rises 0.02 over the counter's sheet and covers its edge, so the two never share a
    // plane. The frame is a full rectangle, but its back run lies at z = -6.6 + 2 * 5.75 = 4.9,
    // hidden behind the wall at 4.5.
    const Profile nosing{
        {-0.6f, -kCounterThickness}, {0.3f, -kCounterThickness}, {0.3f, 0.02f}, {-0.1f, 0.02f}, {-0.12f, 0}};
    Mesh trim = Frame({kCounterHalfLength, halfDepth}, 0.15f, CutCorners(nosing, 2));
    trim.Move(At({kCounterMiddle, 0, kCounterFront + halfDepth}));

    // The strips run 0.15 into the microwave's sides, which leaves no gap at its rounded corners:
    // the left one stops at x = -10.35 and the microwave begins at -10.5.
    const float gap = kMicrowaveSize.x / 2 - 0.15f;
    for (const Vec2& span : {Vec2(kCounterLeft, kMicrowaveSpot.x - gap), Vec2(kMicrowaveSpot.x + gap, kCounterRight)}) {
        trim.Add(Slab({(span.y - span.x) / 2, 0.14f, 0.12f}, 0.1f, 0.07f, 2)
                     .Move(At({(span.x + span.y) / 2, 0.12f, kWallZ})));
    }
    return {Matte(trim, kCream)};
}

/// Only the sides that can be seen, so that nothing is drawn under the counter's top.
Parts Carcass() {
    const float halfDepth = (kWallZ - kCupboardFront) / 2 + 0.2f;
    const Profile side{{-0.4f, kFloorY}, {-0.4f, kFloorY + 0.7f}, {0, kFloorY + 0.7f}, {0, kFloorY + 0.8f},
                       {0, -1.6f},       {0, -kCounterThickness}};
    Mesh carcass = Frame({kCounterHalfLength - 0.3f, halfDepth}, 0.45f, side, 3);
    carcass.Move(At({kCounterMiddle, 0, kCupboardFront + halfDepth}));
    for (Vertex& vertex : carcass.vertices) {
        // Darkens the rows under the counter's edge and in the recessed plinth. The profile has
        // rows on both sides of these limits, so the shade fades out between them: from y = -0.6
        // to -1.6 above, and within 0.1 over the plinth.
        if (vertex.position.y > -1 || vertex.position.y < kFloorY + 0.75f) vertex.light = {0.55f, 0.2f};
    }
    return {Matte(carcass, kCream)};
}

/// A drawer over a pair of doors.
Parts Cupboard(int index) {
    // Half the width of one cupboard: (20.75 - 0.8) / 6 = 3.325. The 0.8 keeps the row clear of
    // the carcass's rounded ends, and the six centres run from x = -13.375 to 19.875.
    const float half = (kCounterHalfLength - 0.8f) / kCupboardCount;
    const Vec2 door(half / 2 - 0.08f, 2.25f);
    Parts parts = CupboardDoor({half - 0.08f, 0.7f}, {}, kBlush).Move(At({0, -1.55f, 0}));
    for (const float side : {-1.0f, 1.0f}) {
        parts.Add(CupboardDoor(door, {-side * (door.x - 0.24f), 1.5f}, kBlush).Move(At({side * half / 2, -4.7f, 0})));
    }
    return parts.Move(At({kCounterMiddle + (2 * index + 1 - kCupboardCount) * half, 0, kCupboardFront}));
}

Parts Mat(const Vec2& center, float radius, std::string clothName, Hex color) {
    const auto band = [&](float outerInset, float innerInset) {
        // A ring between two insets from a scalloped edge; the absolute sine gives 20 scallops of
        // 8 segments. The cloth's inner inset is the largest possible radius, so max stops it at
        // the centre, where it would otherwise cross to the far side. The hem covers insets 0 to
        // 0.06 and the cloth starts at 0.06, so they meet without overlapping.
        return Surface(160, 1, [&](float u, float v) {
            const float edge = radius + 0.11f * std::abs(std::sin(u * kTau * 10));
            return Around(u) * std::max(edge - Lerp(outerInset, innerInset, v), 0.0f) +
                   Vec3(center.x, kMatTop, center.y);
        });
    };
    Mesh mat = band(kHemWidth, radius + 0.11f);
    // Mixing x and z turns the pattern by 45 degrees, so the checks lie diagonally.
    mat.MapUv([](const Vertex& v) { return Vec2(v.position.x - v.position.z, v.position.x + v.position.z) * 1.5f; });
    return {{mat.Paint(Vec3(1.15f)), Textured(Shader::Painted, Gingham(std::move(clothName), color))},
            Matte(band(0, kHemWidth), color)};
}

Parts IngredientBoard() {
    Parts board{Matte(Slab({2.05f, kBoardTop / 2, 0.8f}, 0.5f, 0.06f, 8).Move(At({0, kBoardTop / 2, -2.8f})), kWood)};
    // The light is baked while the board is still alone; the shadow is a sheet of its own and
    // joins afterwards.
    BakeLight(board, {.onFloor = true});
    // The sheet lies at twice the mats' height because it overlaps the mixing mat: it reaches z =
    // -1.6, and the mat's scallops come to about -1.84.
    return board.Add(
        BakeShadow(board, {{0.04f, 2 * kMatTop, -2.8f}, {2.45f, 0, 0}, {0, 0, 1.2f}, 20, 0.25f}, {.detail = 384}));
}

Model Room() {
    Model room;
    Furnish(room);
    room.Add("Board", IngredientBoard());
    room.Add("MixingMat", Mat({0, 0.2f}, 1.93f, "gingham", 0xFFB4B8));
    room.Add("ContainerMat", Mat({7, 0}, 1.75f, "gingham_lilac", 0xCDB8FA));
    room.Add("CounterTrim", CounterTrim());
    room.Add("Counter", {CounterTop()});
    room.Add("Wall", {Wall()});
    // Names count from 1, while Cupboard takes an index from 0 to place the row about the
    // counter's middle.
    for (int i = 0; i < kCupboardCount; ++i) room.Add("Cupboard" + std::to_string(i + 1), Cupboard(i));
    room.Add("Carcass", Carcass());
    room.Add("Floor", {Floor(kCounterLeft - 4, kCounterRight)});
    return room;
}

const Recipe kRoom("room", [](const Output& out) { SaveModel(out, "room", Room()); });

const Recipe kOtherTiles("tiles", [](const Output& out) {
    // Both sets come from the same WallTiles call as the wall's own, with other names and colours,
    // so they fit the wall's existing mapping.
    SaveTexture(out, *WallTiles("tiles_bonus", 0xDCCBFF, 0xE6D8FF));
    SaveTexture(out, *WallTiles("tiles_sponsor", 0xFFDF9C, 0xFFE8B4));
});

}  // namespace
}  // namespace art::toy
