// Ingredients from the larder.

#include "art/toolkit/mesh/sculpt.h"
#include "art/toolkit/picture/lettering.h"
#include "art/toolkit/props/prop.h"

namespace art::toy {
namespace {

/// A flat picture that faces the front.
Part Print(const Vec3& center, const Vec2& halfSize, const flat::Painter& picture) {
    return {Quad(center, kRight * halfSize.x, kUp * halfSize.y).Paint(Vec3(1.15f)),
            Textured(Shader::Painted, MakeTexture({}, picture.Picture()), 0.2f)};
}

Ingredient Butter() {
    const Solid block = [](Vec3 p) {
        const float cube = RoundBox(p - Vec3(0, 0.33f, 0), {0.42f, 0.3f, 0.36f}, 0.09f);
        const float puddle = Ellipsoid(p - Vec3(0.14f, 0.06f, -0.26f), {0.36f, 0.045f, 0.28f});
        return SmoothMin(cube, puddle, 0.12f);
    };
    // The two corners must enclose the whole solid, or the mesh is cut off at the box. The puddle
    // reaches z = -0.54, within the -0.65 given here.
    Mesh butter = Sculpt(block, {-0.6f, -0.05f, -0.65f}, {0.65f, 0.75f, 0.5f}, 0.022f, 1100);
    butter.Add(Slab({0.2f, 0.06f, 0.2f}, 0.08f, 0.05f).Move(At({0.02f, 0.68f, 0.02f}) * TurnY(35)));
    butter.Paint(Rising(0xFFD84C, 0xFFEC8C, 0, 0.7f));

    Mesh paper = Mould(ScallopOutline(12, 0.08f),
                       {{0, 0}, {0.55f, 0}, {0.67f, 0.09f}, {0.64f, 0.11f}, {0.52f, 0.035f}, {0, 0.035f}}, 72);
    Mesh eyes, cheeks;
    for (const float side : {-1.0f, 1.0f}) {
        eyes.Add(Ball({0.16f * side, 0.41f, -0.36f}, {0.035f, 0.048f, 0.02f}, 9));
        cheeks.Add(Ball({0.26f * side, 0.32f, -0.358f}, {0.06f, 0.04f, 0.01f}, 9));
    }
    eyes.Add(Tube(
        {{-0.065f, 0.36f, -0.362f}, {-0.035f, 0.315f, -0.362f}, {0.035f, 0.315f, -0.362f}, {0.065f, 0.36f, -0.362f}},
        0.014f, 9, 5));
    return {Parts{{butter, {.gloss = 0.6f}}, Matte(paper, kSky), Matte(eyes, 0x7A4430), Matte(cheeks, 0xFF9C90)}.Move(
        TurnY(12))};
}

Ingredient Honey() {
    Mesh jar =
        Lathe({{0, 0}, {0.3f, 0}, {0.46f, 0.03f}, {0.55f, 0.3f}, {0.55f, 0.6f}, {0.40f, 0.80f}, {0.38f, 0.9f}}, 32);
    jar.Paint([](const Vertex& v) {
        return Lerp(Linear(0xFFDA40) * 1.3f, Linear(0xF8940C), SmoothStep(0.05f, 0.8f, v.position.y));
    });
    const Solid spill = [](Vec3 p) {
        // The added term thins the ring away from the spill. From a distance of 0.6 on it is 0.07,
        // which uses up the tube's 0.05 and the 0.02 gained at the end, so the rim is bare there.
        const float onRim = Torus(p - kUp * 0.91f, 0.405f, 0.05f) +
                            0.07f * SmoothStep(0.2f, 0.6f, Distance(Vec2(p.x, p.z), {0.17f, -0.36f}));
        const float runs = std::min(Limb(p, {0.19f, 0.9f, -0.4f}, {0.215f, 0.7f, -0.45f}, 0.035f, 0.055f),
                                    Limb(p, {0.33f, 0.9f, -0.31f}, {0.35f, 0.8f, -0.33f}, 0.03f, 0.045f));
        return SmoothMin(onRim, runs, 0.08f) - 0.02f;
    };
    Mesh honey = Sculpt(spill, {-0.5f, 0.55f, -0.6f}, {0.6f, 1.05f, 0.3f}, 0.016f, 700)
                     .Add(Ball({0, 0.9f, 0}, {0.39f, 0.07f, 0.39f}, 24));

    const Vec3 knob(0.28f, 1.45f, 0.1f);
    Mesh dipper = Rod({0, 0.85f, 0}, knob, 0.04f, 0.04f, 8).Add(Ball(knob, Vec3(0.075f)));
    for (int i = 0; i < 3; ++i) {
        // The discs shrink by the square of i: 0.17, 0.159, 0.126. The turn by -25 degrees follows
        // the rod, which leans 0.28 sideways over 0.6 of height.
        dipper.Add(Drum(0.17f - 0.011f * i * i, -0.03f, 0.03f, 0.02f, 16)
                       .Move(At({0, 0.99f, 0}) * TurnZ(-25) * At({-0.03f, i * 0.085f, 0})));
    }
    const Mesh label = Surface(24, 3, [](float u, float v) {
        const Vec2 point = Direction(u * 360) * Vec2(0.27f, 0.2f) * (1 - v);
        // Bends the ellipse round a cylinder of radius 0.562, just outside the jar's 0.55. Here x
        // stays within 0.27, so the root is always real.
        return Vec3(point.x, 0.41f + point.y, -std::sqrt(Square(0.562f) - Square(point.x)));
    });
    Mesh comb;
    for (const Vec2& cell : {Vec2(-0.075f, 0.37f), Vec2(0.075f, 0.37f), Vec2(0, 0.485f)}) {
        // Six segments make each drum a hexagon. Stood upright at z = -0.555 it reaches -0.575, in
        // front of the label at about -0.56.
        comb.Add(Drum(0.075f, 0, 0.02f, 0.006f, 6).Move(At({cell, -0.555f}) * Upright()));
    }
    const Parts parts{{jar, kGlaze},           Glazed(Ring(0.4f, 0.06f).Move(At({0, 0.9f, 0})), kCream),
                      Glazed(honey, 0xFFB820), Matte(dipper, kDarkWood),
                      Matte(label, kCream),    Matte(comb, 0xF59A14)};
    return {parts.Moved(Scaled(0.95f) * TurnY(8)), Vec3(0, 0.9f, 0)};
}

flat::Painter MilkFront() {
    using namespace flat;
    Painter painter({68, 76}, 2.4f);
    painter.Fill(Box({}, {60, 60}, 0), kCream)
        .Fill(Below(-22) | Circle({-26, -24}, 11) | Circle({0, -26}, 11) | Circle({26, -24}, 11), kSky)
        .Fill(Text("MILK", 24).Grown(0.6f).Moved(0, 12), 0x3C8CDC)
        .Fill(Heart(10).Moved(0, -2), kPink);
    return painter;
}

Ingredient Milk() {
    constexpr float kHalf = 0.38f, kEaves = 0.86f, kRidge = 1.18f;
    const Solid carton = [](Vec3 p) {
        const float box = RoundBox(p - kUp * 0.7f, {kHalf, 0.7f, kHalf}, 0.045f);
        // The plane passes through both ridge and eaves: at |z| = 0.38 it gives y = 0.86.
        // SmoothMax then keeps what lies inside the box and under the roof.
        const float roof = Dot(Vec2(std::abs(p.z), p.y - kRidge), Normalize(Vec2(kRidge - kEaves, kHalf)));
        const float fold = RoundBox(p - kUp * (kRidge + 0.03f), {kHalf, 0.1f, 0.035f}, 0.03f);
        // The fold is joined after the roof has cut the box; joined earlier, it would be cut off
        // at the ridge.
        return SmoothMin(SmoothMax(box, roof, 0.06f), fold, 0.04f);
    };
    const Mesh shape = Sculpt(carton, {-0.45f, -0.05f, -0.45f}, {0.45f, 1.4f, 0.45f}, 0.02f, 1500);
    // Matches the slope, atan(0.32 / 0.38) or about 40 degrees, and lies on it: at z = -0.2 the
    // roof is at y = 1.01. A change to kRidge or kEaves needs a change here.
    const Mat4 onRoof = At({0, 1.01f, -0.2f}) * TurnX(-40);
    // Set 0.004 in front of the wall, so that picture and carton do not fight for the same depth.
    const Part front = Print({0, 0.43f, -kHalf - 0.004f}, {0.34f, 0.38f}, MilkFront());
    Parts parts{
        {Mesh(shape).Paint(Linear(kSky) * 1.1f), kMatte},
        Glazed(Lathe({{0.15f, 0}, {0.14f, 0.13f}, {0.1f, 0.14f}, {0.095f, 0.08f}, {0, 0.08f}}, 20, 1).Move(onRoof),
               kCream)};
    // Each turn starts from a fresh copy of the front, so the angles do not add up. The back stays
    // without a picture.
    for (const float turn : {0.0f, 90.0f, -90.0f}) parts.Add(Parts{front}.Move(TurnY(turn)));
    const Mat4 pose = TurnY(20);
    // The point at the mouth of the spout goes through the same transforms as the spout itself, so
    // it follows a change of pose.
    return {parts.Move(pose), TransformPoint(pose * onRoof, {0, 0.14f, 0})};
}

Ingredient Cocoa() {
    using namespace flat;
    constexpr float kRadius = 0.44f;
    const Shape bean = Leaf({0, -15}, {0, 15}, 9).Grown(1.5f);
    // The 0.66 is the label's height, 0.77 - 0.11; change them together or the print is stretched.
    Painter paper = LabelPaper(kRadius, 0.66f, 0xFFE8CC);
    paper.Fill(Above(28) | Below(-28), kPink)
        .Fill(Text("COCOA", 19).Grown(0.5f).Moved(0, 8), 0x7A4028)
        .Fill((bean - Stroke({{0, -11}, {0, 11}}, 1)).Scaled(0.8f).Turned(-35).Moved(10, -11).Mirrored(), 0x9C5834);
    const Profile cap{{0.46f, 0.84f}, {0.47f, 1}, {0.36f, 1.14f}, {0, 1.2f}};
    Mesh holes = Ball({0, 1.19f, 0}, {0.045f, 0.015f, 0.045f}, 8);
    // Tilted to the dome once, then repeated seven times round the axis.
    holes.Add(Circled(Ball({}, {0.045f, 0.015f, 0.045f}, 8).Move(At({0, 1.163f, 0.2f}) * TurnX(10)), 7));
    return {{Glazed(Drum(kRadius - 0.008f, 0, 0.9f, 0.06f, 32), 0x8C4C30), Label(kRadius, 0.11f, 0.77f, paper),
             Glazed(Lathe(cap, 32), 0xB87048), Glazed(Ring(0.46f, 0.035f, 32, 6).Move(At({0, 0.85f, 0})), kCream),
             Matte(holes, 0x48241C)},
            Vec3(0, 1.2f, 0)};
}

const IngredientRecipe kButter("butter", Butter);
const IngredientRecipe kHoney("honey", Honey);
const IngredientRecipe kMilk("milk", Milk);
const IngredientRecipe kCocoa("cocoa", Cocoa);

}  // namespace
}  // namespace art::toy
