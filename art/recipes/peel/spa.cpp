// The corner where a client waits for her jelly mask, up and to the left of the kitchen, in world coordinates.

#include "art/toolkit/picture/motifs.h"
#include "art/toolkit/props/cosmetics.h"
#include "art/toolkit/props/mask_outline.h"
#include "art/toolkit/props/prop.h"

namespace art::toy {
namespace {

// Spa builds a tiled wall, a round glowing mirror with a garland on its rim, and a shelf beneath
// it, all placed from the wall's plane and the mirror's centre. Smaller z is nearer the viewer, so
// lifts off the wall are subtracted. The garland and shelf get baked light; the glow and the wall
// are unlit and join afterwards. A second recipe draws the mask's icon from its distance function.
constexpr float kWallZ = 6;
const Vec3 kMirrorCenter(-46.2f, 24.6f, kWallZ - 0.1f);
constexpr float kMirrorRadius = 5.3f;
constexpr float kTileWidth = 2.2f;

/// Fish-scale tiles: each row of discs overlaps the one below.
SharedTexture Scales() {
    Image tiles(128, 128);
    tiles.Paint([](Vec2 uv, Vec4& pixel) {
        Vec3 color;
        // Rows are half a tile apart and shift sideways by half a tile, so row 2 repeats row 0 one
        // unit higher and the picture tiles without a seam. Rows -1 and 3 supply the discs that
        // reach in from beyond its edges.
        for (int row = -1; row <= 3; ++row) {
            const Vec2 p(Repeat(uv.x + 0.5f * row, 1) - 0.5f, uv.y - 0.5f * row);
            const float away = Length(p) - 0.5f;
            const Vec3 glaze = Lerp(Srgb(0xA4E4E0), Srgb(0x84D4D8), SmoothStep(-0.5f, 0.1f, p.y));
            const Vec3 tile = Lerp(glaze, Srgb(0xD8F8F4), Coverage(-away - 0.03f, 0.01f));
            // The lowest row covers everything, so no pixel keeps the starting colour; later rows
            // paint only within their discs.
            color = Lerp(color, tile, row < 0 ? 1 : Coverage(away, 0.008f));
        }
        pixel = {color, 1};
    });
    return MakeTexture("scales", tiles, true);
}

/// It fills all that the camera sees beyond the kitchen on its way here.
Part Wall() {
    Mesh wall =
        Quad({-48, 15, kWallZ}, {27, 0, 0}, {0, 27, 0}).Add(Quad({-5, 29.5f, kWallZ}, {16, 0, 0}, {0, 12.5f, 0}));
    // Texture coordinates come from world position, so the pattern runs on unbroken from one quad
    // to the other.
    wall.MapUv([](const Vertex& v) { return Vec2(v.position) / kTileWidth; });
    return {wall, Textured(Shader::Unlit, Scales())};
}

Part Glow() {
    Mesh disc = Surface(48, 6, [](float u, float v) { return Vec3(Direction(360 * u) * (1 - v) * kMirrorRadius, 0); });
    // Here v is 0 at the rim and 1 in the middle: pink at the edge turns to cream halfway in.
    disc.Paint([](const Vertex& v) { return Lerp(Linear(0xFFD2E0), Linear(0xFFF8F0), SmoothStep(0, 0.5f, v.uv.y)); });
    return {disc.Move(At(kMirrorCenter)), {Shader::Unlit}};
}

/// A small daisy, which has few triangles, made large.
Parts Bloom(float radius, Hex color) {
    constexpr float kSmall = 0.25f;
    return Daisy(kSmall, color).Move(Scaled(radius / kSmall));
}

Parts Garland() {
    const auto onRim = [](float degrees, float lift) {
        return At(kMirrorCenter + Vec3(Direction(degrees) * kMirrorRadius, -lift));
    };
    Parts garland{Metal(Ring(kMirrorRadius, 0.2f, 64, 6).Move(At(kMirrorCenter) * Upright()))};
    for (const float middle : {38.0f, 148.0f, 222.0f, 322.0f}) {
        for (int i = 0; i < 6; ++i) {
            const float side = i < 3 ? -1 : 1;
            // The first three leaves point one way and the other three the opposite way, each
            // group fanned by -32, 0 and 32 degrees.
            const Mat4 fanned = TurnZ(middle + (side < 0 ? 180 : 0) + 32 * (i % 3 - 1));
            const Mesh leaf = LeafBlade(0.75f, 0.2f, 0.05f, 6).Move(fanned * TurnY(180) * TurnX(90) * Scaled(2.6f));
            // Leaves of a group are lifted by 0.3, 0.38 and 0.46 so that they don't cut through
            // each other; the flowers sit higher still, at 0.7 and 0.8.
            garland.Add(
                Matte(leaf.Moved(onRim(middle + 3 * side, 0.3f + 0.08f * (i % 3))), i % 2 == 0 ? kLeaf : 0x7CD890));
        }
        garland.Add(Bloom(0.8f, kPink).Move(onRim(middle, 0.8f)))
            .Add(Bloom(0.5f, kCream).Move(onRim(middle + 11, 0.7f)))
            .Add(Bloom(0.45f, kLilac).Move(onRim(middle - 11, 0.7f)));
    }
    return garland;
}

Parts Towels() {
    Parts towels;
    // The first entry names its type because none can be deduced from the bare braces of the
    // others. The lower rolls are 1.1 apart with a radius of 0.54, so they nearly touch, and the
    // third rests in the groove between them.
    for (const auto& [place, color] :
         {std::pair(Vec2(-0.55f, 0.52f), kBlush), {{0.55f, 0.52f}, kLilac}, {{0, 1.42f}, kCream}}) {
        const Mesh roll = Drum(0.54f, -0.6f, 0.6f, 0.15f, 14).Add(Ring(0.32f, 0.09f, 12, 4).Move(At({0, 0.58f, 0})));
        towels.Add(Matte(Mesh(roll).Add(Ball({0, 0.58f, 0}, Vec3(0.13f), 8)).Move(At({place, 0}) * Upright()), color));
    }
    return towels;
}

Parts Shelves() {
    // The shelf is 0.9 deep either way from its middle, so its back meets the wall exactly. Its
    // top is at local y = 0, where the towels and the perfume stand.
    const Vec3 middle(kMirrorCenter.x, 14.6f, kWallZ - 0.9f);
    return Parts{Matte(Slab({9, 0.22f, 0.9f}, 0.5f, 0.15f).Move(At({0, -0.22f, 0})), kWood)}
        .Add(Towels().Move(At({-5.2f, 0, 0})))
        .Add(Perfume(kPink).Move(At({5.3f, 0, 0}, 2)))
        .Move(At(middle));
}

Model Spa() {
    Model spa;
    spa.Add("Decor", Garland().Add(Shelves()));
    // This must come before the glow and the wall are added, or they would take part in the
    // baking.
    BakeLight(spa, {.sun = kClientSun});
    spa.Add("Glow", {Glow()});
    spa.Add("Wall", {Wall()});
    return spa;
}

const Recipe kSpa("spa", [](const Output& out) { SaveModel(out, "spa", Spa()); });

const Recipe kIcon("icon", [](const Output& out) {
    // The point is divided by 96 to get mask units and the distance multiplied by 96 again, so
    // that Grown(3) below means three units of the picture.
    const flat::Shape mask = flat::Shape([](Vec2 p) { return 96 * jelly::Distance(p / 96.0f - Vec2(0, 0.19f)); });
    const flat::Motif motif = [&](flat::Painter& painter) {
        painter.Fill(mask.Grown(3), 0x28A878).Fill(mask, {0xA8F4B8, 0x50D49C});
        painter.Tint(flat::Stroke(Arc({0, 4}, 68, 100, 135), 4), 0xFFFFFF, 0.85f).Glint({62, 58}, 24);
    };
    SavePicture(out, "icons/mask", flat::Sticker(motif, 256));
});

}  // namespace
}  // namespace art::toy
