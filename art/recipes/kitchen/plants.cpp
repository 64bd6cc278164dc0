/*
 * Grows potted and cut plants by repeating a leaf or a flower in a loop, with the index setting
 * its turn, tilt, size and shade. Successive leaves and tulips turn by kLeafTurn, which spreads
 * them round the pot without lining them up. Succulent and TrailingPlant start from the same
 * FlowerPot, while Tulips brings its own vase.
 */
#include "art/recipes/kitchen/decor.h"

namespace art::toy {
namespace {

constexpr float kSoilY = 0.66f;
constexpr float kLeafTurn = 137.5f;  ///< Degrees from one leaf to the next, as plants have it.

Parts FlowerPot(Hex color) {
    const Profile pot{{0, 0},        {0.3f, 0},     {0.42f, 0.02f},  {0.55f, 0.4f},
                      {0.5f, 0.78f}, {0.42f, 0.8f}, {0.42f, kSoilY}, {0, kSoilY}};
    // A cream pot gets a pink heart, as a cream one would not show on it.
    return {Glazed(Lathe(pot, 22, 1), color),
            Glazed(PuffyHeart(0.16f).Move(At({0, 0.42f, -0.52f})), color == kCream ? kPink : kCream)};
}

/// Paler towards the tip, and no two leaves alike.
Part Foliage(Mesh leaf, int index) {
    const float paleness = 0.6f + 0.4f * Hash(index);
    return {leaf.Paint([=](const Vertex& v) { return Lerp(Linear(0x35A568), Linear(0x93DE78), v.uv.y * paleness); }),
            kMatte};
}

}  // namespace

Parts Succulent(Hex pot) {
    Parts parts = FlowerPot(pot);
    for (int i = 0; i < 14; ++i) {
        // From the first leaf to the last, the tilt goes from 42 to 88.8 degrees and the length
        // from 0.8 to 1.19. More leaves would take the tilt past a right angle.
        const Mat4 place = At({0, kSoilY, 0}) * TurnY(i * kLeafTurn) * TurnX(42 + 3.6f * i);
        parts.Add(Foliage(LeafBlade(0.8f + 0.03f * i, 0.19f, 0.28f).Move(place), i));
    }
    return parts;
}

Parts Tulips(Hex vase, Hex flowers) {
    const Profile jug{{0, 0},        {0.28f, 0},    {0.5f, 0.3f},  {0.42f, 0.75f},
                      {0.2f, 0.95f}, {0.32f, 1.2f}, {0.2f, 1.15f}, {0, 0.9f}};
    const Mesh bloom = Circled(Ball({0, 0.2f, -0.08f}, {0.15f, 0.24f, 0.12f}, 9).Move(TurnX(-6)), 3);
    Parts parts{Glazed(Lathe(jug, 20), vase)};
    for (int i = 0; i < 5; ++i) {
        const Mat4 turn = TurnY(i * kLeafTurn + 60);
        // The first flower is the tallest and nearest the middle, at 2.05 high and 0.1 out; the
        // last is at 1.65 and 0.54. The stem ends at this same point and shares the turn, so bloom
        // and stem stay joined.
        const Vec3 head(0, 2.05f - 0.1f * i, -0.1f - 0.11f * i);
        Mesh flower = Mesh(bloom).Paint(Rising(kCream, i % 2 == 0 ? flowers : kLemon, -0.15f, 0.22f));
        parts.Add({flower.Move(turn * At(head) * TurnX(-7.0f * i)), kMatte});
        parts.Add(Matte(Tube({{0, 0.9f, 0}, {0, 1.4f, head.z * 0.4f}, head}, 0.03f, 5, 5).Move(turn), kLeaf));
        parts.Add(Foliage(LeafBlade(0.85f, 0.13f, 0.25f, 6).Move(turn * TurnY(60) * At({0, 1, 0}) * TurnX(66)), i));
    }
    return parts;
}

Parts TrailingPlant(Hex pot) {
    Parts parts = FlowerPot(pot);
    for (int i = 0; i < 9; ++i) {
        parts.Add(Foliage(
            LeafBlade(0.6f, 0.22f, 0.25f, 5).Move(At({0, 0.72f, 0}) * TurnY(i * kLeafTurn) * TurnX(35 + 6.0f * i)), i));
    }
    for (const float side : {-1.0f, 1.0f}) {
        // The stem is beyond z = -0.8 where it passes y = 0, clear of the shelf's edge. The last
        // point makes the two sides differ, ending at -0.75 and -1.25.
        const std::vector<Vec3> stem{{0, 0.7f, 0},
                                     {0.4f * side, 0.85f, -0.45f},
                                     {0.55f * side, 0.2f, -0.8f},
                                     {0.48f * side, -0.4f, -0.85f},
                                     {0.58f * side, -1.0f - 0.25f * side, -0.85f}};
        parts.Add(Matte(Tube(stem, 0.022f, 12, 4), kLeaf));
        for (int i = 0; i < 7; ++i) {
            // Leaves begin a quarter of the way along, past the pot's rim, and the seventh lands
            // on the tip at t = 1.
            const Mat4 place = At(Spline(stem, 0.25f + i / 8.0f)) * TurnZ(i % 2 == 0 ? 55 : -55) * TurnX(-65);
            parts.Add(Foliage(LeafBlade(0.42f, 0.16f, 0.08f, 5).Move(place), i));
        }
    }
    return parts;
}

}  // namespace art::toy
