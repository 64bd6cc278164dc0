// Liquids to pour into the blender.

#include "art/toolkit/props/prop.h"

namespace art::toy {
namespace {

using namespace flat;

constexpr float kRadius = 0.42f;
constexpr float kMouth = 1.6f;
// The label has to lie where the side is straight: the bottle's profile keeps kRadius from 0.02 up
// to 0.98, and the label runs from 0.2 to 0.78.
constexpr float kLabelBottom = 0.2f;
constexpr float kLabelTop = 0.78f;

Painter Paper(Hex color) {
    return LabelPaper(kRadius, kLabelTop - kLabelBottom, color);
}

Ingredient Bottle(Hex drink, Hex ribbon, const Painter& label) {
    // The drink's own colour forms the outside up to 1.36. The pale neck starts at 1.34 to overlap
    // it, and a drum of drink inside the neck carries the liquid on to 1.46.
    const Profile filled{{0, 0},          {0.3f, 0},        {kRadius, 0.02f}, {kRadius, 0.2f},
                         {kRadius, 0.8f}, {kRadius, 0.98f}, {0.21f, 1.2f},    {0.19f, 1.36f}};
    const Profile neck{{0.19f, 1.34f}, {0.19f, 1.5f}, {0.25f, 1.52f}, {0.24f, kMouth}, {0.15f, kMouth}, {0.14f, 1.4f}};
    // The label stands 0.006 off the side, so that the two surfaces do not coincide.
    Parts parts{Glazed(Lathe(filled, 24), drink), Label(kRadius + 0.006f, kLabelBottom, kLabelTop, label)};
    parts.Add(Glazed(Lathe(neck, 18, 1), 0xD8F2FF))
        .Add(Glazed(Drum(0.15f, 1.3f, 1.46f, 0.01f, 16), drink))
        .Add(Glazed(Ring(0.205f, 0.035f).Move(At({0, 1.3f, 0})).Add(Bow(0.24f).Move(At({0, 1.29f, -0.25f}))), ribbon));
    return {parts, Vec3(0, kMouth, 0), 18};
}

Ingredient AlmondMilk() {
    const Shape almond = Drop(17).Turned(-20);
    return Bottle(0xFFF6EA, kPink,
                  Paper(kSky)
                      .Fill(Circle({}, 25), kCream)
                      .Fill(almond, {0xD89858, 0xB87440})
                      .Fill(Stroke({{2, 6}, {-3, -9}}, 0.9f) | Stroke({{5, 0}, {3, -9}}, 0.9f), 0x96582C));
}

Ingredient GrapeJuice() {
    Painter label = Paper(kCream).Fill(Leaf({0, 12}, {17, 23}, 5), kLeaf);
    // The leaf is painted first, so the grapes cover its foot. Circles of radius 6.4 stand 12
    // apart in a row and so overlap by 0.8, which makes one bunch of the six.
    for (const Vec2& grape : {Vec2(-12, 7), Vec2(0, 7), Vec2(12, 7), Vec2(-6, -4), Vec2(6, -4), Vec2(0, -15)}) {
        label.Fill(Circle(grape, 6.4f), {0xA860E8, 0x7834C0});
    }
    return Bottle(0x9444D8, kLemon, label);
}

const IngredientRecipe kAlmondMilk("almond_milk", AlmondMilk);
const IngredientRecipe kGrapeJuice("grape_juice", GrapeJuice);

}  // namespace
}  // namespace art::toy
