/*
 * Builds small still-life models out of lathed profiles, drums, balls and slabs, pairing each mesh
 * with a finish and returning the list as Parts. The builders share no state and differ in colour
 * only through their arguments. Pieces that stack are made to overlap in height, so changing one
 * number can open a gap.
 */
#include "art/toolkit/props/cosmetics.h"

#include "art/toolkit/mesh/ornaments.h"

namespace art::toy {

Parts Perfume(Hex color) {
    return {Glazed(Lathe({{0, 0}, {0.2f, 0}, {0.36f, 0.12f}, {0.38f, 0.5f}, {0.12f, 0.68f}, {0.1f, 0.8f}}, 20), color),
            Metal(Drum(0.125f, 0.7f, 0.82f, 0.02f, 12).Add(Ball({0, 0.92f, 0}, Vec3(0.13f))))};
}

Parts CreamPot(Hex color) {
    return {Glazed(Drum(0.33f, 0, 0.34f, 0.08f, 22), color),
            Glazed(Drum(0.35f, 0.34f, 0.52f, 0.05f, 22).Add(PuffyHeart(0.09f).Move(At({0, 0.17f, -0.33f}))), kCream)};
}

Parts OpenLipstick(Hex tube, Hex stick) {
    return {Glazed(Drum(0.24f, 0, 0.46f, 0.04f, 20), tube),
            Metal(Drum(0.19f, 0.4f, 0.78f, 0.02f, 20).Add(Ring(0.225f, 0.03f, 20, 6).Move(At({0, 0.46f, 0})))),
            Glazed(LipstickBullet(0.155f, 0.55f).Move(At({0, 1.26f, 0})), stick)};
}

Parts NailPolish(Hex color) {
    return {Glazed(Lathe({{0, 0}, {0.2f, 0}, {0.28f, 0.04f}, {0.24f, 0.4f}, {0.08f, 0.46f}}, 16), color),
            Glazed(Rod({0, 0.5f, 0}, {0, 0.88f, 0}, 0.11f, 0.075f), kCream)};
}

Parts BrushCup(Hex color) {
    // The profile climbs the outside, turns over the lip at 0.82 and comes back down to a floor at
    // 0.55, which makes the cup hollow.
    Parts parts{
        Glazed(Lathe({{0, 0}, {0.3f, 0}, {0.38f, 0.03f}, {0.42f, 0.8f}, {0.34f, 0.82f}, {0.33f, 0.55f}, {0, 0.55f}}, 20,
                     1),
               color),
        Glazed(PuffyStar(0.17f).Move(At({0, 0.4f, -0.39f})), kCream)};
    const Hex handles[] = {kPink, kViolet, kMint};
    for (int i = 0; i < 3; ++i) {
        const float width = 0.2f - 0.05f * i;
        // The centre rises with the width, so the tuft's foot stays sunk in the metal collar
        // ending at 1.38: width 0.2 puts it at 1.31, width 0.1 at 1.345.
        Mesh bristles = Ball({0, 1.38f + width, 0}, {width, width * 1.35f, width});
        const Parts brush{Glazed(Rod({0, 0.3f, 0}, {0, 1.15f, 0}, 0.05f, 0.07f, 8), handles[i]),
                          Metal(Drum(0.08f, 1.15f, 1.38f, 0.02f, 10)),
                          {bristles.Paint(Rising(kCream, kPink, 1.35f, 1.75f)), kMatte}};
        parts.Add(brush.Moved(TurnY(i * 120) * TurnZ(14) * At({0, -0.08f * i, 0})));
    }
    return parts;
}

Parts GiftBox(Hex paper, Hex ribbon) {
    Mesh box = Slab({0.5f, 0.33f, 0.5f}, 0.08f, 0.04f, 3).Move(At({0, 0.33f, 0}));
    box.Add(Slab({0.55f, 0.11f, 0.55f}, 0.09f, 0.05f, 3).Move(At({0, 0.69f, 0})));
    // Stands 0.02 above the lid's top at 0.8 and 0.015 out from its sides, so the ribbon isn't
    // buried in the paper.
    Mesh bands = Plaque({0, 0.41f, 0}, {0.565f, 0.41f, 0.09f}, 0.06f, 0.02f);
    // The quarter-turned copy completes the cross before the bow joins; added earlier, the bow
    // would be doubled too.
    bands.Add(bands.Moved(TurnY(90))).Add(Bow(0.42f).Move(At({0, 0.95f, 0}) * TurnX(25)));
    return {Matte(box, paper), Glazed(bands, ribbon)};
}

}  // namespace art::toy
