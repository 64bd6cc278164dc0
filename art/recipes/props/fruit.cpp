// Ingredients that grow.

#include "art/toolkit/mesh/sculpt.h"
#include "art/toolkit/props/prop.h"

namespace art::toy {
namespace {

Part Greenery(Mesh leaves) {
    return {leaves.Paint([](const Vertex& v) { return Lerp(Linear(0x3CAC5C), Linear(0x7CD870), v.uv.y); }), kMatte};
}

Ingredient Strawberry() {
    const Solid body = [](Vec3 p) {
        // Squeezes space level by level: a factor of 0.588 at y = -0.6 and below, 0.966 from y =
        // 0.3 up. That overstates distances, which the factor 0.8 tempers.
        const float width = 0.84f + 0.42f * Clamp(p.y, -0.6f, 0.3f);
        // Added to a distance, a positive bump pushes the surface inwards.
        const float dimple = 0.08f * Bell(Distance(p, Vec3(0, 0.56f, 0)), 0.25f);
        return Ellipsoid({p.x / width, p.y, p.z / width}, {0.55f, 0.56f, 0.55f}) * 0.8f + dimple;
    };
    std::vector<Vec3> pits;
    Mesh seeds;
    for (int i = 7; i < 60; ++i) {
        // Seeds are placed on the smooth body, and the pits are then carved where the seeds
        // landed, so this loop must run before the sculpting.
        const Vec3 pit = pits.emplace_back(Crossing(body, {}, Fibonacci(i, 60)));
        seeds.Add(Ball({0, 0, 0.012f}, {0.018f, 0.031f, 0.016f}, 6).Move(OnSurface(pit, SolidNormal(body, pit))));
    }
    const Solid pitted = [&](Vec3 p) {
        float distance = body(p);
        // Far from the skin a pit 0.014 deep cannot move the surface, so the 53 tests for such a
        // sample are skipped.
        if (std::abs(distance) > 0.06f) return distance;
        for (const Vec3& pit : pits) distance += 0.014f * Bell(Distance(p, pit), 0.055f);
        return distance;
    };
    Mesh fruit = Sculpt(pitted, Vec3(-0.65f), Vec3(0.65f), 0.018f, 3200).Paint(Rising(0xF0203E, 0xFF6A55, 0.1f, 0.55f));

    Mesh leaves = Tube(
        {{0, 0.42f, 0}, {0.01f, 0.62f, 0}, {0.08f, 0.76f, 0}},
        [](float t) { return 0.05f * SmoothStep(1.01f, 0.9f, t); }, 10);
    for (int i = 0; i < 7; ++i) {
        leaves.Add(LeafBlade(0.46f, 0.105f, 0.22f)
                       .Move(At({0, 0.49f, 0}) * TurnY(i * 360 / 7.0f) * TurnX(i % 2 == 0 ? 20 : 32)));
    }
    // The fruit is modelled round the origin: it is tilted there first and only then lifted by
    // 0.53.
    return {Parts{{fruit, {.gloss = 0.75f}}, Matte(seeds, 0xFFE9A0), Greenery(leaves)}.Move(At({0, 0.53f, 0}) *
                                                                                            TurnZ(18) * TurnX(16))};
}

/// With the little crown where its flower was.
Mesh Blueberry(float radius, float ripeness) {
    const Profile berry{{0, -0.9f},     {0.7f, -0.9f}, {1.12f, -0.1f}, {0.85f, 0.8f},
                        {0.32f, 0.92f}, {0.22f, 0.7f}, {0, 0.7f}};
    // Ripeness slides the gradient up: at 0.4 it ends at y = 1.3, above the berry's 0.92, so the
    // berry stays darker. The paint goes on before the scaling, so these limits hold for any
    // radius.
    Mesh mesh = Lathe(berry, 18).Paint(Rising(0x4048C8, 0x7C8CF8, -0.7f + ripeness, 0.9f + ripeness));
    Mesh crown = Mould(StarOutline, {{0.4f, 0.78f}, {0.44f, 1}, {0.26f, 0.86f}, {0, 0.8f}}, 20, 0);
    return mesh.Add(crown.Paint(Linear(0x34348C))).Move(Scaled(radius));
}

Ingredient Blueberries() {
    Mesh berries = Blueberry(0.3f, 0.2f).Move(At({-0.28f, 0.28f, -0.17f}) * TurnZ(28) * TurnX(-35));
    berries.Add(Blueberry(0.28f, 0).Move(At({0.3f, 0.26f, -0.19f}) * TurnZ(-30) * TurnX(-40)))
        .Add(Blueberry(0.28f, 0.4f).Move(At({0.02f, 0.26f, 0.3f}) * TurnX(30)))
        .Add(Blueberry(0.3f, -0.1f).Move(At({0, 0.69f, 0.02f}) * TurnZ(-8) * TurnX(-25)));
    Mesh leaves = LeafBlade(0.68f, 0.19f, 0.15f).Move(At({-0.1f, 0.45f, 0.25f}) * TurnY(115) * TurnX(48));
    leaves.Add(LeafBlade(0.58f, 0.16f, 0.15f).Move(At({0.12f, 0.42f, 0.25f}) * TurnY(-110) * TurnX(40)));
    return {{{berries, {.gloss = 0.6f}}, Greenery(leaves)}};
}

/// One cupped petal on the front of a bloom. `openness` runs from 0 in the bud to 1 at the outside.
Mesh RosePetal(float openness) {
    // From the bud to the outside, a petal's reach grows from 0.07 to 0.56 and its height drops
    // from 0.68 to 0.42. The span is half its width in turns, so 0.72 of a turn shrinks to 0.34.
    const float reach = Lerp(0.07f, 0.56f, std::pow(openness, 1.25f));
    const float height = Lerp(0.68f, 0.42f, openness * openness);
    const float span = Lerp(0.36f, 0.17f, std::sqrt(openness));
    const std::vector<Vec2> section{{0.02f, 0},
                                    {reach * 0.66f, height * 0.16f},
                                    {reach * 0.86f + 0.02f, height * 0.62f},
                                    {reach * 0.95f, height * 0.95f},
                                    {reach * 1.12f + 0.015f, height}};
    Mesh petal = Surface(20, 7, [&](float u, float v) {
        // A flattened tube, so that it has an inside, an outside and a soft edge.
        const float across = std::asin(0.9f * std::sin(u * kTau)) / std::asin(0.9f);
        // At the sides, where across is 1 or -1, the petal follows only 0.7 of the section, which
        // rounds its top.
        const Vec2 point = Spline(section, v * (1 - 0.3f * across * across));
        // The cosine gives the two faces opposite signs. The thickness is full up to v = 0.875 and
        // reaches 0 at v = 1, where the faces close.
        const float thickness = 0.024f * std::cos(u * kTau) * std::sqrt(Clamp01((1 - v) * 8));
        return Around(0.5f - across * span) * (point.x * (1 + 0.07f * across) - thickness) +
               kUp * (point.y + thickness * 0.6f * v);
    });
    return petal.Paint([=](const Vertex& v) {
        return Lerp(Linear(0xFF2C6C), Linear(0xFF80AC), Square(v.uv.y) * (0.55f + 0.45f * openness)) * 1.5f;
    });
}

Ingredient Rose() {
    constexpr int kPetals = 13;
    Mesh bloom = Ball({0, 0.4f, 0}, {0.07f, 0.24f, 0.07f}, 8).Paint(Linear(0xE82060));
    // Openness goes from 0 to 1 in twelfths; the float in the divisor avoids an integer division.
    // 137.5 degrees is the golden angle, which keeps the petals from lining up.
    for (int i = 0; i < kPetals; ++i) bloom.Add(RosePetal(i / (kPetals - 1.0f)).Move(TurnY(i * 137.5f)));
    Mesh leaves;
    for (const float turn : {-52.0f, 60.0f, 140.0f})
        leaves.Add(LeafBlade(0.72f, 0.2f, 0.16f).Move(At({0, 0.06f, 0}) * TurnY(turn) * TurnX(13)));
    return {{{bloom.Move(At({0, 0.14f, 0.08f}) * TurnX(-20)), kMatte}, Greenery(leaves)}};
}

Ingredient Peach() {
    const Solid peach = [](Vec3 p) {
        const float cleft = 0.045f * Bell(p.x, 0.07f) * SmoothStep(-0.45f, 0.1f, p.y);
        const float dimple = 0.12f * Bell(Distance(p, Vec3(0, 0.5f, 0)), 0.2f);
        // The small ball reaches y = -0.51, just below the ellipsoid's -0.49, and blends into a
        // soft point.
        return SmoothMin(Ellipsoid(p, {0.54f, 0.49f, 0.5f}), Length(p + kUp * 0.42f) - 0.09f, 0.25f) + cleft + dimple;
    };
    Mesh fruit = Sculpt(peach, Vec3(-0.65f), Vec3(0.65f), 0.024f, 2000).Paint([](const Vertex& v) {
        // Measured before the fruit is moved and turned, so the centre of the blush is in the
        // peach's own space.
        const float cheek = SmoothStep(0.85f, 0.1f, Distance(v.position, Vec3(0.3f, 0.1f, -0.42f)));
        return Lerp(Linear(0xFFBC78), Linear(0xFF6478), cheek) * 1.1f;
    });
    Mesh leaves = LeafBlade(0.56f, 0.15f, 0.2f).Move(At({0, 0.42f, 0}) * TurnY(-105) * TurnX(42));
    leaves.Add(LeafBlade(0.44f, 0.12f, 0.16f).Move(At({0, 0.42f, 0}) * TurnY(120) * TurnX(45)));
    return {Parts{{fruit, {.gloss = 0.4f}},
                  Matte(Rod({0, 0.35f, 0}, {-0.03f, 0.6f, 0}, 0.03f, 0.04f, 8), 0xA06840),
                  Greenery(leaves)}
                .Move(At({0, 0.52f, 0}) * TurnZ(10) * TurnY(18))};
}

/// The cut face, filling a square picture.
SharedTexture KiwiFlesh() {
    using namespace flat;
    Painter painter({200, 200}, 1.28f);
    // Later fills cover earlier ones. The 16 seeds are turned by 11.25 degrees, half of the 22.5
    // between rays, so each lies between two rays.
    painter.Fill(Circle({}, 200), 0x5CB82C)
        .Fill(Circle({}, 74), 0x94DC44, 1, 18)
        .Fill(Taper({0, 20}, {0, 80}, 3.5f, 0.5f).Around(16), 0xD4F48C, 0.8f, 1.5f)
        .Fill(Circle({}, 25), 0xFCFCD4, 1, 5)
        .Fill(Taper({0, 36}, {0, 44}, 1.4f, 3.4f).Around(16).Turned(11.25f), 0x40302C);
    return MakeTexture({}, painter.Picture());
}

Ingredient Kiwi() {
    constexpr float kRadius = 0.5f;
    Mesh skin = Lathe({{0, -0.6f}, {0.35f, -0.6f}, {0.55f, -0.2f}, {0.54f, 0}, {0.51f, 0.02f}, {0.48f, 0}}, 32);
    skin.Paint(Rising(0x9C6838, 0xC0904C, -0.4f, 0));
    // The same kRadius shapes and maps the disc, so the picture ends at its edge. The skin's lip
    // rises to 0.02 at radius 0.51 and hides that edge.
    const Mesh flesh =
        MappedFromAbove(Lathe({{kRadius, 0}, {0.35f, 0.025f}, {0, 0.035f}}, 32), kRadius).Paint(Vec3(1.1f));
    Parts half{{skin, kMatte}, {flesh, Textured(Shader::Painted, KiwiFlesh(), 0.45f)}};
    return {half.Move(At({0.08f, 0.54f, -0.12f}) * TurnY(-38) * TurnX(-40))};
}

const IngredientRecipe kStrawberry("strawberry", Strawberry);
const IngredientRecipe kBlueberries("blueberries", Blueberries);
const IngredientRecipe kRose("rose", Rose);
// Plain kPeach would clash with the colour of that name.
const IngredientRecipe kPeachRecipe("peach", Peach);
const IngredientRecipe kKiwi("kiwi", Kiwi);

}  // namespace
}  // namespace art::toy
