// The melting spoon with its candle, and the grater.

#include "art/toolkit/props/prop.h"

namespace art::toy {
namespace {

// Models a melting spoon, a candle on its stand and a grater, with one recipe for each. A recipe
// first gathers its fixed parts and bakes light into them, then adds what moves or changes as
// nodes of its own: the lining and the surface, the flame, the gratings. Those come after
// BakeLight and so take no part in it; a new fixed part has to join the list before that call.
constexpr Hex kCopper = 0xFFD8C0;
constexpr Hex kSteel = 0xC8D0E4;

/// Draws the front of the spoon's bowl out into a lip.
Vec3 WithLip(Vec3 point) {
    // The step's edges are reversed, so it grows from 0 at z = -0.45 to 1 at z = -0.72. A rim
    // point at (0, 0.2, -0.8) gets the full pull and lands at (0, 0.13, -0.97), while the back of
    // the bowl stays as it is.
    const float lip = Bell(point.x, 0.22f) * SmoothStep(-0.45f, -0.72f, point.z);
    return point + Vec3(0, -0.07f, -0.17f) * lip;
}

/// Nodes Spoon and Lining, which shows what has melted wherever it lies below the surface; Surface has radius 1.
const Recipe kMeltingSpoon("melting_spoon", [](const Output& out) {
    const Profile hollow = CutCorners({{0.7f, 0.16f}, {0.65f, -0.03f}, {0.45f, -0.19f}, {0, -0.19f}}, 2);
    Profile wall = CutCorners({{0, -0.28f}, {0.5f, -0.28f}, {0.72f, -0.08f}, {0.8f, 0.2f}, {0.72f, 0.2f}}, 2);
    // `wall` climbs the outside from the axis to the rim and `hollow` runs down the inside back to
    // the axis, so joined in this order they make one closed bowl.
    wall.insert(wall.end(), hollow.begin(), hollow.end());
    const Mesh neck = Tube({{-0.72f, 0.06f, 0}, {-1, 0.2f, 0.05f}, {-1.35f, 0.3f, 0.12f}}, 0.07f, 8, 8);
    Parts spoon{Metal(Lathe(wall, 44, 0).Warp(WithLip).Add(neck), kCopper),
                Glazed(Rod({-1.3f, 0.29f, 0.11f}, {-2.9f, 0.62f, 0.45f}, 0.12f, 0.17f, 12), kViolet),
                Glazed(Ball({-1.3f, 0.29f, 0.11f}, {0.09f, 0.16f, 0.16f}), kCream)};
    BakeLight(spoon, kInHand);

    // Gives a whole mesh one uv, with x = 1 for the surface and 0 for the lining, by which a
    // shader can tell them apart. Neither can carry a texture any more.
    const auto flagged = [](Mesh mesh, float isSurface) {
        return Parts{{mesh.MapUv([=](const Vertex&) { return Vec2(isSurface, 0); }), kGlaze}};
    };
    Model model;
    model.Add("Spoon", spoon);
    // It has the same profile and the same warp as the bowl, so it follows the lip too. The slight
    // shrinking and lifting keep it just inside the metal; lying exactly on it, the two would
    // flicker.
    model.Add("Lining", flagged(Lathe(hollow, 44, 0).Warp(WithLip).Move(At({0, 0.012f, 0}, 0.99f)), 0), {}, "Spoon");
    // Has no parent, and with a radius of 1 its scale is simply the radius wanted.
    model.Add("Surface", flagged(Lathe({{1, 0}, {0.5f, 0}, {0, 0}}, 36, 0), 1));
    SaveModel(out, "melting_spoon", model);
});

Mesh Teardrop(float radius, float height) {
    return Surface(14, 10, [=](float u, float v) {
        // The radius is 0 at both ends and greatest at v = 1/3, where 2.5 * 0.385 makes it about
        // 0.96 of `radius`.
        return Around(u) * (2.5f * radius * std::sqrt(v) * (1 - v)) + kUp * (height * v);
    });
}

/// A candle on a board that lies across the bowl's rim, 0.4 above the origin. The node Flame stands on the wick.
const Recipe kCandle("melting_candle", [](const Output& out) {
    constexpr float kBoard = 0.52f, kTop = 1.42f;
    Mesh wax =
        Lathe({{0.36f, kBoard}, {0.36f, kTop - 0.15f}, {0.37f, kTop + 0.04f}, {0.25f, kTop}, {0, kTop - 0.04f}}, 24);
    for (int i = 0; i < 7; ++i) {
        const Vec3 side = Around(i / 7.0f + 0.03f) * 0.335f;
        // The drips start at 1.38 and end between 1.27 and 0.97. At 0.335 from the axis they lie
        // mostly inside the wax, of radius 0.36, and bulge out of it by a few hundredths.
        wax.Add(Rod(side + kUp * (kTop - 0.04f), side + kUp * (kTop - 0.15f - 0.3f * Hash(i)), 0.055f, 0.065f, 7));
    }
    Parts stand{{wax.Paint(Rising(kPink, kCream, kBoard + 0.2f, kTop)), kGlaze},
                Glazed(Mould(ScallopOutline(10, 0.1f),
                             {{0, kBoard}, {0.5f, kBoard}, {0.7f, 0.7f}, {0.64f, 0.72f}, {0.46f, 0.6f}, {0, 0.6f}}, 60),
                       kMint),
                Matte(Slab({3.8f, 0.06f, 0.42f}, 0.4f, 0.045f).Move(At({0, kBoard - 0.06f, 0})), kWood),
                Matte(Rod({0, kTop - 0.05f, 0}, {0.02f, kTop + 0.16f, 0}, 0.025f, 0.02f, 6), 0x6B3A3E)};
    BakeLight(stand, kInHand);

    // Partway up the wick, which ends at kTop + 0.16, so that the flame encloses its tip. As the
    // node's pivot too, it keeps the flame's foot in place when that is scaled.
    const Vec3 wick(0, kTop + 0.08f, 0);
    Mesh flame = Teardrop(0.27f, 0.98f).Paint(Rising(0xFFC030, 0xFF6028, 0.1f, 0.8f));
    // Brought forward, because the outer flame would otherwise enclose it.
    flame.Add(Teardrop(0.16f, 0.55f).Paint(Rising(0xFFFFF0, 0xFFE860, 0.1f, 0.5f)).Move(At({0, 0.14f, -0.16f})));
    Model model;
    model.Add("Candle", stand);
    model.Add("Flame", {{flame.Move(At(wick)), {Shader::Unlit}}}, wick, "Candle");
    SaveModel(out, "melting_candle", model);
});

/// A curl of shaving, about 0.25 long.
Mesh Shaving() {
    return Tube(
        {{-0.11f, 0, 0}, {-0.04f, 0.045f, 0.04f}, {0.05f, 0.045f, 0.04f}, {0.11f, 0, -0.02f}},
        [](float t) { return 0.036f * std::sqrt(std::sin(t * kTau / 2) + 0.001f); }, 5, 4);
}

/// Its plate's top is y = 0. The node Gratings is what clings to it.
const Recipe kGrater("grater", [](const Output& out) {
    const Vec2 half(1.62f, 1.12f);
    const Mesh hood = Surface(6, 3, [](float u, float v) {
                          const Vec2 arch = Direction(180 * u) * std::sqrt(1 - v * v);
                          return Vec3(0.17f * v, 0.07f * arch.y, -0.105f * arch.x);
                      }).Flip();
    // Lies at -0.012, a little above the hoods' feet at -0.02, so that the steel does not cover
    // it.
    const Mesh hole = Lathe({{1, 0}, {0, 0}}, 10, 0).Move(At({-0.005f, -0.012f, 0}) * Scaled({0.095f, 1, 0.095f}));
    Mesh steel = Slab({half.x, 0.02f, half.y}, 0.3f, 0.01f).Move(At({0, -0.04f, 0})), holes, gratings;
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 8 - row % 2; ++column) {
            // Odd rows have seven hoods, shifted by half a step into the gaps of the even rows'
            // eight. Row 0 starts at x = -3.6 * 0.37 = -1.332 and row 1 at -1.147.
            const Vec3 place((column + 0.5f * (row % 2) - 3.6f) * 0.37f, 0, (row - 2.5f) * 0.33f);
            steel.Add(hood.Moved(At(place - kUp * 0.02f)));
            holes.Add(hole.Moved(At(place)));
            if (Hash(row, column) < 0.55f)
                gratings.Add(Shaving().Move(At(place - kRight * 0.1f) * TurnY(360 * Hash(column, row))));
        }
    }
    const Profile rim =
        CutCorners({{-0.07f, -0.14f}, {0.15f, -0.14f}, {0.15f, 0.08f}, {-0.07f, 0.08f}, {-0.07f, -0.03f}}, 2);
    Parts grater{Glazed(steel, kSteel), Matte(holes, 0x584870), Glazed(Frame(half, 0.32f, rim), kLemon),
                 Glazed(Rod({half.x + 0.2f, -0.02f, 0}, {half.x + 1.7f, 0.08f, 0}, 0.15f, 0.24f, 14), kViolet),
                 Glazed(Ball({half.x + 0.2f, -0.02f, 0}, {0.1f, 0.2f, 0.26f}), kCream)};
    BakeLight(grater, kInHand);

    Model model;
    model.Add("Plate", grater);
    // The pivot is just below the hoods' feet, so that flattening the node draws the shavings down
    // into the plate.
    model.Add("Gratings", {{gratings, kGlaze}}, {0, -0.025f, 0}, "Plate");
    SaveModel(out, "grater", model);
});

}  // namespace
}  // namespace art::toy
