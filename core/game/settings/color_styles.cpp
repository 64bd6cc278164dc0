/*
 * Looks up shared colours, ingredient looks and backgrounds in lists on the one ColorStyles
 * instance. The lookups fall back to the first entry of a list, so the order of the lists matters.
 * OnValueChanged puts the colour list into the state that GetColorStyle relies on: an entry for
 * each type, sorted by the type's value.
 */
#include "core/game/settings/color_styles.h"

#include "core/framework/utilities/list_extension.h"
#include "engine/assets/describe.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace game {
namespace {

// Captures the type by copy, because the returned test outlives this call.
auto OfType(ColorType type) {
    return [type](const ColorStyles::ColorStyleData& style) { return style.colorType == type; };
}

}  // namespace

void ColorStyles::ColorStyleData::Describe(engine::Schema<ColorStyleData>& schema) {
    schema.Field("colorType", &ColorStyleData::colorType);
    schema.Field("color", &ColorStyleData::color);
}

void ColorStyles::IngredientTextures::Describe(engine::Schema<IngredientTextures>& schema) {
    schema.Field("name", &IngredientTextures::name);
    schema.Field("diffuse", &IngredientTextures::diffuse);
    schema.Field("smoothness", &IngredientTextures::smoothness);
    schema.Field("metallic", &IngredientTextures::metallic);
    schema.Field("glitter", &IngredientTextures::glitter);
    schema.Field("tex", &IngredientTextures::tex);
}

void ColorStyles::MaterialData::Describe(engine::Schema<MaterialData>& schema) {
    schema.Field("name", &MaterialData::name);
    schema.Field("faceMaterial", &MaterialData::faceMaterial);
    schema.Field("toolMaterial", &MaterialData::toolMaterial);
}

void ColorStyles::FaceAnimations::Describe(engine::Schema<FaceAnimations>& schema) {
    schema.Field("applicationtype", &FaceAnimations::applicationtype);
    schema.Field("mat", &FaceAnimations::mat);
}

void ColorStyles::Describe(engine::Schema<ColorStyles>& schema) {
    schema.Field("colorStyles", &ColorStyles::colorStyles);
    schema.Field("normalBGMaterial", &ColorStyles::normalBGMaterial);
    schema.Field("bonusLevelMaterial", &ColorStyles::bonusLevelMaterial);
    schema.Field("sponsorLevelMaterial", &ColorStyles::sponsorLevelMaterial);
    schema.Field("ingredientContentMaterial", &ColorStyles::ingredientContentMaterial);
    schema.Field("ingredientTextures", &ColorStyles::ingredientTextures);
    schema.Field("materials", &ColorStyles::materials);
    schema.Field("ingredientIconPlus", &ColorStyles::ingredientIconPlus);
    schema.Field("avatarBgs", &ColorStyles::avatarBgs);
    schema.Field("bowlMaterials", &ColorStyles::bowlMaterials);
    schema.Field("faceAnims", &ColorStyles::faceAnims);
}

ColorStyles::ColorStyleData ColorStyles::GetColorStyle(ColorType ct) {
    if (const ColorStyleData* style = ListExtension::Find(Instance().colorStyles, OfType(ct))) return *style;
    // Once OnValueChanged has filled the list, each type is found and this is not reached.
    engine::log::Error("No colorStyle for type: {}", engine::EnumName(ct));
    return GetDefaultColorStyle();
}

ColorStyles::ColorStyleData ColorStyles::GetDefaultColorStyle() {
    // After sorting, the front is Safe, whose value of -2 is the lowest. An empty list gives a
    // style built on the spot: Red with a default colour.
    return Instance().colorStyles.empty() ? ColorStyleData() : Instance().colorStyles.front();
}

const ColorStyles::IngredientTextures* ColorStyles::GetIngredientTexture(std::string_view textureName) {
    // Points into the instance's own list, so don't keep the result across a change to that list.
    return ListExtension::FindOrFirstIfAny(Instance().ingredientTextures, ListExtension::Named(textureName));
}

std::shared_ptr<engine::Sprite> ColorStyles::GetAvatarBG(std::string_view bg) {
    // Compares by sprite name, which reads through each pointer: the list must not hold a null
    // before the match.
    const auto* found = ListExtension::FindOrFirstIfAny(Instance().avatarBgs,
                                                        [bg](const auto& sprite) { return sprite->Name() == bg; });
    return found ? *found : nullptr;
}

std::vector<std::string> ColorStyles::ingredientTextureNames() {
    return ListExtension::Map(Instance().ingredientTextures, &IngredientTextures::name);
}

std::vector<std::string> ColorStyles::GetMaterialNames() {
    return ListExtension::Map(Instance().materials, &MaterialData::name);
}

// Adds only what is missing, so colours already set stay and a second run changes nothing. From
// Blue and Red alone, the other six types are appended, then sorting gives Safe, Dangerous, Red,
// Blue, Green, Yellow, Purple, Orange.
void ColorStyles::OnValueChanged() {
    for (const ColorType type : engine::EnumValues<ColorType>()) {
        if (!ListExtension::Find(colorStyles, OfType(type))) colorStyles.push_back({.colorType = type});
    }
    // Stable, so two entries of one type keep their order and the first of them stays first.
    std::ranges::stable_sort(colorStyles, {}, &ColorStyleData::colorType);
}

}  // namespace game
