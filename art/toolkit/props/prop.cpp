/*
 * Turns meshes into saved game models with baked light, a floor shadow and an icon, and offers
 * helpers for placing things on lathed shapes. An IngredientRecipe defers its build function until
 * baking, then sends the result through BakeIngredient; models with several moving nodes go
 * through SaveJointedIngredient instead. In both, light is baked before the model is saved, and
 * the icon is rendered last.
 */
#include "art/toolkit/props/prop.h"

#include <stdexcept>

namespace art::toy {
namespace {

constexpr float kLabelUnits = 100;
constexpr float kLabelPixelsPerUnit = 1.6f;

void BakeIngredient(const Output& out, const std::string& name, Ingredient ingredient) {
    BakeLight(ingredient.parts, ingredient.spout ? kInHand : kOnTable);  // What pours shows its underside.
    Model model;
    model.Add("Body", ingredient.parts);
    // It tips and tumbles about its middle.
    const Vec3 middle(0, model.Extent().Center().y, 0);
    for (Node& node : model.nodes) node.pivot = middle;
    if (ingredient.spout) model.Add("Spout", {}, *ingredient.spout, "Body");
    model.Add("Shadow", {BakeFloorShadow(ingredient.parts)});
    SaveModel(out, name, model);
    SavePicture(out, "icons/" + name, RenderIcon(model, {.pitch = ingredient.iconPitch}));
}

}  // namespace

Part Tintable(Mesh mesh, Hex color, float gloss) {
    return {std::move(mesh), {.gloss = gloss, .tint = Srgb(color)}};
}

Mesh MappedFromAbove(Mesh mesh, float radius) {
    // With radius 2, x = -2 maps to 0, x = 0 to 0.5 and x = 2 to 1.
    return mesh.MapUv([=](const Vertex& v) { return Vec2(v.position.x, v.position.z) / (2 * radius) + 0.5f; });
}

// Only climbing segments count; level and falling ones are skipped. A segment excludes its lower
// end, so asking for the profile's very lowest height throws, as does anything above its top.
float RadiusAt(const Profile& profile, float y) {
    for (std::size_t i = 1; i < profile.size(); ++i) {
        const Vec2& from = profile[i - 1];
        if (from.y < y && y <= profile[i].y) return Lerp(from.x, profile[i].x, InverseLerp(from.y, profile[i].y, y));
    }
    throw std::runtime_error("the profile does not reach that height");
}

Mat4 OnLathe(const Profile& profile, float y, float turns) {
    constexpr float kReach = 0.02f;
    // Slope of the wall, as change of radius per unit of height. The profile must also reach 0.02
    // above and below y, or RadiusAt throws. Where the radius grows by 0.5 per unit, the outward
    // normal below tips down by 0.5.
    const float flare = (RadiusAt(profile, y + kReach) - RadiusAt(profile, y - kReach)) / (2 * kReach);
    return OnSurface(Around(turns) * RadiusAt(profile, y) + kUp * y, Around(turns) - kUp * flare);
}

Part Label(float radius, float bottom, float top, const flat::Painter& print) {
    const Mesh band = Surface(32, 3, [=](float u, float v) { return Around(u) * radius + kUp * Lerp(bottom, top, v); });
    return {Mesh(band).Paint(Vec3(1.1f)), Textured(Shader::Painted, MakeTexture({}, print.Picture()), 0.2f)};
}

flat::Painter LabelPaper(float radius, float height, flat::Ink paper) {
    // The width is the full circumference, so print keeps its proportions on the cylinder. Radius
    // 0.5 and height 0.4 give about 314 by 40 units.
    const Vec2 size = Vec2(kTau * radius, height) * kLabelUnits;
    return flat::Painter(size, kLabelPixelsPerUnit).Fill(flat::Box({}, size, 0), paper);
}

Parts Daisy(float radius, Hex petals) {
    return {Glazed(Petals(radius), petals),
            Glazed(Ball({0, 0, -0.1f * radius}, Vec3(0.27f, 0.27f, 0.18f) * radius, 10), kLemon)};
}

void SaveJointedIngredient(const Output& out, const std::string& name, Model model, const Parts& extras,
                           std::string_view covered) {
    BakeLight(model, kOnTable);
    if (!covered.empty()) {
        // Overwrites the light just baked, which was darkened by whatever covers this node.
        for (Vertex& vertex : model.Find(covered).mesh.vertices) vertex.light = Vec2(1);
    }
    Parts casters;
    for (const Node& node : model.nodes) {
        if (!node.mesh.vertices.empty()) casters.Add({node.mesh, node.material});
    }
    model.Add("Shadow", {BakeFloorShadow(casters)});
    SaveModel(out, name, model);
    // Added after saving and after the shadow, so the extras appear in the icon but neither in the
    // model file nor among the shadow's casters.
    model.Add("Extras", extras);
    SavePicture(out, "icons/" + name, RenderIcon(model, {.pitch = 28}));
}

Profile Subdivided(const Profile& profile, float step) {
    Profile fine{profile.front()};
    for (std::size_t i = 1; i < profile.size(); ++i) {
        // Rounded up, so pieces never exceed the step: a distance of 0.25 with step 0.1 gives
        // three pieces. Coinciding points give zero steps, which drops the duplicate. The original
        // corners survive, since k / steps ends at 1.
        const float steps = std::ceil(Distance(profile[i - 1], profile[i]) / step);
        for (int k = 1; k <= steps; ++k) fine.push_back(Lerp(profile[i - 1], profile[i], k / steps));
    }
    return fine;
}

IngredientRecipe::IngredientRecipe(const std::string& name, std::function<Ingredient()> build)
    : Recipe(name, [=](const Output& out) { BakeIngredient(out, name, build()); }) {}

}  // namespace art::toy
