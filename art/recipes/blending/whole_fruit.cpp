/*
 * Bakes a fruit that can be cut: its closed skin, the textures of skin and flesh, an icon and the
 * material that describes its shape to the game. Bake leads the work, and Peel makes the surface
 * for both the model and the icon. The mesh and the material take their shape from the same three
 * numbers, so a change to the formula in Peel must be matched in the shader.
 */
#include "art/recipes/blending/whole_fruit.h"

#include <fmt/format.h>

namespace art::toy {
namespace {

/// From the left end, `share` of the way to the right one.
Mesh Peel(const WholeFruit& fruit, float share) {
    // With c and s as the cosine and sine of the angle, the length is |c|^(2 / bluntness) and the
    // girth s, so the solid's formula gives c^2 + s^2 = 1. For bluntness 4 and c = 0.25, the point
    // lies at half of halfLength.
    Mesh peel = Surface(28, 22, [&](float u, float v) {
        // The seam and the poles must meet exactly, or the slicer would find the mesh open there.
        const float girth = v * share < 1 ? std::sin(v * share * kPi) : 0;
        const float along = -std::cos(v * share * kPi);
        return Around(u - std::floor(u)) * (girth * fruit.radius) +
               kUp * std::copysign(std::pow(std::abs(along), 2 / fruit.bluntness) * fruit.halfLength, along);
    });
    // Must come before the turn, while the length still runs along y. The second coordinate goes
    // 1, 0, 1 round the fruit, so the picture is mirrored and meets itself at the seam.
    peel.MapUv(
        [&](const Vertex& v) { return Vec2(v.position.y / fruit.halfLength / 2 + 0.5f, std::abs(2 * v.uv.x - 1)); });
    return peel.Move(TurnZ(-90));
}

/// The whole fruit behind a half that shows its flesh.
Image Icon(const WholeFruit& fruit, const Material& skin, const Material& flesh) {
    const Mesh face = MappedFromAbove(Lathe({{fruit.radius, 0}, {0, 0}}, 28, 0), fruit.radius).Move(TurnZ(-90));
    const Mat4 leaning = At(Vec3(0.75f, -0.1f, -1.5f) * fruit.radius, 0.9f) * TurnY(100) * TurnZ(25);
    Parts parts{{Peel(fruit, 1), skin}};
    // The half is added after this turn, so only the whole fruit and its garnish swing by 25
    // degrees.
    parts.Add(fruit.garnish).Move(TurnY(25));
    parts.Add(Parts{
        {Peel(fruit, 0.5f).Warp([&](Vec3 p) { return p * Vec3(fruit.radius / fruit.halfLength, 1, 1); }), skin},
        {face,
         flesh}}.Move(leaning));
    Model model;
    model.Add("Fruit", parts);
    return RenderIcon(model);
}

void Bake(const Output& out, const std::string& name, const WholeFruit& fruit) {
    Material skin = Textured(Shader::Painted, MakeTexture(name + "_skin", fruit.skin), fruit.gloss);
    Material flesh = Textured(Shader::Painted, MakeTexture(name + "_flesh", fruit.flesh), 0.3f);
    const Parts whole{{Peel(fruit, 1), skin}};

    Model model;
    model.Add("Fruit", whole);
    model.Add("Garnish", fruit.garnish);
    // The fruit is centred on the origin, so it is raised by its radius to touch the floor for the
    // shadow only.
    model.Add("Shadow", {BakeFloorShadow(whole.Moved(At(kUp * fruit.radius)))});
    SaveModel(out, name, model);
    // No part of the model wears the flesh, so its texture is written separately.
    SaveTexture(out, *flesh.textures.at(kMainTexture));
    SavePicture(out, "icons/" + name, Icon(fruit, skin, flesh));
    out.Write(
        name + "_material.json",
        fmt::format(R"({{"type": "Material", "shader": "Fruit", "_MainTex": "{0}_skin", "_FleshTex": "{0}_flesh", )"
                    R"("_Shape": [{1}, {2}, {3}], "_Gloss": {4}}})",
                    out.ResourceName(name), fruit.halfLength, fruit.radius, fruit.bluntness, fruit.gloss));
}

}  // namespace

WholeFruitRecipe::WholeFruitRecipe(const std::string& name, std::function<WholeFruit()> build)
    : Recipe(name, [=](const Output& out) { Bake(out, name, build()); }) {}

}  // namespace art::toy
