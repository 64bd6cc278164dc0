// Ingredients from the craft drawer and the bathroom shelf.

#include "art/toolkit/picture/lettering.h"
#include "art/toolkit/props/prop.h"

namespace art::toy {
namespace {

/// Lies on its side, pointing away and to the right.
Ingredient Crayon(Hex wax, Hex paper) {
    using namespace flat;
    // Slightly more than the wax's own 0.19, so the wrapper lies just outside the stick. The pose
    // below lifts the crayon by the same amount.
    constexpr float kRadius = 0.2f;
    const Profile stick{{0, 0},        {0.13f, 0},      {0.19f, 0},     {0.19f, 0.06f}, {0.19f, 1.14f}, {0.19f, 1.2f},
                        {0.15f, 1.2f}, {0.145f, 1.24f}, {0.06f, 1.55f}, {0.045f, 1.6f}, {0, 1.6f}};
    // The 0.96 is the height of the band that Label covers below, 1.08 - 0.12. Change them
    // together, or the print no longer fits its band.
    Painter wrapper = LabelPaper(kRadius, 0.96f, paper);
    wrapper.Fill(Box({0, 37}, {100, 3.2f}, 0) | Box({0, -37}, {100, 3.2f}, 0), wax)
        .Fill(Pill({}, {12, 24}), kCream)
        .Fill(Heart(8), wax);
    Parts parts{{Lathe(stick, 20, 1).Paint(Linear(wax))}, Label(kRadius, 0.12f, 1.08f, wrapper)};
    // Read from right to left: the stick is laid down pointing away, lifted by its radius to rest
    // on y = 0 and drawn back by 0.8, half its length of 1.6. The last turn then swings it about
    // its middle.
    return {.parts = parts.Move(TurnY(32) * At({0, kRadius, -0.8f}) * TurnX(90)), .iconPitch = 62};
}

// The recipes below fill this by position, so a new order of fields would swap colours without an
// error. The star's colour is the one that GlitterFill doesn't use.
struct GlitterColors {
    Hex bottom, top, paleFleck, darkFleck, star;
};

// The grains are drawn into a texture, not modelled: a grid of 44 by 22 cells with one fleck in
// each, over a ground that runs from the bottom colour to the top one.
Part GlitterFill(const Profile& profile, const GlitterColors& colors) {
    Image flecks(256, 128);
    flecks.Paint([&](Vec2 uv, Vec4& pixel) {
        const Vec2 grid = uv * Vec2(44, 22);
        const float facet = Hash(grid.x, grid.y);
        // The offsets of 99 here and 7 below draw separate numbers from the one hash, so that a
        // fleck's place, size and colour don't follow each other. A hash of 0.5 puts it in the
        // middle of its cell.
        const Vec2 center = 0.3f + 0.4f * Vec2(Hash(grid.x + 99, grid.y), Hash(grid.x, grid.y + 99));
        // Squaring the hash keeps most flecks small: 0.5 gives a radius of 0.08 + 0.26 * 0.25 =
        // 0.145, and 1 gives 0.34.
        const float fleck =
            Coverage(Distance(glm::fract(grid), center) - 0.08f - 0.26f * Square(Hash(grid.x + 7, grid.y + 7)), 0.08f);
        const Vec3 ground = Lerp(Srgb(colors.bottom), Srgb(colors.top), uv.y);
        pixel = Vec4(Lerp(ground,
                          facet > 0.6f   ? Srgb(0xFFFFFF)
                          : facet > 0.3f ? Srgb(colors.paleFleck)
                                         : Srgb(colors.darkFleck),
                          fleck),
                     1);
    });
    // Height serves as the texture's v, so flecks aren't stretched where the profile's points lie
    // far apart. The jar ends at 0.92, within one height of the picture.
    Mesh fill = Lathe(profile, 28).MapUv([](const Vertex& v) { return Vec2(v.uv.x, v.position.y); });
    return {fill.Paint(Vec3(1.25f)), Textured(Shader::Painted, MakeTexture({}, flecks), 0.9f)};
}

Ingredient Glitter(const GlitterColors& colors) {
    // One profile serves both the fill and the star's place on it, so the star follows a change of
    // shape.
    const Profile jar{{0, 0}, {0.36f, 0}, {0.52f, 0.06f}, {0.5f, 0.5f}, {0.33f, 0.8f}, {0.32f, 0.92f}};
    const Mesh hole = Ball({}, {0.04f, 0.015f, 0.04f}, 8);
    // Six holes in a circle and one in the middle. The tilt of 17 degrees leans the outer ones
    // outwards with the slope of the lid.
    Mesh holes = Circled(hole.Moved(At({0, 1.178f, 0.16f}) * TurnX(17)), 6).Add(hole.Moved(At({0, 1.215f, 0})));
    return {{GlitterFill(jar, colors),
             Metal(Lathe({{0.3f, 0.86f}, {0.38f, 0.86f}, {0.37f, 1.04f}, {0.25f, 1.18f}, {0, 1.22f}}, 28)),
             Matte(holes, 0x8C4420),
             Glazed(PuffyStar(0.25f).Move(OnLathe(CutCorners(jar, 2), 0.44f) * At({0, 0, -0.02f})), colors.star)},
            Vec3(0, 1.22f, 0)};
}

Ingredient RoseWater() {
    // Rounded once, here, because the glass and the daisy's place must come from the same curve.
    const Profile flask =
        CutCorners({{0, 0}, {0.3f, 0}, {0.56f, 0.2f}, {0.54f, 0.66f}, {0.17f, 0.88f}, {0.16f, 1.2f}}, 2);
    // Kept inside the flask at each height, such as 0.52 against about 0.56 near the widest point,
    // so that the water doesn't break through the glass.
    Mesh water = Lathe(
        {{0, 0.03f}, {0.28f, 0.03f}, {0.52f, 0.22f}, {0.505f, 0.56f}, {0.4f, 0.7f}, {0.14f, 0.85f}, {0.12f, 1.1f}}, 28);
    water.Paint([](const Vertex& v) {
        return Lerp(Linear(0xFF9CC4) * 1.25f, Linear(0xF85C9C), SmoothStep(0.05f, 0.7f, v.position.y));
    });
    // The metal cap starts at 1.1, below the neck's end at 1.2, and is wider than the neck, so it
    // hides the open rim.
    Parts parts{
        {water, kGlaze},
        Glass(Lathe(flask, 28, 0), 0xFFE4F0),
        Metal(Lathe(
            {{0.15f, 1.1f}, {0.21f, 1.1f}, {0.2f, 1.24f}, {0.1f, 1.28f}, {0.07f, 1.42f}, {0.04f, 1.42f}, {0, 1.34f}},
            20, 1)),
        Glazed(
            Bow(0.27f).Move(At({0, 0.98f, -0.2f}) * TurnX(20)).Add(Ring(0.185f, 0.035f, 18, 6).Move(At({0, 0.98f, 0}))),
            kMint)};
    return {parts.Add(Daisy(0.21f).Move(OnLathe(flask, 0.42f))), Vec3(0, 1.42f, 0)};
}

Ingredient Oil() {
    using namespace flat;
    // Just outside the bottle's wall of 0.38. The label's band, 0.15 to 0.63, stays on the
    // straight stretch from 0.12 to 0.66; beyond it the wall curves away from the paper.
    constexpr float kRadius = 0.385f;
    Mesh bottle = Lathe(
        {{0, 0}, {0.3f, 0}, {0.38f, 0}, {0.38f, 0.12f}, {0.38f, 0.66f}, {0.37f, 0.82f}, {0.16f, 0.92f}, {0.15f, 1.1f}},
        32);
    bottle.Paint([](const Vertex& v) {
        return Lerp(Linear(0xFFB030) * 1.25f, Linear(0xFF7C20), SmoothStep(0.1f, 0.9f, v.position.y));
    });
    Painter paper = LabelPaper(kRadius, 0.48f, kCream);
    // Later fills cover earlier ones: the second circle leaves a rim 2.5 wide of the first. The
    // seven segments are turned about the origin and moved down by 1 only afterwards, to share the
    // circles' centre.
    paper.Fill(Circle({0, -1}, 19), 0xFF8C28)
        .Fill(Circle({0, -1}, 16.5f), 0xFFF0D0)
        .Fill(Polygon({{0, 3.5f}, {-4.2f, 13}, {4.2f, 13}}).Grown(1).Around(7).Moved(0, -1), 0xFFA83C)
        .Fill(Leaf({22, -8}, {42, 10}, 5.5f).Mirrored(), kLeaf);
    const Profile nozzle{{0.14f, 1}, {0.2f, 1}, {0.2f, 1.16f}, {0.1f, 1.19f}, {0.05f, 1.42f}, {0, 1.42f}};
    return {{{bottle, kGlaze}, Label(kRadius, 0.15f, 0.63f, paper), Glazed(Lathe(nozzle, 20, 1), kLeaf)},
            Vec3(0, 1.42f, 0)};
}

/// Lies on its back with its nozzle to the front left, so that its print reads from the table's edge.
Ingredient AloeTube() {
    using namespace flat;
    constexpr float kRadius = 0.28f, kLength = 1.05f;
    Painter print = LabelPaper(kRadius, kLength, 0x6CD8A8);
    // Mirrored binds to the second leaf alone. The middle leaf stands on the axis and needs no
    // twin, which makes three.
    const Shape leaves = Leaf({0, -30}, {0, 8}, 5) | Leaf({2, -30}, {16, -2}, 4.5f).Mirrored();
    print.Fill(Box({0, 0}, {25, 38}, 14), kCream)
        .Fill(leaves, {0x7CD870, 0x2C9C58})
        .Fill(Text("ALOE", 16).Grown(0.5f).Moved(0, 16), 0x2C9C68);
    Part tube = Label(kRadius, 0, kLength, print);
    // Takes the place of the label's round mesh, while the part keeps the printed material.
    tube.mesh =
        Surface(32, 8, [](float u, float v) {
            // Round at the neck and pressed flat at the far end: at v = 1 the half-width is 0.28 *
            // 1.42 = 0.40 and the half-depth 0.28 * 0.07 = 0.02. The plaque below, 0.42 by 0.035,
            // closes over that seam.
            return Around(u) * kRadius * Vec3(1 + 0.42f * v, 1, 1.02f - v * (0.4f + 0.55f * v)) + kUp * (v * kLength);
        }).Paint(Vec3(1.1f));
    const Profile neck{{0, -0.3f},      {0.06f, -0.3f}, {0.1f, -0.16f},  {0.17f, -0.16f},
                       {0.17f, -0.07f}, {0.3f, -0.05f}, {0.305f, 0.05f}, {0.27f, 0.06f}};
    Parts parts{tube, Glazed(Lathe(neck, 24, 1), kCream),
                Glazed(Plaque({0, kLength + 0.03f, 0}, {0.42f, 0.07f, 0.035f}, 0.04f, 0.03f), 0x3CB884)};
    const Mat4 pose = TurnY(18) * At({0, 0.29f, -0.38f}) * TurnX(68);
    // The nozzle's tip goes through the same pose as the parts, so the two can't drift apart. It
    // ends near (-0.20, 0.18, -0.63), to the front left.
    return {parts.Move(pose), TransformPoint(pose, {0, -0.3f, 0}), 52};
}

// Crayon and Glitter take colours and so are wrapped in lambdas; the last three builders take none
// and are passed as they are.
const IngredientRecipe kCrayon("crayon", [] { return Crayon(0x8A5CF0, 0xC2A8FF); });
const IngredientRecipe kRedCrayon("crayon_red", [] { return Crayon(0xF02A58, 0xFFA0B4); });
const IngredientRecipe kTealCrayon("crayon_teal", [] { return Crayon(0x18B4CC, 0x98E8F0); });
const IngredientRecipe kGlitter("glitter", [] { return Glitter({0xB858F0, 0xFF78CC, 0xFFD8F8, 0x9038D8, 0xFFE878}); });
const IngredientRecipe kGoldGlitter("glitter_gold", [] {
    return Glitter({0xF89C20, 0xFFD040, 0xFFF4B8, 0xD87410, kPink});
});
const IngredientRecipe kBlueGlitter("glitter_blue", [] {
    return Glitter({0x4878F0, 0x50D0F8, 0xD0F4FF, 0x3050D0, 0xFFE878});
});
const IngredientRecipe kPearlGlitter("glitter_pearl", [] {
    return Glitter({0xD0C0F4, 0xFFE0EC, 0xC8F4F0, 0xE898D0, kLilac});
});
const IngredientRecipe kRoseWater("rose_water", RoseWater);
const IngredientRecipe kOil("orange_oil", Oil);
const IngredientRecipe kAloe("aloe_tube", AloeTube);

}  // namespace
}  // namespace art::toy
