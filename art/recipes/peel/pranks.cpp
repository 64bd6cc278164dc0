// What goes into a revenge mask.

#include "art/toolkit/mesh/sculpt.h"
#include "art/toolkit/props/prop.h"

namespace art::toy {
namespace {

// Each function here builds one ingredient near the origin, out of tubes, lathed profiles, balls
// or a sculpted solid, and the recipes at the end pair it with its name. Details are placed by
// numbers chosen to match the main shape, except for the toadstool's spots, which look up their
// place on the cap's mesh. A changed shape therefore usually needs its details moved too.
Ingredient Chilli() {
    // The pod swells to full width within the first ninth of its length and then tapers to a
    // point; halfway along, the radius is about 0.18. The clamp on 1 - t also keeps a negative
    // base out of pow, which would give NaN.
    const auto girth = [](float t) { return 0.27f * std::sqrt(Clamp01(t * 9)) * std::pow(Clamp01(1 - t), 0.55f); };
    const Mesh pod =
        Tube({{0.3f, 1.05f, 0.1f}, {0.2f, 0.6f, 0}, {-0.15f, 0.24f, -0.1f}, {-0.68f, 0.26f, -0.15f}}, girth, 28, 14);
    // The stalk keeps its radius of 0.06 for nine tenths of its length and then closes almost to
    // nothing at the tip.
    Mesh stalk = Tube({{0.3f, 1, 0.1f}, {0.3f, 1.24f, 0.1f}, {0.12f, 1.38f, 0.1f}},
                      [](float t) { return 0.06f * SmoothStep(1.01f, 0.9f, t); });
    stalk.Add(Mould(StarOutline, {{0.3f, -0.14f}, {0.24f, 0.02f}, {0, 0.08f}}, 30).Move(At({0.29f, 1.02f, 0.1f})));
    return {{Glazed(pod, 0xF42A20), Glazed(stalk, kLeaf)}};
}

Ingredient BlueCheese() {
    const Solid wedge = [](Vec3 p) {
        const Vec2 fromTip(p.x + 0.75f, p.z);
        // Folding z with abs lets one plane cut both sides. Its normal at 114 degrees leaves 24
        // degrees on either side of the x axis, a slice of 48 degrees with its tip at x = -0.75.
        const float sides = Dot(Vec2(fromTip.x, std::abs(fromTip.y)), Direction(114));
        float distance = SmoothMax(SmoothMax(sides, Length(fromTip) - 1.4f, 0.1f), std::abs(p.y - 0.36f) - 0.36f, 0.1f);
        for (const Vec4& hole :
             {Vec4(0.2f, 0.74f, 0.05f, 0.17f), Vec4(-0.2f, 0.4f, -0.27f, 0.15f), Vec4(0.3f, 0.22f, -0.48f, 0.17f),
              Vec4(0.36f, 0.66f, -0.45f, 0.13f), Vec4(-0.3f, 0.73f, 0.03f, 0.09f), Vec4(-0.5f, 0.16f, -0.12f, 0.08f)}) {
            // Taking the maximum with the negated ball carves it out of the cheese, and 0.05
            // softens the hole's edge.
            distance = SmoothMax(distance, hole.w - Distance(p, Vec3(hole)), 0.05f);
        }
        return distance;
    };
    const Mesh cheese = Sculpt(wedge, {-0.85f, -0.1f, -0.7f}, {0.75f, 0.85f, 0.7f}, 0.025f, 2200);
    Mesh mould;
    for (const Vec3& spot : {Vec3(0.42f, 0.72f, 0.3f), Vec3(-0.02f, 0.72f, -0.14f), Vec3(0.02f, 0.52f, -0.33f),
                             Vec3(0.48f, 0.72f, -0.12f), Vec3(-0.05f, 0.14f, -0.3f)}) {
        // Every spot is a tuft of three overlapping balls, with radii 0.07, 0.058 and 0.046.
        for (int i = 0; i < 3; ++i) mould.Add(Ball(spot + 0.05f * Fibonacci(i, 3), Vec3(0.07f - 0.012f * i), 8));
    }
    return {Parts{Matte(cheese, 0xFFD24E), Matte(mould, 0x58B890)}.Move(TurnY(-12))};
}

Ingredient Toadstool() {
    const Profile cap{{0, 0.66f}, {0.6f, 0.56f}, {0.72f, 0.66f}, {0.56f, 1.05f}, {0.25f, 1.24f}, {0, 1.25f}};
    const Profile stem{{0, 0}, {0.32f, 0}, {0.33f, 0.2f}, {0.2f, 0.7f}};
    const Mesh shade = Lathe(cap, 28);
    Mesh spots;
    for (int i = 0; i < 13; ++i) {
        const Vec3 towards = Vec3(0, 0.62f, 0) + 0.65f * Fibonacci(i, 30);
        // The nearest vertex of the cap supplies both position and normal, so a spot lies flat on
        // the surface whatever the profile.
        const Vertex& at = *std::ranges::min_element(shade.vertices, {},
                                                     [&](const Vertex& v) { return Distance(v.position, towards); });
        spots.Add(
            Ball({}, Vec3(0.1f, 0.1f, 0.03f) * Lerp(0.8f, 1.3f, Hash(i)), 10).Move(OnSurface(at.position, at.normal)));
    }
    return {Parts{Glazed(shade, 0xA048E8), Glazed(spots, 0xD8F868), Matte(Lathe(stem, 20), kCream)}.Move(
                At({0, 0.12f, -0.35f}) * TurnX(32)),
            {},
            16};
}

Ingredient Fish() {
    Mesh body = Ball({0, 0.45f, 0}, {0.6f, 0.42f, 0.24f}, 24).Paint(Rising(0xE0F4F8, 0x48A8D8, 0.2f, 0.6f));
    Mesh fins = PuffyHeart(0.36f).Move(At({0.68f, 0.47f, 0}) * TurnZ(-90));
    fins.Add(Ball({}, {0.26f, 0.16f, 0.05f}).Move(At({0.08f, 0.84f, 0}) * TurnZ(-20)))
        .Add(Ball({}, {0.16f, 0.09f, 0.04f}).Move(At({0.08f, 0.36f, -0.24f}) * TurnZ(-25)));
    // The two strokes cross at one middle point, x = -0.32 and y = 0.54; their ends differ in z to
    // follow the curve of the head.
    Mesh cross = Rod({-0.39f, 0.47f, -0.2f}, {-0.25f, 0.61f, -0.22f}, 0.025f, 0.025f, 6);
    cross.Add(Rod({-0.39f, 0.61f, -0.19f}, {-0.25f, 0.47f, -0.23f}, 0.025f, 0.025f, 6));
    const Mesh lips = Ring(0.07f, 0.045f, 12, 6).Move(At({-0.6f, 0.4f, -0.03f}) * TurnY(55) * Upright());
    return {Parts{{body, kGlaze}, Glazed(fins, 0x3C84D0), Glazed(cross, 0x40284E), Glazed(lips, kPink)}.Move(
                At({-0.15f, 0, 0}) * TurnX(22)),
            {},
            20};
}

const IngredientRecipe kChilli("chilli", Chilli);
const IngredientRecipe kCheese("blue_cheese", BlueCheese);
const IngredientRecipe kToadstool("toadstool", Toadstool);
const IngredientRecipe kFish("fish", Fish);

}  // namespace
}  // namespace art::toy
