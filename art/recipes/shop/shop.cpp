// The shop, with the floor at y = 0 and its products along z = 0. data/Shopping/Shop.json has the places on the
// shelves.

#include <utility>

#include "art/toolkit/picture/lettering.h"
#include "art/toolkit/props/prop.h"

namespace art::toy {
namespace {

// Builds the shop as one model of three nodes, and two badges as models of their own. The shelves
// form a grid: ShelfHeight and PlaceAt turn its numbers into positions, from which the panels,
// rails, price tags and shadow spots take theirs. These constants therefore move the furniture
// together, but nothing here reads the data file, so its places must be kept in step by hand. Most
// colour and shade is painted into vertices or textures, and the walls, floor and tags are unlit.
constexpr int kShelves = 4;
constexpr int kColumns = 5;
// The true middle only while the number of columns is odd.
constexpr int kMiddleColumn = kColumns / 2;
constexpr float kLowestShelf = 1.6f;
constexpr float kShelfStep = 1.72f;
constexpr float kColumnStep = 1.3f;
constexpr float kHalfWidth = 3.4f;
constexpr float kHalfDepth = 0.8f;
// One step above the highest shelf, 1.6 + 4 * 1.72 = 8.48. The posts, awning and wall are measured
// from it.
constexpr float kTop = kLowestShelf + kShelves * kShelfStep;
constexpr float kRoomHalfWidth = 8;

// One colour for each shelf, from the bottom. With a larger kShelves the entries left out would be
// zero, without an error.
constexpr Hex kRailColors[kShelves] = {kSky, kLemon, kLilac, kPink};
constexpr Hex kBackColors[kShelves] = {0xD8F0FF, 0xFFF3CC, 0xEBE0FF, 0xFFE2EC};

float ShelfHeight(int shelf) {
    return kLowestShelf + static_cast<float>(shelf) * kShelfStep;
}

/// Counted along each shelf, from the bottom left.
Vec3 PlaceAt(int place) {
    // Place 7 is column 7 % 5 - 2 = 0 on shelf 7 / 5 = 1, so it lies at (0, 3.32, 0). Both
    // divisions must stay in whole numbers.
    return {static_cast<float>(place % kColumns - kMiddleColumn) * kColumnStep, ShelfHeight(place / kColumns), 0};
}

/// Pastel and self-lit, with the shade of the shelf above and of the left post painted in.
Part BackPanels() {
    Mesh panels;
    for (int shelf = 0; shelf < kShelves; ++shelf) {
        const float bottom = ShelfHeight(shelf);
        // Divided finely because the shade is held by the vertices.
        Mesh panel = Surface(20, 8, [=](float u, float v) {
            return Vec3(Lerp(-kHalfWidth, kHalfWidth, u), bottom + v * kShelfStep, kHalfDepth);
        });
        panels.Add(panel.Paint([=](const Vertex& vertex) {
            // The second SmoothStep has its edges reversed, so it falls from 1 at the left post to
            // 0 at 0.9 from it. In the upper left corner the two add up to 0.85, so the blend
            // stops short of the full shade colour.
            const float shade = 0.55f * SmoothStep(0.5f, kShelfStep, vertex.position.y - bottom) +
                                0.3f * SmoothStep(0.9f, 0, vertex.position.x + kHalfWidth);
            return Lerp(Linear(kBackColors[shelf]), Linear(kRailColors[shelf]) * 0.85f, shade);
        }));
    }
    return {panels, {Shader::Unlit}};
}

Parts PriceTags() {
    flat::Painter print({72, 32}, 2);
    print.Fill(flat::Box({}, {72, 32}, 0), flat::kPaper)
        .Puff(flat::Circle({-17, 0}, 10.5f), flat::kGold, {.bevel = 5, .outline = 1.2f})
        .Fill(flat::Text("99", 27).Moved(12, -9.5f), flat::kPlum);
    const Vec2 half(0.27f, 0.12f);
    // Maps the tag's face onto the whole print: x = -0.27 gives 0 and x = 0.27 gives 1.
    const Mesh tag = Pillow(RoundSquareOutline(half), 1, 0.01f, 20).MapUv([=](const Vertex& vertex) {
        return Vec2(vertex.position) / (2.0f * half) + 0.5f;
    });
    // The tags share one mesh and one texture, and so make a single part.
    Mesh tags;
    for (int place = 0; place < kShelves * kColumns; ++place) {
        // At the height of the rail's middle, and at z = -0.92, just in front of its face at
        // -0.89.
        tags.Add(tag.Moved(At(PlaceAt(place) - Vec3(0, 0.15f, kHalfDepth + 0.12f))));
    }
    return {{tags, Textured(Shader::Unlit, MakeTexture("price_tag", print.Picture()))}};
}

/// A soft spot under each place. The products' own shadows would cost a draw call each.
Part Spots() {
    const Parts standIn{{Ball({0, 0.6f, 0}, Vec3(0.4f))}};
    // Baked once, under a ball that stands for a product. The half-width is half a column, so
    // neighbouring spots meet without overlapping.
    Part spots = BakeShadow(standIn, {{0, 0.02f, 0}, {kColumnStep / 2, 0, 0}, {0, 0, kHalfDepth}, 16, 0.4f}, kOnTable);
    // Takes the baked mesh out and leaves an empty one with the material. Without this the
    // original would remain at the origin beside its copies.
    const Mesh spot = std::exchange(spots.mesh, {});
    for (int place = 0; place < kShelves * kColumns; ++place) spots.mesh.Add(spot.Moved(At(PlaceAt(place))));
    return spots;
}

Parts Shelving() {
    Parts parts;
    for (int shelf = 0; shelf < kShelves; ++shelf) {
        const float y = ShelfHeight(shelf);
        // Lowered by its half-thickness, so that the top is exactly at ShelfHeight, where PlaceAt
        // puts the products.
        parts.Add(Matte(Slab({kHalfWidth, 0.1f, kHalfDepth}, 0.05f, 0.03f, 1).Move(At({0, y - 0.1f, 0})), kCream));
        parts.Add(
            Glazed(Plaque({0, y - 0.15f, -kHalfDepth}, {kHalfWidth, 0.17f, 0.09f}, 0.08f, 0.06f), kRailColors[shelf]));
    }
    for (const float x : {-kHalfWidth - 0.14f, kHalfWidth + 0.14f}) {
        // The half-height is also the height of the centre, so the posts stand on the floor and
        // end at kTop + 1.
        const Vec3 half(0.2f, kTop / 2 + 0.5f, kHalfDepth + 0.15f);
        parts.Add(Matte(Plaque({x, half.y, 0}, half, 0.1f, 0.1f), kCream));
    }

    // Serves as centre and half-height in the same way: the cupboard runs from 0 to 1.3, and the
    // lowest rail, which reaches down to 1.28, covers its upper edge.
    const float cupboardMiddle = (kLowestShelf - 0.3f) / 2;
    parts.Add(Matte(Plaque({0, cupboardMiddle, 0.1f}, {kHalfWidth, cupboardMiddle, kHalfDepth}, 0.02f, 0.02f), kPink));
    for (const float x : {-2.5f, -0.84f, 0.84f, 2.5f}) {
        parts.Add(Matte(Plaque({x, cupboardMiddle, -0.72f}, {0.74f, 0.5f, 0.06f}, 0.16f, 0.05f), kBlush));
        parts.Add(Glazed(PuffyHeart(0.15f).Move(At({x, cupboardMiddle, -0.82f})), kCream));
    }
    return parts;
}

/// Stripes that swell forwards, each ending in a scallop.
Parts Awning() {
    constexpr int kStripes = 11;
    constexpr int kMiddleStripe = kStripes / 2;
    constexpr float kHalfStripe = 0.39f;
    // From the hem at the front, v = 0, up and back to the wall at v = 1.
    const std::vector<Vec3> fall{{0, kTop + 0.55f, -1.9f},
                                 {0, kTop + 1.1f, -1.85f},
                                 {0, kTop + 1.9f, -1.3f},
                                 {0, kTop + 2.7f, -0.3f},
                                 {0, kTop + 3.1f, kHalfDepth}};
    const Mesh stripe = Surface(10, 12, [&](float u, float v) {
        // The cosine runs from -1 to 1 across the stripe and the sine is 0 at both edges. Swell
        // and scallop vanish there, so neighbouring stripes meet without a gap.
        const float across = -std::cos(u * kPi);
        const float swell = std::sin(u * kPi);
        const float scallop = kHalfStripe * swell * SmoothStep(0.2f, 0, v);
        return Spline(fall, v) + Vec3(across * kHalfStripe, -scallop, -0.05f * swell);
    });
    Parts parts;
    for (int i = 0; i < kStripes; ++i) {
        // Moved gives a copy, so the paint doesn't touch the shared stripe. The number of stripes
        // is odd, which makes both outer ones cream.
        Mesh cloth = stripe.Moved(At({static_cast<float>(i - kMiddleStripe) * 2 * kHalfStripe, 0, 0}));
        parts.Add({cloth.Paint(Linear(i % 2 ? 0xFF74A6 : kCream) * 1.1f), kMatte});
    }
    return parts;
}

Part Wall() {
    // The wall leaves the shelves' width open up to kTop, because BackPanels fills it at the same
    // depth.
    const Mesh above = Quad({0, kTop + 5, kHalfDepth}, {kRoomHalfWidth, 0, 0}, {0, 5, 0});
    const float halfSide = (kRoomHalfWidth - kHalfWidth) / 2;
    const Mesh side = Quad({kHalfWidth + halfSide, kTop / 2, kHalfDepth}, {halfSide, 0, 0}, {0, kTop / 2, 0});
    Mesh wall = Mesh(above).Add(side).Add(side.Moved(Scaled(Vec3(-1, 1, 1))));
    return {wall.Paint(Linear(0xFFD0DC)), {Shader::Unlit}};
}

Part Floor() {
    Image tiles(128, 128);
    tiles.Paint([](Vec2 uv, Vec4& pixel) {
        // Zero along a diamond that touches the middle of each edge of the tile, so repeated tiles
        // join into a slanting chequerboard.
        const float diamond = std::abs(uv.x - 0.5f) + std::abs(uv.y - 0.5f) - 0.5f;
        pixel = Vec4(Lerp(Srgb(0xF2FFF8), Srgb(0x9FE2D0), Coverage(diamond, 0.012f)), 1);
    });
    // A single strip across but 16 in depth, as the shade below changes only with z.
    Mesh floor = Surface(1, 16, [](float u, float v) {
        return Vec3(Lerp(-kRoomHalfWidth, kRoomHalfWidth, u), 0, Lerp(-15.0f, kHalfDepth, v));
    });
    // One tile covers two units. The coordinates run from -4 to 4 across the room, so the texture
    // has to repeat.
    floor.MapUv([](const Vertex& v) { return Vec2(v.position.x, v.position.z) / 2.0f; });
    floor.Paint([](const Vertex& v) {
        return Lerp(Vec3(1), Vec3(0.72f, 0.68f, 0.78f), SmoothStep(-2.4f, -0.4f, v.position.z));
    });
    return {floor, Textured(Shader::Unlit, MakeTexture("floor", tiles, true))};
}

Model Shop() {
    Model shop;
    shop.Add("Shelving", Shelving().Add(Awning()).Add(PriceTags()).Add(Spots()));
    shop.Add("Walls", Parts().Add(BackPanels()).Add(Wall()));
    shop.Add("Floor", {Floor()});
    return shop;
}

/// A round sign that faces the front, with strokes on it.
Parts Badge(Hex color, std::initializer_list<std::pair<Vec2, Vec2>> strokes) {
    Parts parts{Glazed(Pillow(RoundOutline, 0.56f, 0.12f, 32), color),
                Glazed(Ring(0.56f, 0.07f, 32).Move(Upright()), kCream)};
    // The strokes lie at z = -0.14, towards the viewer. Those that share an end, as the tick's do
    // at (-0.08, -0.2), join into one line.
    for (const auto& [from, to] : strokes) parts.Add(Glazed(Rod({from, -0.14f}, {to, -0.14f}, 0.09f, 0.09f), kCream));
    return parts;
}

void SaveBadge(const Output& out, std::string_view name, const Parts& badge) {
    Model model;
    model.Add("Badge", badge);
    SaveModel(out, name, model);
}

const Recipe kShop("shop", [](const Output& out) { SaveModel(out, "shop", Shop()); });
const Recipe kBadges("badges", [](const Output& out) {
    SaveBadge(out, "tick", Badge(0x35C98E, {{{-0.26f, 0}, {-0.08f, -0.2f}}, {{-0.08f, -0.2f}, {0.26f, 0.2f}}}));
    SaveBadge(out, "cross", Badge(kCherry, {{{-0.2f, -0.2f}, {0.2f, 0.2f}}, {{-0.2f, 0.2f}, {0.2f, -0.2f}}}));
});

}  // namespace
}  // namespace art::toy
