/*
 * Models the kitchenware from lathe profiles, whose points are radius and height, with tubes,
 * balls and drums added for handles, lids and fillings. Meshes that share a finish are merged
 * before they become a part, so the grouping in the code follows colour and material and not the
 * object's anatomy. Pieces rest on y = 0, and their hearts, blossoms and dials sit at negative z,
 * which is the front.
 */
#include "art/recipes/kitchen/decor.h"

namespace art::toy {
namespace {

Mesh Whisk() {
    // The wire starts and ends on the axis, so the six turned copies meet at the top and the
    // bottom.
    const Mesh wire = Tube({{0, 0, 0}, {0.2f, 0.45f, 0}, {0.16f, 0.72f, 0}, {0, 0.8f, 0}}, 0.018f, 9, 4);
    return Circled(wire, 6);
}

}  // namespace

Parts SmallBlender() {
    Mesh base = Lathe(
        {{0, 0}, {0.55f, 0}, {0.72f, 0}, {0.72f, 0.15f}, {0.62f, 0.6f}, {0.54f, 0.88f}, {0.35f, 0.9f}, {0, 0.9f}});
    base.Add(Drum(0.66f, 2.38f, 2.52f, 0.06f, 32));
    Mesh trim = Drum(0.19f, 0, 0.09f, 0.03f, 20).Add(Ball({0, 0.09f, 0}, {0.04f, 0.06f, 0.15f}));
    // Move acts on what the mesh holds so far, so the dial is placed before the handle, collar and
    // lid knob join it. Turning by -77 degrees leans it back 13, about the slope of the base
    // there.
    trim.Move(At({0, 0.45f, -0.62f}) * TurnX(-77) * TurnY(30))
        .Add(Tube({{-0.58f, 2.2f, 0}, {-0.92f, 2.15f, 0}, {-0.93f, 1.65f, 0}, {-0.52f, 1.35f, 0}}, 0.075f, 20, 10))
        .Add(Drum(0.48f, 0.86f, 1.02f, 0.03f))
        .Add(Ball({0, 2.58f, 0}, {0.17f, 0.13f, 0.17f}, 16));
    // The juice has to stay narrower than the glass around it: at y = 1.7 its radius is 0.515 and
    // the glass's about 0.57.
    const Profile juice{{0, 1}, {0.4f, 1}, {0.43f, 1.1f}, {0.515f, 1.7f}, {0.52f, 1.76f}, {0.45f, 1.75f}, {0, 1.7f}};
    return {Glazed(base, 0x74CDEE), Glazed(trim, kCream), Glazed(Lathe(juice, 28, 1), 0xFF6FA0),
            Glass(Lathe({{0.42f, 0.95f}, {0.47f, 1.05f}, {0.58f, 1.8f}, {0.62f, 2.4f}}))};
}

Parts SweetJar(Hex first, Hex second) {
    Parts parts{Glazed(Drum(0.4f, 1.08f, 1.26f, 0.05f, 20), first),
                Glass(Lathe({{0.3f, 0}, {0.52f, 0.02f}, {0.54f, 0.9f}, {0.35f, 1}, {0.35f, 1.1f}}, 20))};
    for (int i = 0; i < 13; ++i) {
        // Twelve sweets climb in a spiral, 81 degrees and 0.045 at a time, and the last one fills
        // the middle at y = 0.73. Their reach of 0.29 + 0.19 = 0.48 keeps them within the jar's
        // 0.52.
        const Vec3 place = Around(i * 0.225f) * (i < 12 ? 0.29f : 0.0f) + Vec3(0, 0.19f + 0.045f * i, 0);
        const Hex colors[] = {first, second, kCream};
        parts.Add(Glazed(Ball(place, Vec3(0.19f), 9), colors[i % 3]));
    }
    return parts;
}

Parts Teapot(Hex color) {
    Mesh body = Lathe({{0, 0}, {0.45f, 0}, {0.82f, 0.25f}, {0.8f, 0.85f}, {0.42f, 1.08f}, {0, 1.08f}}, 24);
    body.Add(Tube(
        {{-0.65f, 0.4f, 0}, {-1, 0.58f, 0}, {-1.1f, 0.9f, 0}, {-1.28f, 1.05f, 0}},
        [](float t) { return Lerp(0.2f, 0.08f, t); }, 10, 10));
    Mesh trim = Ball({0, 1.05f, 0}, {0.42f, 0.16f, 0.42f}, 16).Add(Ball({0, 1.28f, 0}, Vec3(0.11f), 10));
    trim.Add(Tube({{0.65f, 0.85f, 0}, {1.1f, 0.92f, 0}, {1.15f, 0.5f, 0}, {0.7f, 0.3f, 0}}, 0.075f, 14))
        .Add(Petals(0.26f).Move(At({0, 0.56f, -0.8f})));
    return {Glazed(body, color), Glazed(trim, kCream), Glazed(Ball({0, 0.56f, -0.82f}, Vec3(0.075f), 8), kLemon)};
}

Parts Mug(Hex color) {
    Mesh mug =
        Lathe({{0, 0}, {0.22f, 0}, {0.33f, 0.04f}, {0.36f, 0.62f}, {0.29f, 0.63f}, {0.27f, 0.3f}, {0, 0.25f}}, 20, 1);
    mug.Add(Ring(0.16f, 0.05f, 14, 6).Move(At({0.42f, 0.32f, 0}) * Upright()));
    return {Glazed(mug, color), Glazed(PuffyHeart(0.11f).Move(At({0, 0.3f, -0.335f})), kCream)};
}

Parts UtensilCrock(Hex color) {
    const Profile crock{{0, 0}, {0.4f, 0}, {0.52f, 0.05f}, {0.54f, 1.05f}, {0.44f, 1.07f}, {0.43f, 0.7f}, {0, 0.7f}};
    // The handles start below the crock's inner floor at 0.7, which hides their ends. The tools
    // are tilted about the origin, so at the rim 17 degrees moves a handle 0.32 sideways, inside
    // the opening's 0.44.
    const Mesh handle = Rod({0, 0.3f, 0}, {0, 1.55f, 0}, 0.06f, 0.06f, 8);
    const Parts spoon{Matte(Ball({0, 1.8f, 0}, {0.22f, 0.33f, 0.07f}).Add(handle), kDarkWood)};
    const Parts spatula{Matte(handle, kWood),
                        Glazed(Plaque({0, 1.85f, 0}, {0.2f, 0.32f, 0.045f}, 0.12f, 0.04f), kPink)};
    const Parts whisk{Glazed(handle, kLilac), Metal(Whisk().Move(At({0, 1.5f, 0})))};
    return Parts{Glazed(Lathe(crock, 22, 1), color), Glazed(Petals(0.24f).Move(At({0, 0.55f, -0.53f})), kCream),
                 Glazed(Ball({0, 0.55f, -0.55f}, Vec3(0.07f), 8), kLemon)}
        .Add(spoon.Moved(TurnZ(16)))
        .Add(spatula.Moved(TurnZ(-17)))
        .Add(whisk.Moved(TurnX(10)));
}

Parts FruitBowl() {
    const Profile dish{{0, 0},         {0.45f, 0},     {0.42f, 0.12f}, {0.85f, 0.3f},
                       {1.05f, 0.62f}, {0.95f, 0.64f}, {0.75f, 0.4f},  {0, 0.3f}};
    Parts parts{Glazed(Mould(ScallopOutline(10, 0.07f), dish, 50), kCream)};
    const Hex colors[] = {0xFF9F45, 0xFF5C6C, 0xB4E05A, 0xFF9F45, 0xFFDB4A};
    for (int i = 0; i < 5; ++i) {
        // Four fruits form a ring and the fifth rests on top. Ring neighbours are 0.68 apart and
        // 0.7 wide, so they press together without gaps.
        const Vec3 place = i < 4 ? Around(i / 4.0f + 0.1f) * 0.48f + Vec3(0, 0.66f, 0) : Vec3(0, 1.1f, 0);
        parts.Add(Glazed(Ball(place, {0.35f, 0.33f, 0.35f}, 15), colors[i]));
        parts.Add(
            Matte(LeafBlade(0.3f, 0.09f, 0.1f, 5).Move(At(place + Vec3(0, 0.31f, 0)) * TurnY(i * 70 - 40) * TurnX(25)),
                  kLeaf));
    }
    return parts;
}

}  // namespace art::toy
